#include "extension/io/RecordStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/Files.h"
#include "core/Log.h"

namespace {

// A streak of failed saves, and what to do when one begins.
bool g_bSavesFailing = false;
std::function<void()> g_saveFailing;

bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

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

bool noteSave(bool saved) {
    eng::log(saved ? "file isOK" : "file isNULL");
    const bool streakBegins = !saved && !g_bSavesFailing;
    g_bSavesFailing = !saved;
    if (streakBegins && g_saveFailing) g_saveFailing();
    return saved;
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
    if (exists(path) && access(path.c_str(), R_OK) != 0) setAsidePath(path, "damaged", "cannot be read");

    const auto bytes = bytesOf(write);
    return noteSave(bytes && eng::files::writeAtomically(path, *bytes));
}

bool RecordStore::put(const std::string& name, std::string_view bytes) {
    return noteSave(eng::files::writeAtomically(pathOf(name), bytes));
}

std::optional<std::string> RecordStore::read(const std::string& name) {
    const RecordFile file = openRecordStore(name, RMS_Operator::Read);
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
