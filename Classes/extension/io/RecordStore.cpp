#include "extension/io/RecordStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/Files.h"
#include "core/Log.h"

namespace {

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

void setAside(const std::string& path) {
    int number = 1;
    const auto keptPath = [&] { return path + ".damaged" + std::to_string(number); };
    while (exists(keptPath())) ++number;
    if (std::rename(path.c_str(), keptPath().c_str()) == 0) {
        eng::logError("%s: cannot be read in full; kept as %s", path.c_str(), keptPath().c_str());
    } else {
        eng::logError("%s: cannot be read in full, nor set aside: %s", path.c_str(), std::strerror(errno));
    }
}

// Runs `write` on a stream in memory; nothing when a field could not be written.
std::optional<std::string> bytesOf(const RecordStore::Fields& write) {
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
    const std::string path = pathOf(name);
    // A record that could not be opened at launch was never loaded, and replacing it would destroy it unseen.
    if (exists(path) && access(path.c_str(), R_OK) != 0) setAside(path);

    const auto bytes = bytesOf(write);
    const bool saved = bytes && eng::files::writeAtomically(path, *bytes);
    eng::log(saved ? "file isOK" : "file isNULL");
    return saved;
}

bool RecordStore::load(const std::string& name, const Fields& read) {
    const RecordFile file = openRecordStore(name, RMS_Operator::Read);
    if (!file) return false;
    read(file.get());
    if (!std::feof(file.get()) && !std::ferror(file.get())) return true;
    setAside(pathOf(name));
    return false;
}
