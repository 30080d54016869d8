/*
 * Keeps job outputs as files named by the digest of their bytes and, for each job key, a folder of
 * records that tie input states to those files. As names follow from contents, equal bytes are
 * stored once and damage shows when a file is read back. Records hold only digests, so whoever
 * prunes must name the files that the kept records need.
 */
#include "core/Cache.h"

#include <filesystem>

#include "core/Files.h"
#include "core/Text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// A record is rows of kind, digest and name. This kind marks an output.
constexpr char kOutputRow = 'o';

// Tabs and newlines separate the cells and rows, so a name must hold neither.
std::string row(char kind, const std::string& digest, const std::string& name) {
    return format("%c\t%s\t%s\n", kind, digest.c_str(), name.c_str());
}

Record parseRecord(const std::string& text) {
    Record record;
    for (const std::string& line : split(text, '\n')) {
        const std::vector<std::string> cells = split(line, '\t');
        if (cells.size() != 3) continue;
        // The output mark differs from each letter of Input::Kind, so the first character tells
        // the two apart.
        if (line.front() == kOutputRow) {
            record.outputs[cells[2]] = cells[1];
        } else {
            record.inputs[{static_cast<Input::Kind>(line.front()), cells[2]}] = cells[1];
        }
    }
    return record;
}

}  // namespace

std::string Cache::store(std::string_view bytes) const {
    std::string name = digest(bytes);
    if (!holds(name)) writeFileAtomically(filePath(name), bytes);
    return name;
}

std::string Cache::load(const std::string& name) const {
    auto bytes = readFile(filePath(name));
    if (bytes && digest(*bytes) == name) return std::move(*bytes);
    // holds() looks only for the file, so damage comes to light here. With the file gone, holds()
    // turns false and the next bake runs the job again.
    fs::remove(filePath(name));
    throw std::runtime_error(filePath(name) + " was damaged and has been dropped; bake again");
}

bool Cache::holds(const std::string& digest) const {
    return fs::exists(filePath(digest));
}

void Cache::addRecord(const std::string& key, const Record& record) const {
    std::string text;
    for (const auto& [input, state] : record.inputs) text += row(input.kind, state, input.name);
    for (const auto& [path, digest] : record.outputs) text += row(kOutputRow, digest, path);
    // The maps are ordered, so equal records give equal text and land in the same file.
    writeFileAtomically(recordFolder(key) + "/" + digest(text), text);
}

std::vector<Record> Cache::records(const std::string& key) const {
    std::vector<Record> records;
    for (const std::string& name : listFiles(recordFolder(key))) {
        const auto text = readFile(recordFolder(key) + "/" + name);
        if (text && digest(*text) == name) records.push_back(parseRecord(*text));
    }
    return records;
}

void Cache::forgetRecords(const std::string& key) const {
    fs::remove_all(recordFolder(key));
}

void Cache::keepOnly(const std::set<std::string>& digestsAndKeys) const {
    for (const char* folder : {"/files", "/records"}) {
        // Given an error code, the iterator passes over a folder that does not exist yet instead
        // of throwing.
        std::error_code absent;
        for (const auto& entry : fs::directory_iterator(m_folder + folder, absent)) {
            if (!digestsAndKeys.contains(entry.path().filename().string())) fs::remove_all(entry.path());
        }
    }
}

}  // namespace bake
