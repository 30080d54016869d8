#include "state/RecordPair.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "extension/io/RecordFields.h"
#include "extension/io/RecordStore.h"
#include "extension/utils/GameResetStep.h"
#include "state/GameRecord.h"
#include "state/SaveRecords.h"
#include "state/uiRecord.h"

namespace {

RecordPair::Start g_start;
// Whether the start has renamed anything in the save folder yet, which a refusal tells.
bool g_bChanged = false;
const GameResetStep restart([] {
    g_start = {};
    g_bChanged = false;
});

// The last good pair: the main record's bytes, then whether there was a second record, and its bytes.
struct Pair {
    std::string main;
    bool hasMenus = false;
    std::string menus;
};

template <class Stream, class Copy>
void pairLayout(Stream&& io, Copy& pair) {
    io(pair.main, pair.hasMenus, pair.menus);
}

// Two records, each with its length, and the flag between them.
constexpr std::size_t kMostPairBytes = 2 * (4 + RecordStore::kMostBytes) + 1;

constexpr const char* kOnceReadable = "start it again once the file can be read";
constexpr const char* kOnceWritable = "start it again once the save folder can be written";

std::string lastGoodPath() {
    return eng::files::writableFolder() + RecordPair::kLastGoodFile;
}

// Stops the start: a file that the system cannot read now may be whole, and a later start plays it; one that
// cannot be set aside is not written over.
void refuse(const std::string& path, const std::string& problem, const char* howOn = kOnceReadable) {
    if (!g_start.refused.empty()) return;
    if (g_bChanged) {
        g_start.refused = eng::format(
            "%s: %s. The game does not start. Every file of its save folder is kept, where it was or set "
            "aside "
            "beside it: %s.",
            path.c_str(), problem.c_str(), howOn);
    } else {
        g_start.refused =
            eng::format("%s: %s. The game does not start, and nothing in its save folder is changed: %s.",
                        path.c_str(), problem.c_str(), howOn);
    }
    eng::logError("%s: %s; the start is refused", path.c_str(), problem.c_str());
}

// Moves a file out of the way before anything takes its place, or refuses the start: what it holds may be
// all that is left of the player's progress.
bool setAsideOrRefuse(const std::string& file, std::string_view kind, const std::string& why) {
    if (const eng::files::Done aside = eng::files::setAside(file, kind, why); !aside) {
        refuse(eng::files::writableFolder() + file,
               eng::format("it is to be set aside, as %s, and cannot be: %s", why.c_str(), aside.reason()),
               kOnceWritable);
        return false;
    }
    g_bChanged = true;
    return true;
}

// Every file that a start may read, read once before anything in the folder is changed, so that one the
// system cannot read refuses the start with the folder as it was, and none is read again after the start has
// changed something.
struct Survey {
    eng::files::SavedFile list;
    eng::files::SavedFile main, menus;
    eng::files::SavedFile mainDue, menusDue;  // the temporary files, when a list is there
    // Read, but not yet asked for: a start that needs no copy goes on without one that cannot be read.
    eng::files::SavedFile lastGood;
    bool lastGoodStays = false;  // damaged, and it could not be set aside: nothing is written over it
    // Why a record no longer belongs with the other: the save that was due to replace it was damaged.
    std::string mainStale, menusStale;

