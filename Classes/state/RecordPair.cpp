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
const GameResetStep restart([] { g_start = {}; });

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

std::string lastGoodPath() {
    return eng::files::writableFolder() + RecordPair::kLastGoodFile;
}

// Stops the start: a file that the system cannot read now may be whole, and a later start plays it.
void refuse(const std::string& path, const std::string& problem) {
    if (!g_start.refused.empty()) return;
    g_start.refused = eng::format(
        "%s: %s. The game does not start, and nothing in its save folder is changed: start it again once the "
        "file can be read.",
        path.c_str(), problem.c_str());
    eng::logError("%s: %s; the start is refused", path.c_str(), problem.c_str());
}

// Every file that a start may read, read once before anything in the folder is changed, so that one the
// system cannot read refuses the start with the folder as it was, and none is read again after the start has
// changed something.
struct Survey {
    eng::files::SavedFile list;
    eng::files::SavedFile main, menus;
    eng::files::SavedFile mainDue, menusDue;  // the temporary files, when a list is there
    eng::files::SavedFile lastGood;

    // One of the two records by its name.
    eng::files::SavedFile& record(std::string_view name, bool due) {
        return name == GameRecord::kName ? (due ? mainDue : main) : (due ? menusDue : menus);
    }
};

Survey survey() {
    Survey found;
    const auto look = [](const std::string& path, eng::files::SavedFile file) {
        if (file.state == eng::files::SavedFile::State::Unreadable) refuse(path, file.problem);
        return file;
    };
    found.list = look(eng::files::writableFolder() + RecordStore::kCommitList, RecordStore::readList());
    for (const char* name : {GameRecord::kName, uiRecord::kName}) {
        found.record(name, false) = look(RecordStore::pathOf(name), RecordStore::read(name));
        if (found.list.state == eng::files::SavedFile::State::Read)
            found.record(name, true) = look(RecordStore::pathOf(name) + ".tmp", RecordStore::readDue(name));
    }
    found.lastGood = look(lastGoodPath(), eng::files::readSaved(RecordPair::kLastGoodFile, kMostPairBytes));
    return found;
}

// The copy as the start found it; one that the game could not have written is set aside, once.
const eng::files::SavedFile& settleLastGood(Survey& found) {
    eng::files::SavedFile& file = found.lastGood;
    if (file.state == eng::files::SavedFile::State::Damaged) {
        eng::files::setAside(RecordPair::kLastGoodFile, "damaged", file.problem);
        file = {};
    }
    return file;
}

void keepLastGood(Survey& found, const Pair& pair) {
    const auto bytes = RecordStore::bytesOf([&](FILE* file) { pairLayout(RecordWriter(file), pair); });
    if (!bytes) return;
    // One that could not be read has refused the start already: it may be the only whole pair left.
    const eng::files::SavedFile& kept = settleLastGood(found);
    if (kept.state == eng::files::SavedFile::State::Read && kept.bytes == *bytes) return;
    if (const eng::files::Done written = eng::files::writeAtomically(RecordPair::kLastGoodFile, *bytes);
        !written)
        eng::logError("%s: cannot write: %s; not kept", lastGoodPath().c_str(), written.reason());
}

std::optional<Pair> lastGood(Survey& found) {
    const std::string path = lastGoodPath();
    const eng::files::SavedFile& file = settleLastGood(found);
    if (file.state != eng::files::SavedFile::State::Read) return std::nullopt;
    Pair pair;
    const RecordRead read = readRecord(file.bytes, [&](RecordReader& reader) { pairLayout(reader, pair); });
    // The copy is the game's own and is never read leniently.
    std::string problem = !read.problem.empty() || read.repairs.empty() ? read.problem : read.repairs.front();
    if (problem.empty()) problem = GameRecord::check(pair.main);
    if (problem.empty() && pair.hasMenus) problem = uiRecord::check(pair.menus);
    if (problem.empty()) return pair;
    eng::logError("%s: %s; not used", path.c_str(), problem.c_str());
    return std::nullopt;
}

// One record as a launch finds it, or as the save that is still due leaves it.
struct Found {
    const char* name;
    std::optional<std::string> bytes;
    std::string problem;

    Found(const char* recordName, std::string (*check)(std::string_view), eng::files::SavedFile file)
        : name(recordName) {
        if (file.state == eng::files::SavedFile::State::Read) {
            bytes = std::move(file.bytes);
            problem = check(*bytes);
        } else {
            problem = std::move(file.problem);
        }
    }
    bool sound() const { return bytes && problem.empty(); }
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
    const Found main(GameRecord::kName, &GameRecord::check,
                     found.record(GameRecord::kName, isDue(GameRecord::kName)));
    const Found menus(uiRecord::kName, &uiRecord::check,
                      found.record(uiRecord::kName, isDue(uiRecord::kName)));
    if (!main.sound() || !(menus.sound() || menus.missing())) {
        if (const std::optional<Pair> good = lastGood(found)) return loadPair(*good);
    }
    if (main.sound()) GameRecord::load(*main.bytes);
    if (menus.sound()) uiRecord::load(*menus.bytes);
}

}  // namespace

RecordPair::Start RecordPair::load() {
    g_start = {};
    Survey found = survey();
    if (!g_start.refused.empty()) return g_start;
    RecordStore::Finishing finishing;
    const bool finished = RecordStore::finishInterruptedSave(found.list, &finishing);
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
    const Found main(GameRecord::kName, &GameRecord::check, std::move(found.main));
    const Found menus(uiRecord::kName, &uiRecord::check, std::move(found.menus));
    for (const Found* record : {&main, &menus}) {
        if (record->problem.empty()) continue;
        RecordStore::setAside(record->name, "damaged", record->problem);
        g_start.setAside = true;
    }
    std::optional<Pair> good =
        g_start.setAside || main.missing() || menus.missing() ? lastGood(found) : std::nullopt;
    if (good && !g_start.setAside && !holdsLost(*good, main, menus)) good.reset();
    if (good) {
        g_start.setAside = true;
        // The sound record of the two may be newer than the copy and not agree with it; it is kept aside.
        for (const auto& [record, copy] : {std::pair(&main, std::string_view(good->main)),
                                           std::pair(&menus, std::string_view(good->menus))}) {
            if (record->sound() && *record->bytes != copy)
                RecordStore::setAside(record->name, "replaced", "the last good pair takes its place");
        }
        std::vector<RecordStore::Entry> restored{RecordStore::entryOf(GameRecord::kName, good->main)};
        if (good->hasMenus) restored.push_back(RecordStore::entryOf(uiRecord::kName, good->menus));
        loadPair(*good);
        RecordStore::saveTogether(restored);
        eng::logError("%s: the records are restored from it", lastGoodPath().c_str());
        g_start.restored = true;
        return g_start;
    }

    if (main.sound()) GameRecord::load(*main.bytes);
    if (menus.sound()) uiRecord::load(*menus.bytes);
    if (!main.sound() || !menus.sound()) records::save();
    if (!g_start.setAside && main.sound())
        keepLastGood(found,
                     {.main = *main.bytes, .hasMenus = menus.sound(), .menus = menus.bytes.value_or("")});
    return g_start;
}

RecordPair::Start RecordPair::takeStart() {
    return std::exchange(g_start, {});
}
