#include "extension/io/RecordStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Log.h"
#include "extension/utils/GameResetStep.h"

namespace {

// The records of one save that are due to replace the old ones, a file name a line.
constexpr const char* kCommitList = "records.commit";
// A line for each record of one save; a longer file was not written by the game.
constexpr std::size_t kMostListBytes = 1024;

// Whatever lies there, a link that leads nowhere too.
bool exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// A streak of failed saves, and what to do when one begins.
bool g_bSavesFailing = false;
std::function<void()> g_saveFailing;
// Why the last save failed, and the first reason found in the save under way.
std::string g_lastFailure;
std::string g_failureNow;

const GameResetStep restart([] {
    g_bSavesFailing = false;
    g_saveFailing = {};
    g_lastFailure.clear();
    g_failureNow.clear();
    RecordStore::s_probe = {};
});

bool noteSave(bool saved) {
    const bool streakBegins = !saved && !g_bSavesFailing;
    g_bSavesFailing = !saved;
    if (saved) g_lastFailure.clear();
    if (!saved && !g_failureNow.empty()) g_lastFailure = std::move(g_failureNow);
    g_failureNow.clear();
    if (streakBegins && g_saveFailing) g_saveFailing();
    return saved;
}

// Logs why a save fails, naming the file.
[[gnu::format(printf, 1, 2)]] void fail(const char* pattern, ...) {
    va_list arguments, again;
    va_start(arguments, pattern);
    va_copy(again, arguments);
    std::string line(std::max(std::vsnprintf(nullptr, 0, pattern, arguments), 0), '\0');
    std::vsnprintf(line.data(), line.size() + 1, pattern, again);
    va_end(again);
    va_end(arguments);
    eng::logError("%s", line.c_str());
    if (g_failureNow.empty()) g_failureNow = std::move(line);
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
    const auto rename = [&] { return std::rename(temporary.c_str(), path.c_str()) == 0; };
    if (!exists(temporary) || rename()) return true;
    // No rename puts a file in a folder's place or a folder in a file's, and either would keep the save due
    // for good. What lies in the record's place is set aside, and the start reads whatever the save left.
    if (errno == EISDIR || errno == ENOTDIR) {
        const bool aside =
            errno == EISDIR ? eng::files::setAside(path, "damaged", "it is a folder, not a file")
                            : eng::files::setAside(path, "replaced", "the save that is due takes its place");
        if (aside && rename()) return true;
    }
    fail("%s: cannot be replaced: %s", path.c_str(), std::strerror(errno));
    return false;
}

bool syncFolder(const std::string& folder) {
    if (eng::files::syncFolder(folder)) return true;
    fail("%s: cannot be synced: %s", folder.c_str(), std::strerror(errno));
    return false;
}

// Once the list is in place the save is due, and only then.
bool writeList(const std::string& folder, const std::string& names) {
    const std::string path = folder + kCommitList;
    const std::string temporary = temporaryOf(path);
    if (eng::files::writeSynced(temporary, names) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    fail("%s: cannot write: %s", path.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

bool removeList(const std::string& folder) {
    const std::string path = folder + kCommitList;
    if (::unlink(path.c_str()) == 0) return syncFolder(folder);
    fail("%s: cannot be removed: %s", path.c_str(), std::strerror(errno));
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
    std::string problem;
    const int file =
        op == RMS_Operator::Read ? eng::files::openSaved(path, problem) : eng::files::createFresh(path);
    if (!problem.empty()) eng::logError("%s: %s", path.c_str(), problem.c_str());
    if (file < 0) return nullptr;
    RecordFile stream(fdopen(file, op == RMS_Operator::Read ? "rb" : "wb"));
    if (!stream) ::close(file);
    return stream;
}

bool RecordStore::save(const std::string& name, const Fields& write) {
    const Entry record{name, write};
    return saveTogether({&record, 1});
}

bool RecordStore::saveTogether(std::span<const Entry> records) {
    const std::string folder = eng::files::writableFolder();
    // The temporary files of this save would replace those that an earlier list holds due.
    if (!finishInterruptedSave()) return noteSave(false);
    bool ready = true;
    std::string list;
    for (const Entry& record : records) {
        const std::string path = pathOf(record.name);
        // A record that could not be opened at launch was never loaded, and replacing it would destroy it
        // unseen.
        if (exists(path) && access(path.c_str(), R_OK) != 0)
            eng::files::setAside(path, "damaged", "it cannot be read");
        const auto bytes = bytesOf(record.write);
        if (!bytes || !eng::files::writeSynced(temporaryOf(path), *bytes)) {
            fail("%s: cannot write: %s", path.c_str(),
                 bytes ? std::strerror(errno) : "a field does not fit in memory");
            ready = false;
        }
        list += record.name + "_db\n";
        reach("wrote " + record.name);
    }
    reach("written");
    // The temporary files are on the disk by name before the list makes them due. One file is replaced in
    // one step by its rename alone.
    const bool due = ready && syncFolder(folder) && (records.size() == 1 || writeList(folder, list));
    if (!due) {
        for (const Entry& record : records) {
            ::unlink(temporaryOf(pathOf(record.name)).c_str());
            eng::log("file isNULL");
        }
        return noteSave(false);
    }
    // A list that may not be on the disk must not be acted on; it stays due for the next save or start.
    if (records.size() > 1 && !syncFolder(folder)) return noteSave(false);
    reach("listed");

    bool saved = true;
    for (const Entry& record : records) {
        saved = moveIntoPlace(pathOf(record.name)) && saved;
        reach("renamed " + record.name);
    }
    saved = syncFolder(folder) && saved;
    if (saved && records.size() > 1) saved = removeList(folder);
    for (size_t i = 0; i < records.size(); ++i) eng::log(saved ? "file isOK" : "file isNULL");
    return noteSave(saved);
}

bool RecordStore::finishInterruptedSave(std::vector<std::string>* stillDue) {
    const std::string folder = eng::files::writableFolder();
    const std::string listPath = folder + kCommitList;
    const eng::files::SavedFile list = eng::files::readSaved(listPath, kMostListBytes);
    // No save of the game left that, so nothing is due.
    if (list.state == eng::files::SavedFile::State::Refused)
        eng::files::setAside(listPath, "damaged", list.problem);
    if (list.state != eng::files::SavedFile::State::Read) return true;
    bool finished = true;
    for (std::size_t start = 0; start < list.bytes.size();) {
        const std::size_t end = std::min(list.bytes.find('\n', start), list.bytes.size());
        const std::string file = list.bytes.substr(start, end - start);
        start = end + 1;
        if (!isRecordFile(file)) {
            eng::logError("%s: a line names no record", listPath.c_str());
        } else if (!moveIntoPlace(folder + file)) {
            finished = false;
            if (stillDue) stillDue->push_back(file.substr(0, file.size() - 3));
        }
    }
    // Until the renames are on the disk, the list is what finishes them after a power cut.
    finished = syncFolder(folder) && finished && removeList(folder);
    if (!finished) {
        eng::logError("%s: the save that a stop cut short cannot be finished; it stays for the next start",
                      listPath.c_str());
        return noteSave(false);
    }
    eng::log("%s: the save that a stop cut short is finished", listPath.c_str());
    return true;
}

RecordStore::Entry RecordStore::entryOf(const std::string& name, std::string bytes) {
    return {name,
            [bytes = std::move(bytes)](FILE* file) { std::fwrite(bytes.data(), 1, bytes.size(), file); }};
}

eng::files::SavedFile RecordStore::read(const std::string& name) {
    eng::log("%s", pathOf(name).c_str());
    return eng::files::readSaved(pathOf(name), kMostBytes);
}

eng::files::SavedFile RecordStore::readDue(const std::string& name) {
    return eng::files::readSaved(temporaryOf(pathOf(name)), kMostBytes);
}

RecordState RecordStore::load(const std::string& name, std::string (*check)(std::string_view),
                              void (*load)(std::string_view)) {
    const eng::files::SavedFile file = read(name);
    if (file.state == eng::files::SavedFile::State::Missing) return RecordState::Missing;
    const std::string problem =
        file.state == eng::files::SavedFile::State::Read ? check(file.bytes) : file.problem;
    if (!problem.empty()) {
        setAside(name, "damaged", problem);
        return RecordState::Damaged;
    }
    load(file.bytes);
    return RecordState::Loaded;
}

void RecordStore::setAside(const std::string& name, std::string_view kind, std::string_view why) {
    eng::files::setAside(pathOf(name), kind, why);
}

void RecordStore::onSaveFailing(std::function<void()> handler) {
    g_saveFailing = std::move(handler);
}

const std::string& RecordStore::lastFailure() {
    return g_lastFailure;
}