    // One of the two records by its name.
    eng::files::SavedFile& record(std::string_view name, bool due) {
        return name == GameRecord::kName ? (due ? mainDue : main) : (due ? menusDue : menus);
    }
};

// What is wrong with the bytes of a list. A save of the game lists both records, the main one first, a line
// each; a list that names anything else, or less, may hide which records were due.
std::string listProblem(std::string_view bytes) {
    const std::string written =
        RecordStore::fileOf(GameRecord::kName) + '\n' + RecordStore::fileOf(uiRecord::kName) + '\n';
    if (bytes == written) return {};
    return eng::format("it holds %zu bytes, not the names of the two records that a save lists",
                       bytes.size());
}

Survey survey() {
    Survey found;
    const auto look = [](const std::string& path, eng::files::SavedFile file) {
        if (file.state == eng::files::SavedFile::State::Unreadable) refuse(path, file.problem);
        return file;
    };
    found.list = look(eng::files::writableFolder() + RecordStore::kCommitList, RecordStore::readList());
    if (found.list.state == eng::files::SavedFile::State::Read) {
        if (std::string problem = listProblem(found.list.bytes); !problem.empty())
            found.list = {
                .state = eng::files::SavedFile::State::Damaged, .bytes = {}, .problem = std::move(problem)};
    }
    // A temporary file is read with or without a list: it may hold the newest record there is.
    for (const char* name : {GameRecord::kName, uiRecord::kName}) {
        found.record(name, false) = look(RecordStore::pathOf(name), RecordStore::read(name));
        found.record(name, true) = look(RecordStore::pathOf(name) + ".tmp", RecordStore::readDue(name));
    }
    found.lastGood = eng::files::readSaved(RecordPair::kLastGoodFile, kMostPairBytes);
    return found;
}

// A start that needs the copy cannot go on while it cannot be read: it may hold the only whole pair left.
bool refuseWithoutCopy(const Survey& found) {
    if (found.lastGood.state != eng::files::SavedFile::State::Unreadable) return false;
    refuse(lastGoodPath(), found.lastGood.problem,
           "the records need the last good pair that it holds. Start the game again once the file can be "
           "read, or move it out of the save folder to start without that copy");
    return true;
}

// The copy as the start found it; one that the game could not have written is set aside, once. While it
// cannot be, it is no copy, and nothing is written over it.
const eng::files::SavedFile& settleLastGood(Survey& found) {
    eng::files::SavedFile& file = found.lastGood;
    if (file.state == eng::files::SavedFile::State::Damaged && !found.lastGoodStays) {
        if (eng::files::setAside(RecordPair::kLastGoodFile, "damaged", file.problem)) {
            file = {};
            g_bChanged = true;
        } else {
            found.lastGoodStays = true;
        }
    }
    return file;
}

// What is wrong with the bytes of a copy, which the game writes itself and never reads leniently.
std::string copyProblem(std::string_view bytes, Pair& pair) {
    const RecordRead read = readRecord(bytes, [&](RecordReader& reader) { pairLayout(reader, pair); });
    std::string problem = !read.problem.empty() || read.repairs.empty() ? read.problem : read.repairs.front();
    if (problem.empty()) problem = GameRecord::check(pair.main).flaw();
    if (problem.empty() && pair.hasMenus) problem = uiRecord::check(pair.menus).flaw();
    return problem;
}

// A copy that reads but holds no pair that the game could have written is damaged like one of the wrong
// kind, and kept aside so.
void doubtLastGood(Survey& found) {
    eng::files::SavedFile& file = found.lastGood;
    if (Pair pair; file.state == eng::files::SavedFile::State::Read) {
        if (std::string problem = copyProblem(file.bytes, pair); !problem.empty()) {
            file.state = eng::files::SavedFile::State::Damaged;
            file.problem = std::move(problem);
        }
    }
}

void keepLastGood(Survey& found, const Pair& pair) {
    const auto bytes = RecordStore::bytesOf([&](FILE* file) { pairLayout(RecordWriter(file), pair); });
    if (!bytes) return;
    if (found.lastGood.state == eng::files::SavedFile::State::Read && found.lastGood.bytes != *bytes)
        doubtLastGood(found);
    const eng::files::SavedFile& kept = settleLastGood(found);
    // One that cannot be read now is left as it is: it may be whole, and a later start keeps the pair then.
    if (found.lastGoodStays || kept.state == eng::files::SavedFile::State::Unreadable) return;
    if (kept.state == eng::files::SavedFile::State::Read && kept.bytes == *bytes) return;
    if (const eng::files::Done written = eng::files::writeAtomically(RecordPair::kLastGoodFile, *bytes);
        !written)
        eng::logError("%s: cannot write: %s; not kept", lastGoodPath().c_str(), written.reason());
}

std::optional<Pair> lastGood(Survey& found) {
    doubtLastGood(found);
    const eng::files::SavedFile& file = settleLastGood(found);
    Pair pair;
    if (file.state != eng::files::SavedFile::State::Read || !copyProblem(file.bytes, pair).empty())
        return std::nullopt;
    return pair;
}

// One record as a launch finds it, or as the save that is still due leaves it.
struct Found {
    const char* name;
    std::optional<std::string> bytes;
    std::string problem;  // why it cannot be loaded
    std::string mended;   // or the first field that it loads only mended: it is not kept as it was found
    std::string stale;    // or why it no longer belongs with the other record

