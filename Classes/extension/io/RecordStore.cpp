#include "extension/io/RecordStore.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Log.h"
#include "extension/utils/GameResetStep.h"

using eng::files::temporaryOf;

namespace {

// The list of the records of one save that are due to replace the old ones holds a file name a line.
constexpr const char* kCommitList = RecordStore::kCommitList;
// A line for each record of one save; a longer file was not written by the game.
constexpr std::size_t kMostListBytes = 1024;

// A streak of failed saves, and what to do when one begins.
bool g_bSavesFailing = false;
std::function<void()> g_saveFailing;
// Why the last save failed, and the first reason found in the save under way; and whether that save is
// listed as due.
std::string g_lastFailure;
std::string g_failureNow;
bool g_bFailureIsDue = false;
bool g_bDueNow = false;

const GameResetStep restart([] {
    g_bSavesFailing = false;
    g_saveFailing = {};
    g_lastFailure.clear();
    g_failureNow.clear();
    g_bFailureIsDue = g_bDueNow = false;
    RecordStore::s_probe = {};
});

bool noteSave(bool saved) {
    const bool streakBegins = !saved && !g_bSavesFailing;
    g_bSavesFailing = !saved;
    if (saved) g_lastFailure.clear();
    if (!saved && !g_failureNow.empty()) g_lastFailure = std::move(g_failureNow);
    g_bFailureIsDue = !saved && g_bDueNow;
    g_failureNow.clear();
    g_bDueNow = false;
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

std::string pathIn(const std::string& file) {
    return eng::files::writableFolder() + file;
}

void reach(const std::string& moment) {
    if (RecordStore::s_probe) RecordStore::s_probe(moment);
}

enum class Placed { Now, Before, Failed };
enum class Renaming { ThisSave, ListedBefore };

// Puts a record's temporary file in its place. When a list made by an earlier save is finished, a rename that
// finds no temporary file is the only sign that it was renamed before: an error in looking at the file says
// nothing of it, and the list must then stay. In the save that wrote the file, a temporary file that is gone
// is one that something else took away, and the save fails.
Placed moveIntoPlace(const std::string& file, Renaming renaming) {
    const std::string temporary = temporaryOf(file);
    eng::files::Done moved = eng::files::renameSaved(temporary, file);
    if (moved.error == ENOENT && renaming == Renaming::ListedBefore) return Placed::Before;
    if (moved.error == ENOENT) {
        fail("%s: cannot be replaced: %s, written a moment before, is gone", pathIn(file).c_str(),
             pathIn(temporary).c_str());
        return Placed::Failed;
    }
    // No rename puts a file in a folder's place or a folder in a file's, and either would keep the save due
    // for good. What lies in the record's place is set aside, and the start reads whatever the save left.
    if (moved.error == EISDIR || moved.error == ENOTDIR) {
        const eng::files::Done aside =
            moved.error == EISDIR
                ? eng::files::setAside(file, "damaged", "it is a folder, not a file")
                : eng::files::setAside(file, "replaced", "the save that is due takes its place");
        moved = aside ? eng::files::renameSaved(temporary, file) : aside;
    }
    if (moved) return Placed::Now;
    fail("%s: cannot be replaced: %s", pathIn(file).c_str(), moved.reason());
    return Placed::Failed;
}

bool syncFolder() {
    const eng::files::Done synced = eng::files::syncFolder();
    if (!synced) fail("%s: cannot be synced: %s", eng::files::writableFolder().c_str(), synced.reason());
    return bool(synced);
}

// Once the list is in place the save is due, and only then. A list that is in place but whose folder cannot
// be synced may not be on the disk; that is the folder's failure, not the list's.
bool writeList(const std::string& names) {
    const std::string temporary = temporaryOf(kCommitList);
    eng::files::Done written = eng::files::writeSynced(temporary, names);
    if (written) {
        written = eng::files::renameSaved(temporary, kCommitList);
        if (!written) static_cast<void>(eng::files::removeSaved(temporary));
    }
    if (!written) fail("%s: cannot write: %s", pathIn(kCommitList).c_str(), written.reason());
    return written && syncFolder();
}

bool removeList() {
    if (const eng::files::Done removed = eng::files::removeSaved(kCommitList); !removed) {
        fail("%s: cannot be removed: %s", pathIn(kCommitList).c_str(), removed.reason());
        return false;
    }
    return syncFolder();
}

// Renames what the list of an interrupted save makes due. The caller notes the failure.
bool finishDue(const eng::files::SavedFile& list, RecordStore::Finishing* left) {
    const std::string listPath = pathIn(kCommitList);
    // No save of the game left that, so nothing is due; what it holds is kept, and until it is, nothing is
    // listed in its place.
    if (list.state == eng::files::SavedFile::State::Damaged) {
        if (const eng::files::Done aside = eng::files::setAside(kCommitList, "damaged", list.problem);
            !aside) {
            const std::string problem =
                eng::format("%s; it cannot be set aside: %s", list.problem.c_str(), aside.reason());
            fail("%s: %s", listPath.c_str(), problem.c_str());
            if (left) left->unreadable = problem;
            return false;
        }
    }
    // That one may well name a save cut short between its renames: acting as if there were none would play,
    // and then save, the old record of one beside the new of the other.
    if (list.state == eng::files::SavedFile::State::Unreadable) {
        fail("%s: %s", listPath.c_str(), list.problem.c_str());
        if (left) left->unreadable = list.problem;
        g_bDueNow = true;
        return false;
    }
    if (list.state != eng::files::SavedFile::State::Read) return true;
    bool finished = true;
    for (std::size_t start = 0; start < list.bytes.size();) {
        const std::size_t end = std::min(list.bytes.find('\n', start), list.bytes.size());
        const std::string file = list.bytes.substr(start, end - start);
        start = end + 1;
        if (!RecordStore::isRecordFile(file)) {
            eng::logError("%s: a line names no record", listPath.c_str());
        } else if (const Placed placed = moveIntoPlace(file, Renaming::ListedBefore);
                   placed == Placed::Failed) {
            finished = false;
            if (left) left->stillDue.push_back(file.substr(0, file.size() - 3));
        } else if (placed == Placed::Now && left) {
            left->placed.push_back(file.substr(0, file.size() - 3));
        }
    }
    // Until the renames are on the disk, the list is what finishes them after a power cut.
    finished = syncFolder() && finished && removeList();
    if (!finished) {
        eng::logError("%s: the save that a stop cut short cannot be finished; it stays for the next start",
                      listPath.c_str());
        g_bDueNow = true;
        return false;
    }
    eng::log("%s: the save that a stop cut short is finished", listPath.c_str());
    return true;
}

}  // namespace

std::string RecordStore::pathOf(const std::string& name) {
    return pathIn(fileOf(name));
}

std::string RecordStore::fileOf(const std::string& name) {
    return name + "_db";
}

bool RecordStore::isRecordFile(std::string_view file) {
    // The list is ours, but a name in it must not lead the renames out of the save folder.
    const auto isNameCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return file.size() > 3 && file.ends_with("_db") && std::ranges::all_of(file, isNameCharacter);
}

bool RecordStore::isSaveFile(std::string_view file) {
    return isRecordFile(file) || file == kCommitList;
}

bool RecordStore::isExis(const std::string& name) {
    return openRecordStore(name, RMS_Operator::Read) != nullptr;
}

RecordFile RecordStore::openRecordStore(const std::string& name, RMS_Operator op) {
    const std::string file = fileOf(name);
    eng::log("%s", pathOf(name).c_str());
    eng::files::SavedFile found;
    eng::files::Done created;
    eng::Descriptor opened = op == RMS_Operator::Read ? eng::files::openSaved(file, found)
                                                      : eng::files::createFresh(file, created);
    if (!found.problem.empty()) eng::logError("%s: %s", pathOf(name).c_str(), found.problem.c_str());
    if (!opened) return nullptr;
    RecordFile stream(fdopen(opened.get(), op == RMS_Operator::Read ? "rb" : "wb"));
    if (stream) opened.release();
    return stream;
}

bool RecordStore::save(const std::string& name, const Fields& write) {
    const Entry record{name, write};
    return saveTogether({&record, 1});
}

bool RecordStore::saveTogether(std::span<const Entry> records) {
    // The temporary files of this save would replace those that an earlier list holds due.
    // Then what fails is this save, which no list holds.
    if (!finishDue(readList(), nullptr)) {
        g_bDueNow = false;
        return noteSave(false);
    }
    bool ready = true;
    std::string list;
    // Only what this save wrote is removed when it fails: a file that lay at a temporary file's name and
    // could not be set aside stays where it lies.
    std::vector<std::string> written;
    for (const Entry& record : records) {
        const std::string file = fileOf(record.name);
        const auto bytes = bytesOf(record.write);
        const eng::files::Done wrote =
            bytes ? eng::files::writeSynced(temporaryOf(file), *bytes) : eng::files::Done{ENOMEM};
        if (wrote) {
            written.push_back(temporaryOf(file));
        } else {
            fail("%s: cannot write: %s", pathOf(record.name).c_str(),
                 bytes ? wrote.reason() : "a field does not fit in memory");
            ready = false;
        }
        list += file + "\n";
        reach("wrote " + record.name);
    }
    reach("written");
    // The temporary files are on the disk by name before the list makes them due. One file is replaced in
    // one step by its rename alone. A list that is in place but may not be on the disk is not acted on; it
    // stays due for the next save or start.
    const bool due = ready && syncFolder() && (records.size() == 1 || writeList(list));
    if (!due) {
        if (records.size() > 1 && eng::files::isSaved(kCommitList)) {
            g_bDueNow = true;
            return noteSave(false);
        }
        for (const std::string& temporary : written) static_cast<void>(eng::files::removeSaved(temporary));
        for (size_t i = 0; i < records.size(); ++i) eng::log("file isNULL");
        return noteSave(false);
    }
    reach("listed");

    bool saved = true;
    for (const Entry& record : records) {
        saved = moveIntoPlace(fileOf(record.name), Renaming::ThisSave) != Placed::Failed && saved;
        reach("renamed " + record.name);
    }
    saved = syncFolder() && saved;
    if (saved && records.size() > 1) saved = removeList();
    g_bDueNow = !saved && records.size() > 1;
    for (size_t i = 0; i < records.size(); ++i) eng::log(saved ? "file isOK" : "file isNULL");
    return noteSave(saved);
}

bool RecordStore::finishInterruptedSave(const eng::files::SavedFile& list, Finishing* done) {
    return finishDue(list, done) || noteSave(false);
}

eng::files::SavedFile RecordStore::readList() {
    return eng::files::readSaved(kCommitList, kMostListBytes);
}

RecordStore::Entry RecordStore::entryOf(const std::string& name, std::string bytes) {
    return {name,
            [bytes = std::move(bytes)](FILE* file) { std::fwrite(bytes.data(), 1, bytes.size(), file); }};
}

eng::files::SavedFile RecordStore::read(const std::string& name) {
    eng::log("%s", pathOf(name).c_str());
    return eng::files::readSaved(fileOf(name), kMostBytes);
}

eng::files::SavedFile RecordStore::readDue(const std::string& name) {
    return eng::files::readSaved(temporaryOf(fileOf(name)), kMostBytes);
}

eng::files::Done RecordStore::setAside(const std::string& name, std::string_view kind, std::string_view why) {
    return eng::files::setAside(fileOf(name), kind, why);
}

void RecordStore::onSaveFailing(std::function<void()> handler) {
    g_saveFailing = std::move(handler);
}

const std::string& RecordStore::lastFailure() {
    return g_lastFailure;
}

bool RecordStore::lastFailureIsDue() {
    return g_bFailureIsDue;
}
