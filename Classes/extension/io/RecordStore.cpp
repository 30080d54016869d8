#include "extension/io/RecordStore.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "core/Files.h"
#include "core/Log.h"
#include "extension/utils/GameResetStep.h"

namespace {

// The records of one save that are due to replace the old ones, a file name a line.
constexpr const char* kCommitList = "records.commit";

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

// A streak of failed saves, and what to do when one begins.
bool g_bSavesFailing = false;
std::function<void()> g_saveFailing;
const GameResetStep restart([] {
    g_bSavesFailing = false;
    g_saveFailing = {};
    RecordStore::s_probe = {};
});

void setAsidePath(const std::string& path, std::string_view kind, std::string_view why) {
    int number = 1;
    const auto keptPath = [&] {
        return eng::format("%s.%.*s%d", path.c_str(), static_cast<int>(kind.size()), kind.data(), number);
    };
    while (exists(keptPath())) ++number;
    const std::string kept = keptPath();
    const std::string reason(why);
    if (std::rename(path.c_str(), kept.c_str()) == 0) {
        eng::logError("%s: %s; kept as %s", path.c_str(), reason.c_str(), kept.c_str());
    } else {
        eng::logError("%s: %s; it cannot be set aside either: %s", path.c_str(), reason.c_str(),
                      std::strerror(errno));
    }
}

bool noteSave(bool saved) {
    const bool streakBegins = !saved && !g_bSavesFailing;
    g_bSavesFailing = !saved;
    if (streakBegins && g_saveFailing) g_saveFailing();
    return saved;
}

}  // namespace

std::optional<std::string> RecordStore::bytesOf(const Fields& write) {
    char* buffer = nullptr;
    size_t size = 0;
    UniqueFile stream(open_memstream(&buffer, &size));
    if (!stream) return std::nullopt;
    write(stream.get());
    const bool whole = std::fflush(stream.get()) == 0 && !std::ferror(stream.get());
    stream.reset();
    const std::unique_ptr<char, decltype(&std::free)> owner(buffer, std::free);
    if (!whole) return std::nullopt;
    return std::string(buffer, size);
}

namespace {

std::string temporaryOf(const std::string& path) {
    return path + ".tmp";
}

void reach(const std::string& moment) {
    if (RecordStore::s_probe) RecordStore::s_probe(moment);
}

// The list is ours, but a name in it must not lead the renames out of the save folder.
bool isRecordFile(std::string_view file) {
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return file.size() > 3 && file.ends_with("_db") && std::ranges::all_of(file, isNameCharacter);
}

// True when the record is in place: renamed now, or before.
bool moveIntoPlace(const std::string& path) {
    const std::string temporary = temporaryOf(path);
    if (!exists(temporary) || std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    eng::logError("%s: cannot be replaced: %s", path.c_str(), std::strerror(errno));
    return false;
}

}  // namespace

std::string RecordStore::pathOf(const std::string& name) {
    return eng::files::writableFolder() + name + "_db";
}

bool RecordStore::isExis(const std::string& name) {
    return openRecordStore(name, RMS_Operator::Read) != nullptr;
}

RecordFile RecordStore::openRecordStore(const std::string& name, RMS_Operator op) {
    const std::string path = pathOf(name);
    eng::log("%s", path.c_str());
    return RecordFile(std::fopen(path.c_str(), op == RMS_Operator::Read ? "rb" : "wb"));
}

bool RecordStore::save(const std::string& name, const Fields& write) {
    const Entry record{name, write};
    return saveTogether({&record, 1});
}

bool RecordStore::saveTogether(std::span<const Entry> records) {
    const std::string folder = eng::files::writableFolder();
    bool ready = true;
    std::string list;
    for (const Entry& record : records) {
        const std::string path = pathOf(record.name);
        // A record that could not be opened at launch was never loaded, and replacing it would destroy it
        // unseen.
        if (exists(path) && access(path.c_str(), R_OK) != 0) setAsidePath(path, "damaged", "cannot be read");
        const auto bytes = bytesOf(record.write);
        if (!bytes || !eng::files::writeSynced(temporaryOf(path), *bytes)) {
            eng::logError("%s: cannot write: %s", path.c_str(),
                          bytes ? std::strerror(errno) : "a field does not fit in memory");
            ready = false;
        }
        list += record.name + "_db\n";
    }
    reach("written");
    // One file is replaced in one step by its rename alone.
    const bool due =
        ready && (records.size() == 1 || eng::files::writeAtomically(folder + kCommitList, list));
    if (!due) {
        for (const Entry& record : records) {
            ::unlink(temporaryOf(pathOf(record.name)).c_str());
            eng::log("file isNULL");
        }
        return noteSave(false);
    }
    reach("listed");

    bool saved = true;
    for (const Entry& record : records) {
        saved = moveIntoPlace(pathOf(record.name)) && saved;
        reach("renamed " + record.name);
    }
    eng::files::syncFolder(folder);
    if (saved && records.size() > 1) {
        ::unlink((folder + kCommitList).c_str());
        eng::files::syncFolder(folder);
    }
    for (size_t i = 0; i < records.size(); ++i) eng::log(saved ? "file isOK" : "file isNULL");
    return noteSave(saved);
}

void RecordStore::finishInterruptedSave() {
    const std::string folder = eng::files::writableFolder();
    const std::string listPath = folder + kCommitList;
    std::ifstream listFile(listPath);
    if (!listFile) return;
    bool finished = true;
    for (std::string file; std::getline(listFile, file);) {
        if (!isRecordFile(file)) {
            eng::logError("%s: a line names no record", listPath.c_str());
        } else {
            finished = moveIntoPlace(folder + file) && finished;
        }
    }
    listFile.close();
    eng::files::syncFolder(folder);
    if (!finished) return;
    ::unlink(listPath.c_str());
    eng::files::syncFolder(folder);
    eng::log("%s: the save that a stop cut short is finished", listPath.c_str());
}

RecordStore::Entry RecordStore::entryOf(const std::string& name, std::string bytes) {
    return {name,
            [bytes = std::move(bytes)](FILE* file) { std::fwrite(bytes.data(), 1, bytes.size(), file); }};
}

std::optional<std::string> RecordStore::read(const std::string& name) {
    eng::log("%s", pathOf(name).c_str());
    return readFile(pathOf(name));
}

std::optional<std::string> RecordStore::readFile(const std::string& path) {
    const RecordFile file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[4096];
    for (size_t count; (count = std::fread(chunk, 1, sizeof chunk, file.get())) > 0;)
        bytes.append(chunk, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

RecordState RecordStore::load(const std::string& name, std::string (*check)(std::string_view),
                              void (*load)(std::string_view)) {
    const auto bytes = read(name);
    if (!bytes) return RecordState::Missing;
    if (const std::string problem = check(*bytes); !problem.empty()) {
        setAside(name, "damaged", problem);
        return RecordState::Damaged;
    }
    load(*bytes);
    return RecordState::Loaded;
}

void RecordStore::setAside(const std::string& name, std::string_view kind, std::string_view why) {
    setAsidePath(pathOf(name), kind, why);
}

void RecordStore::onSaveFailing(std::function<void()> handler) {
    g_saveFailing = std::move(handler);
}