    Found(const char* recordName, RecordCheck (*check)(std::string_view), eng::files::SavedFile file)
        : name(recordName) {
        if (file.state == eng::files::SavedFile::State::Read) {
            bytes = std::move(file.bytes);
            RecordCheck checked = check(*bytes);
            problem = std::move(checked.problem);
            if (problem.empty() && !checked.repairs.empty()) mended = std::move(checked.repairs.front());
        } else {
            problem = std::move(file.problem);
        }
    }
    bool loadable() const { return bytes && problem.empty(); }
    // Loads as it was found, and lies at its name.
    bool whole() const { return loadable() && mended.empty(); }
    bool sound() const { return whole() && stale.empty(); }
    bool missing() const { return !bytes && problem.empty(); }
};

// A record that the last good pair holds is never missing in play: a start that set a damaged record aside
// and was stopped, or could not write, before the copy took its place leaves it so.
bool holdsLost(const Pair& good, const Found& main, const Found& menus) {
    bool lost = false;
    for (const Found* record : {&main, &menus}) {
        if (!record->missing() || (record == &menus && !good.hasMenus)) continue;
        eng::logError("%s: missing, though %s holds it", RecordStore::pathOf(record->name).c_str(),
                      lastGoodPath().c_str());
        lost = true;
    }
    return lost;
}

void loadPair(const Pair& pair) {
    GameRecord::load(pair.main);
    if (pair.hasMenus) uiRecord::load(pair.menus);
}

// The list of a save names records that cannot be put in place, as in a folder that has become read-only.
// Nothing in the folder is changed: the list stays, and the next start that can finish it finds the pair
// that it makes due. That pair is played now, or the last good one when it cannot be read; never the old
// record of one beside the new of the other.
void loadUnfinished(Survey& found, const std::vector<std::string>& stillDue) {
    // A listed record without a temporary file was put in place before: its rename failing now says nothing
    // of it.
    const auto isDue = [&](const char* name) {
        return std::ranges::find(stillDue, name) != stillDue.end() &&
               found.record(name, true).state != eng::files::SavedFile::State::Missing;
    };
    Found main(GameRecord::kName, &GameRecord::check,
               found.record(GameRecord::kName, isDue(GameRecord::kName)));
    Found menus(uiRecord::kName, &uiRecord::check, found.record(uiRecord::kName, isDue(uiRecord::kName)));
    if (!main.sound() || !(menus.sound() || menus.missing())) {
        if (refuseWithoutCopy(found)) return;
        // Neither set aside nor played from the copy while the save stays due: a later save of this run
        // would finish it first, and then write the pair in play over what the start found.
        const Found& odd = main.sound() ? menus : main;
        if (!odd.missing() || lastGood(found)) {
            const std::string flaw = !odd.problem.empty() ? odd.problem
                                     : !odd.mended.empty()
                                         ? odd.mended
                                         : "missing, though " + lastGoodPath() + " holds it";
            return refuse(RecordStore::pathOf(odd.name),
                          eng::format("%s; the save that a stop cut short, which is to be finished before "
                                      "anything takes its place, cannot be: %s",
                                      flaw.c_str(), RecordStore::lastFailure().c_str()),
                          kOnceWritable);
        }
    }
    if (main.loadable()) GameRecord::load(*main.bytes);
    if (menus.loadable()) uiRecord::load(*menus.bytes);
}

// Why a temporary file is no whole record, or nothing.
std::string dueFlaw(const eng::files::SavedFile& due, const char* name) {
    if (due.state == eng::files::SavedFile::State::Damaged) return due.problem;
    if (due.state != eng::files::SavedFile::State::Read) return {};
    return (name == std::string_view(GameRecord::kName) ? GameRecord::check(due.bytes)
                                                        : uiRecord::check(due.bytes))
        .flaw();
}

// A temporary file that no list makes due was left by a save that a stop cut short before it was due; the
// records at their names are the pair. What it holds may be newer, so it is kept aside before a save's
// own temporary file takes its name. False when the start is refused.
bool setAsideUnlisted(Survey& found) {
    // A list names both records: their temporary files are the due save's.
    if (found.list.state != eng::files::SavedFile::State::Missing) return true;
    for (const char* name : {GameRecord::kName, uiRecord::kName}) {
        eng::files::SavedFile& due = found.record(name, true);
        if (due.state == eng::files::SavedFile::State::Missing) continue;
        const std::string flaw = dueFlaw(due, name);
        if (!setAsideOrRefuse(
                RecordStore::fileOf(name) + ".tmp", flaw.empty() ? "unfinished" : "damaged",
                flaw.empty() ? "no list made it due: the save that wrote it was cut short before" : flaw))
            return false;
        due = {};
    }
    return true;
}

// A save that is due but one of whose temporary files is no whole record is never put in place, in part or
// in whole: a part would play beside the old record of the other. Nothing is renamed; while a damaged
// temporary file lies at its name, every start finds the same. Whether the save had put a record in place
// before it was cut short cannot be told, as anything may lie at a temporary file's name, so the records at
// their names may no longer belong together: the last good pair takes their place where there is one. A list
// that is no list may name a save cut short at any point, so it is the same while any temporary file lies
// there. Changes nothing.
bool abandonsDueSave(Survey& found) {
    const bool listDamaged = found.list.state == eng::files::SavedFile::State::Damaged;
    if (!listDamaged && found.list.state != eng::files::SavedFile::State::Read) return false;
    bool abandoned = false;
    for (const char* name : {GameRecord::kName, uiRecord::kName}) {
        const eng::files::SavedFile& due = found.record(name, true);
        if (due.state == eng::files::SavedFile::State::Missing) continue;
        if (listDamaged || !dueFlaw(due, name).empty()) abandoned = true;
    }
    if (abandoned) {
        found.mainStale = found.menusStale =
            listDamaged ? "the list of the save that was under way is damaged, so the records may not belong "
                          "together"
                        : "the save that was due to replace the records is damaged, so they may not belong "
                          "together";
    }
    return abandoned;
}

// Keeps aside the temporary files of a save that is not put in place, the whole ones first, so that a start
// cut short meanwhile still finds a damaged one, and then the list. False when the start is refused.
bool settleAbandoned(Survey& found) {
    g_start.setAside = true;
    for (const bool whole : {true, false}) {
        for (const char* name : {GameRecord::kName, uiRecord::kName}) {
            eng::files::SavedFile& due = found.record(name, true);
            if (due.state == eng::files::SavedFile::State::Missing) continue;
            const std::string flaw = dueFlaw(due, name);
            if (flaw.empty() != whole) continue;
            const bool aside =
                whole ? setAsideOrRefuse(RecordStore::fileOf(name) + ".tmp", "unfinished",
                                         found.list.state == eng::files::SavedFile::State::Damaged
                                             ? "the list of its save is damaged, so it is not put in place"
                                             : "another record of its save is damaged, so it is not put in "
                                               "place")
                      : setAsideOrRefuse(RecordStore::fileOf(name) + ".tmp", "damaged", flaw);
            if (!aside) return false;
            due = {};
        }
    }
    const std::string listPath = eng::files::writableFolder() + RecordStore::kCommitList;
    if (found.list.state == eng::files::SavedFile::State::Damaged)
        return setAsideOrRefuse(RecordStore::kCommitList, "damaged", found.list.problem);
    eng::files::Done removed = eng::files::removeSaved(RecordStore::kCommitList);
    if (removed) removed = eng::files::syncFolder();
    if (!removed) {
        refuse(listPath, eng::format("it cannot be removed: %s", removed.reason()), kOnceWritable);
        return false;
    }
    found.list = {};
    return true;
}

}  // namespace

