#include "state/RecordPair.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Files.h"
#include "core/Log.h"
#include "extension/io/RecordFields.h"
#include "extension/io/RecordStore.h"
#include "extension/utils/GameResetStep.h"
#include "state/SaveRecords.h"

namespace {

RecordPair::Start g_start;
// Whether the start has renamed anything in the save folder yet, which a refusal tells.
bool g_bChanged = false;
const GameResetStep restart([] {
    g_start = {};
    g_bChanged = false;
});

using records::kAll;
using records::kMenus;
constexpr std::size_t kRecords = kAll.size();
template <class T>
using PerRecord = std::array<T, kRecords>;

// The last good pair: the main record's bytes, then whether there was a second record, and its bytes.
struct Pair {
    PerRecord<std::string> bytes;
    bool hasMenus = false;

    bool holds(std::size_t record) const { return record != kMenus || hasMenus; }
};
static_assert(kRecords == 2 && kMenus == 1, "the copy's file holds the main record and maybe the second");

template <class Stream, class Copy>
void pairLayout(Stream&& io, Copy& pair) {
    io(pair.bytes[0], pair.hasMenus, pair.bytes[kMenus]);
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

// Refuses the start where what a file holds could not be kept: it may be all that is left of the player's
// progress.
bool keptOrRefuse(const std::string& file, const std::string& why, const eng::files::Done& kept) {
    if (!kept) {
        refuse(eng::files::writableFolder() + file,
               eng::format("it is to be kept aside, as %s, and cannot be: %s", why.c_str(), kept.reason()),
               kOnceWritable);
        return false;
    }
    g_bChanged = true;
    return true;
}

// Moves a file out of the way before anything takes its place, or refuses the start.
bool setAsideOrRefuse(const std::string& file, std::string_view kind, const std::string& why) {
    return keptOrRefuse(file, why, eng::files::setAside(file, kind, why));
}

// Every file that a start may read, read once before anything in the folder is changed, so that one the
// system cannot read refuses the start with the folder as it was, and none is read again after the start has
// changed something.
struct Survey {
    eng::files::SavedFile list;
    PerRecord<eng::files::SavedFile> records;
    PerRecord<eng::files::SavedFile> due;  // their temporary files, when a list is there
    // Read, but not yet asked for: a start that needs no copy goes on without one that cannot be read.
    eng::files::SavedFile lastGood;
    bool lastGoodStays = false;  // damaged, and it could not be set aside: nothing is written over it
    // Why the records no longer belong together: the save that was due to replace them was damaged.
    std::string stale;

    eng::files::SavedFile& record(std::size_t record, bool isDue) {
        return isDue ? due[record] : records[record];
    }
};

std::string temporaryFileOf(const records::Kind& kind) {
    return eng::files::temporaryOf(RecordStore::fileOf(kind.name));
}

// What is wrong with the bytes of a list. A save of the game lists every record, in the table's order, a
// line each; a list that names anything else, or less, may hide which records were due.
std::string listProblem(std::string_view bytes) {
    std::string written;
    for (const records::Kind& kind : kAll) written += RecordStore::fileOf(kind.name) + '\n';
    if (bytes == written) return {};
    return eng::format("it holds %zu bytes, not the names of the %zu records that a save lists", bytes.size(),
                       kRecords);
}

Survey surveyFolder() {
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
    for (std::size_t record = 0; record < kRecords; ++record) {
        const char* name = kAll[record].name;
        found.records[record] = look(RecordStore::pathOf(name), RecordStore::read(name));
        found.due[record] =
            look(eng::files::temporaryOf(RecordStore::pathOf(name)), RecordStore::readDue(name));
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
    for (std::size_t record = 0; record < kRecords && problem.empty(); ++record) {
        if (pair.holds(record)) problem = kAll[record].check(pair.bytes[record]).flaw();
    }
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
    const records::Kind& kind;
    std::optional<std::string> bytes;
    RecordCheck check;  // of the bytes, or why what lies there is no file of a record
    std::string stale;  // why it no longer belongs with the other record

    Found(const records::Kind& recordKind, eng::files::SavedFile file) : kind(recordKind) {
        if (file.state == eng::files::SavedFile::State::Read) {
            bytes = std::move(file.bytes);
            check = kind.check(*bytes);
        } else {
            check.problem = std::move(file.problem);
        }
    }
    // The words of RecordCheck, of what lies at the record's name.
    bool sound() const { return bytes && check.sound(); }
    bool mended() const { return bytes && check.mended(); }
    bool damaged() const { return !check.problem.empty(); }
    bool missing() const { return !bytes && check.problem.empty(); }
    bool loadable() const { return bytes && check.problem.empty(); }
    bool belongs() const { return stale.empty(); }
    RecordState state() const {
        return missing()   ? RecordState::Missing
               : damaged() ? RecordState::Damaged
               : mended()  ? RecordState::Mended
                           : RecordState::Sound;
    }
};

PerRecord<Found> foundIn(PerRecord<eng::files::SavedFile>& files) {
    return {Found(kAll[0], std::move(files[0])), Found(kAll[kMenus], std::move(files[kMenus]))};
}

// A record that the last good pair holds is never missing in play: a start that set a damaged record aside
// and was stopped, or could not write, before the copy took its place leaves it so.
bool holdsLost(const Pair& good, const PerRecord<Found>& found) {
    bool lost = false;
    for (std::size_t record = 0; record < kRecords; ++record) {
        if (!found[record].missing() || !good.holds(record)) continue;
        eng::logError("%s: missing, though %s holds it", RecordStore::pathOf(kAll[record].name).c_str(),
                      lastGoodPath().c_str());
        lost = true;
    }
    return lost;
}

// The list of a save names records that cannot be put in place, as in a folder that has become read-only.
// Nothing in the folder is changed: the list stays, and the next start that can finish it finds the pair
// that it makes due. That pair is played now where both of its records are sound (or the second is
// missing); else the start is refused, as nothing can be set aside or restored while the save stays due.
void loadUnfinished(Survey& survey, const std::vector<std::string>& stillDue) {
    // A listed record without a temporary file was put in place before: its rename failing now says nothing
    // of it.
    const auto isDue = [&](std::size_t record) {
        return std::ranges::find(stillDue, kAll[record].name) != stillDue.end() &&
               survey.due[record].state != eng::files::SavedFile::State::Missing;
    };
    PerRecord<eng::files::SavedFile> files;
    for (std::size_t record = 0; record < kRecords; ++record)
        files[record] = survey.record(record, isDue(record));
    const PerRecord<Found> found = foundIn(files);
    const auto odd = std::ranges::find_if(found, [](const Found& record) {
        return !record.sound() && !(record.missing() && &record.kind != &kAll[0]);
    });
    if (odd != found.end()) {
        if (refuseWithoutCopy(survey)) return;
        // Neither set aside nor played from the copy while the save stays due: a later save of this run
        // would finish it first, and then write the pair in play over what the start found.
        if (!odd->missing() || lastGood(survey)) {
            const std::string flaw =
                !odd->missing() ? odd->check.flaw() : "missing, though " + lastGoodPath() + " holds it";
            return refuse(RecordStore::pathOf(odd->kind.name),
                          eng::format("%s; the save that a stop cut short, which is to be finished before "
                                      "anything takes its place, cannot be: %s",
                                      flaw.c_str(), RecordStore::lastFailure().c_str()),
                          kOnceWritable);
        }
    }
    for (std::size_t record = 0; record < kRecords; ++record) {
        g_start.found[record] = found[record].state();
        if (found[record].loadable()) kAll[record].load(*found[record].bytes);
    }
}

// Why a temporary file is damaged, or nothing. A mended one is put in place and played mended, as a record
// at its name is: a value that the game never writes costs that value, not the save.
std::string dueFlaw(const eng::files::SavedFile& due, const records::Kind& kind) {
    if (due.state == eng::files::SavedFile::State::Damaged) return due.problem;
    if (due.state != eng::files::SavedFile::State::Read) return {};
    return kind.check(due.bytes).problem;
}

// A temporary file that no list makes due was left by a save that a stop cut short before it was due; the
// records at their names are the pair. What it holds may be newer, so it is kept aside before a save's
// own temporary file takes its name. False when the start is refused.
bool setAsideUnlisted(Survey& found) {
    // A list names both records: their temporary files are the due save's.
    if (found.list.state != eng::files::SavedFile::State::Missing) return true;
    for (std::size_t record = 0; record < kRecords; ++record) {
        eng::files::SavedFile& due = found.due[record];
        if (due.state == eng::files::SavedFile::State::Missing) continue;
        const std::string flaw = dueFlaw(due, kAll[record]);
        if (!setAsideOrRefuse(
                temporaryFileOf(kAll[record]), flaw.empty() ? "unfinished" : "damaged",
                flaw.empty() ? "no list made it due: the save that wrote it was cut short before" : flaw))
            return false;
        due = {};
    }
    return true;
}

// A save that is due but one of whose temporary files is no sound record is never put in place, in part or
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
    for (std::size_t record = 0; record < kRecords; ++record) {
        const eng::files::SavedFile& due = found.due[record];
        if (due.state == eng::files::SavedFile::State::Missing) continue;
        if (listDamaged || !dueFlaw(due, kAll[record]).empty()) abandoned = true;
    }
    if (abandoned) {
        found.stale = listDamaged
                          ? "the list of the save that was under way is damaged, so the records may "
                            "not belong together"
                          : "the save that was due to replace the records is damaged, so they may not "
                            "belong together";
    }
    return abandoned;
}

// Keeps aside the temporary files of a save that is not put in place, the sound ones first, so that a start
// cut short meanwhile still finds a damaged one, and then the list. False when the start is refused.
bool settleAbandoned(Survey& found) {
    g_start.setAside = true;
    for (const bool sound : {true, false}) {
        for (std::size_t record = 0; record < kRecords; ++record) {
            eng::files::SavedFile& due = found.due[record];
            if (due.state == eng::files::SavedFile::State::Missing) continue;
            const std::string flaw = dueFlaw(due, kAll[record]);
            if (flaw.empty() != sound) continue;
            const bool aside =
                sound ? setAsideOrRefuse(temporaryFileOf(kAll[record]), "unfinished",
                                         found.list.state == eng::files::SavedFile::State::Damaged
                                             ? "the list of its save is damaged, so it is not put in place"
                                             : "another record of its save is damaged, so it is not put in "
                                               "place")
                      : setAsideOrRefuse(temporaryFileOf(kAll[record]), "damaged", flaw);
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

// A mended record holds a guess where a value was found that the game never writes; the last good pair
// may hold the only value of it that the game wrote. The next clean start replaces that copy, so its bytes
// are kept in a file of their own now, or the start is refused. False when it is.
bool keepCopyOfLastGood(Survey& survey, const std::string& mended) {
    if (!lastGood(survey)) return true;
    const std::string why = eng::format(
        "it holds the pair from before %s, which the next start that finds the records sound "
        "replaces",
        mended.c_str());
    return keptOrRefuse(
        RecordPair::kLastGoodFile, why,
        eng::files::keepCopy(RecordPair::kLastGoodFile, survey.lastGood.bytes, "replaced", why));
}

}  // namespace

RecordState RecordPair::Start::stateOf(std::string_view name) const {
    for (std::size_t record = 0; record < kRecords; ++record) {
        if (name == kAll[record].name) return refused.empty() ? found[record] : RecordState::Unreadable;
    }
    return RecordState::Missing;
}

RecordPair::Start RecordPair::load() {
    g_start = {};
    g_bChanged = false;
    Survey survey = surveyFolder();
    if (!g_start.refused.empty() || !setAsideUnlisted(survey)) return g_start;
    const bool abandoned = abandonsDueSave(survey);
    if (!abandoned) {
        RecordStore::Finishing finishing;
        const bool finished = RecordStore::finishInterruptedSave(survey.list, &finishing);
        if (survey.list.state != eng::files::SavedFile::State::Missing) g_bChanged = true;
        // What the start put in place is what it read of the temporary file.
        for (std::size_t record = 0; record < kRecords; ++record) {
            if (std::ranges::find(finishing.placed, kAll[record].name) != finishing.placed.end())
                survey.records[record] = std::move(survey.due[record]);
        }
        if (!finished) {
            if (!finishing.unreadable.empty())
                refuse(eng::files::writableFolder() + RecordStore::kCommitList, finishing.unreadable);
            if (g_start.refused.empty()) loadUnfinished(survey, finishing.stillDue);
            return g_start;
        }
    }
    PerRecord<Found> found = foundIn(survey.records);
    for (Found& record : found) record.stale = survey.stale;
    for (std::size_t record = 0; record < kRecords; ++record) g_start.found[record] = found[record].state();
    // The copy is for records that cannot be loaded at all, or that may not belong together, and maybe for
    // one that is missing; a mended record is played mended.
    const bool needsCopy =
        std::ranges::any_of(found, [](const Found& record) { return record.damaged() || !record.belongs(); });
    const bool mayNeedCopy =
        needsCopy || std::ranges::any_of(found, [](const Found& record) { return record.missing(); });
    if (mayNeedCopy && refuseWithoutCopy(survey)) return g_start;
    // What is not sound, damaged or mended, is kept as it was found before anything is written in its place.
    // A mended record stays at its name too, until a save in the game's own form replaces it: a save that
    // fails then leaves it to the next start, which would otherwise find the name empty and take the copy.
    for (const Found& record : found) {
        const std::string file = RecordStore::fileOf(record.kind.name);
        const std::string& flaw = record.check.flaw();
        if (record.mended() &&
            !keptOrRefuse(file, flaw, eng::files::keepCopy(file, *record.bytes, "damaged", flaw)))
            return g_start;
        if (record.damaged() && !setAsideOrRefuse(file, "damaged", flaw)) return g_start;
        if (!record.missing() && !record.sound()) g_start.setAside = true;
        if (!record.belongs()) g_start.setAside = true;
    }
    std::optional<Pair> good = mayNeedCopy ? lastGood(survey) : std::nullopt;
    if (good && !needsCopy && !holdsLost(*good, found)) good.reset();
    if (good) {
        g_start.setAside = true;
        // A sound record of the two may be newer than the copy and not agree with it; it is kept aside. The
        // restore then writes only over names that are empty, or that hold the copy's own bytes.
        for (std::size_t record = 0; record < kRecords; ++record) {
            if (found[record].sound() && *found[record].bytes != good->bytes[record] &&
                !setAsideOrRefuse(RecordStore::fileOf(kAll[record].name), "replaced",
                                  "the last good pair takes its place"))
                return g_start;
        }
    }
    // Only once the records are kept as they must be: until then, the save's damaged temporary file tells
    // the next start what this one found.
    if (abandoned && !settleAbandoned(survey)) return g_start;
    if (good) {
        std::vector<RecordStore::Entry> restored;
        for (std::size_t record = 0; record < kRecords; ++record) {
            if (!good->holds(record)) continue;
            kAll[record].load(good->bytes[record]);
            restored.push_back(RecordStore::entryOf(kAll[record].name, good->bytes[record]));
        }
        RecordStore::saveTogether(restored);
        eng::logError("%s: the records are restored from it", lastGoodPath().c_str());
        g_start.restored = true;
        return g_start;
    }

    for (const Found& record : found) {
        if (record.loadable()) record.kind.load(*record.bytes);
        if (record.mended() && g_start.mended.empty()) {
            g_start.mended = eng::format("%s, %s", RecordStore::fileOf(record.kind.name).c_str(),
                                         record.check.flaw().c_str());
        }
    }
    g_start.partKept = g_start.setAside && std::ranges::any_of(found, &Found::loadable);
    if (!g_start.mended.empty() && !keepCopyOfLastGood(survey, g_start.mended)) return g_start;
    // A record that is not sound at its name is written afresh, in the game's own form: from the mended one,
    // or the fresh state. The second record is written too where one was found, so that no start finds its
    // name empty while the copy holds one.
    if (!std::ranges::all_of(found, &Found::sound))
        records::save(found[kMenus].missing() ? records::Second::AfterTutorial : records::Second::Always);
    if (!g_start.setAside && found[0].sound()) {
        keepLastGood(survey, {.bytes = {*found[0].bytes, found[kMenus].bytes.value_or("")},
                              .hasMenus = found[kMenus].sound()});
    }
    return g_start;
}

RecordPair::Start RecordPair::takeStart() {
    return std::exchange(g_start, {});
}