RecordPair::Start RecordPair::load() {
    g_start = {};
    g_bChanged = false;
    Survey found = survey();
    if (!g_start.refused.empty() || !setAsideUnlisted(found)) return g_start;
    const bool abandoned = abandonsDueSave(found);
    if (!abandoned) {
        RecordStore::Finishing finishing;
        const bool finished = RecordStore::finishInterruptedSave(found.list, &finishing);
        if (found.list.state != eng::files::SavedFile::State::Missing) g_bChanged = true;
        // What the start put in place is what it read of the temporary file.
        for (const char* name : {GameRecord::kName, uiRecord::kName}) {
            if (std::ranges::find(finishing.placed, name) != finishing.placed.end())
                found.record(name, false) = std::move(found.record(name, true));
        }
        if (!finished) {
            if (!finishing.unreadable.empty())
                refuse(eng::files::writableFolder() + RecordStore::kCommitList, finishing.unreadable);
            if (g_start.refused.empty()) loadUnfinished(found, finishing.stillDue);
            return g_start;
        }
    }
    Found main(GameRecord::kName, &GameRecord::check, std::move(found.main));
    Found menus(uiRecord::kName, &uiRecord::check, std::move(found.menus));
    main.stale = found.mainStale;
    menus.stale = found.menusStale;
    const bool wantsCopy = !main.sound() || !menus.sound();
    if (wantsCopy && refuseWithoutCopy(found)) return g_start;
    // What is damaged, or loads only mended, is kept as it was found before anything is written in its place.
    for (const Found* record : {&main, &menus}) {
        const std::string& flaw = record->problem.empty() ? record->mended : record->problem;
        if (!flaw.empty() && !setAsideOrRefuse(RecordStore::fileOf(record->name), "damaged", flaw))
            return g_start;
        if (!flaw.empty() || !record->stale.empty()) g_start.setAside = true;
    }
    std::optional<Pair> good = wantsCopy ? lastGood(found) : std::nullopt;
    if (good && !g_start.setAside && !holdsLost(*good, main, menus)) good.reset();
    if (good) {
        g_start.setAside = true;
        // A whole record of the two may be newer than the copy and not agree with it; it is kept aside. The
        // restore then writes only over names that are empty, or that hold the copy's own bytes.
        for (const auto& [record, copy] : {std::pair(&main, std::string_view(good->main)),
                                           std::pair(&menus, std::string_view(good->menus))}) {
            if (record->whole() && *record->bytes != copy &&
                !setAsideOrRefuse(RecordStore::fileOf(record->name), "replaced",
                                  "the last good pair takes its place"))
                return g_start;
        }
    }
    // Only once the records are kept as they must be: until then, the save's damaged temporary file tells
    // the next start what this one found.
    if (abandoned && !settleAbandoned(found)) return g_start;
    if (good) {
        std::vector<RecordStore::Entry> restored{RecordStore::entryOf(GameRecord::kName, good->main)};
        if (good->hasMenus) restored.push_back(RecordStore::entryOf(uiRecord::kName, good->menus));
        loadPair(*good);
        RecordStore::saveTogether(restored);
        eng::logError("%s: the records are restored from it", lastGoodPath().c_str());
        g_start.restored = true;
        return g_start;
    }

    if (main.loadable()) GameRecord::load(*main.bytes);
    if (menus.loadable()) uiRecord::load(*menus.bytes);
    g_start.partKept = g_start.setAside && (main.loadable() || menus.loadable());
    // A record that is not whole at its name is written afresh: from the mended one, or the fresh state.
    if (!main.whole() || !menus.whole()) records::save();
    if (!g_start.setAside && main.sound())
        keepLastGood(found,
                     {.main = *main.bytes, .hasMenus = menus.sound(), .menus = menus.bytes.value_or("")});
    return g_start;
}

RecordPair::Start RecordPair::takeStart() {
    return std::exchange(g_start, {});
}
