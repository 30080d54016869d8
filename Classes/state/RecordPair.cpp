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

// The copy as the folder holds it; one that the game could not have written is set aside.
eng::files::SavedFile readLastGood() {
    eng::files::SavedFile file = eng::files::readSaved(RecordPair::kLastGoodFile, kMostPairBytes);
    if (file.state == eng::files::SavedFile::State::Damaged)
        eng::files::setAside(RecordPair::kLastGoodFile, "damaged", file.problem);
    return file;
}

// Every file that a start may read, read once before anything in the folder is changed, so that one the
// system cannot read refuses the start with the folder as it was.
void refuseUnreadable() {
    const auto look = [](const std::string& path, const eng::files::SavedFile& file) {
        if (file.state == eng::files::SavedFile::State::Unreadable) refuse(path, file.problem);
    };
    const eng::files::SavedFile list = RecordStore::readList();
    look(eng::files::writableFolder() + RecordStore::kCommitList, list);
    for (const char* name : {GameRecord::kName, uiRecord::kName}) {
        look(RecordStore::pathOf(name), RecordStore::read(name));
        if (list.state == eng::files::SavedFile::State::Read)
            look(RecordStore::pathOf(name) + ".tmp", RecordStore::readDue(name));
    }
    look(lastGoodPath(), eng::files::readSaved(RecordPair::kLastGoodFile, kMostPairBytes));
}

void keepLastGood(const Pair& pair) {
    const auto bytes = RecordStore::bytesOf([&](FILE* file) { pairLayout(RecordWriter(file), pair); });
    if (!bytes) return;
    const eng::files::SavedFile kept = readLastGood();
    // One that cannot be read now may be the only whole pair left; it is not written over unseen.
    if (kept.state == eng::files::SavedFile::State::Read && kept.bytes == *bytes) return;
    if (kept.state == eng::files::SavedFile::State::Unreadable) {
        eng::logError("%s: %s; not kept", lastGoodPath().c_str(), kept.problem.c_str());
        return;
    }
    if (const eng::files::Done written = eng::files::writeAtomically(RecordPair::kLastGoodFile, *bytes);
        !written)
        eng::logError("%s: cannot write: %s; not kept", lastGoodPath().c_str(), written.reason());
}

std::optional<Pair> lastGood() {
    const std::string path = lastGoodPath();
    const eng::files::SavedFile file = readLastGood();
    if (file.state == eng::files::SavedFile::State::Unreadable) refuse(path, file.problem);
    if (file.state != eng::files::SavedFile::State::Read) return std::nullopt;
    Pair pair;
    const RecordRead found = readRecord(file.bytes, [&](RecordReader& reader) { pairLayout(reader, pair); });
    // The copy is the game's own and is never read leniently.
    std::string problem =
        !found.problem.empty() || found.repairs.empty() ? found.problem : found.repairs.front();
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

    Found(const char* recordName, std::string (*check)(std::string_view), bool due = false)
        : name(recordName) {
        eng::files::SavedFile file = due ? RecordStore::readDue(name) : RecordStore::read(name);
        if (file.state == eng::files::SavedFile::State::Unreadable) {
            refuse(RecordStore::pathOf(name) + (due ? ".tmp" : ""), file.problem);
        } else if (file.state == eng::files::SavedFile::State::Read) {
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
void loadUnfinished(const std::vector<std::string>& stillDue) {
    const auto isDue = [&](const char* name) { return std::ranges::find(stillDue, name) != stillDue.end(); };
    const Found main(GameRecord::kName, &GameRecord::check, isDue(GameRecord::kName));
    const Found menus(uiRecord::kName, &uiRecord::check, isDue(uiRecord::kName));
    if (!g_start.refused.empty()) return;
    if (!main.sound() || !(menus.sound() || menus.missing())) {
        const std::optional<Pair> good = lastGood();
        if (!g_start.refused.empty()) return;
        if (good) return loadPair(*good);
    }
    if (main.sound()) GameRecord::load(*main.bytes);
    if (menus.sound()) uiRecord::load(*menus.bytes);
}

}  // namespace

RecordPair::Start RecordPair::load() {
    g_start = {};
    refuseUnreadable();
    if (!g_start.refused.empty()) return g_start;
    if (RecordStore::Unfinished left; !RecordStore::finishInterruptedSave(&left)) {
        if (!left.unreadable.empty())
            refuse(eng::files::writableFolder() + RecordStore::kCommitList, left.unreadable);
        if (g_start.refused.empty()) loadUnfinished(left.stillDue);
        return g_start;
    }
    const Found main(GameRecord::kName, &GameRecord::check);
    const Found menus(uiRecord::kName, &uiRecord::check);
    if (!g_start.refused.empty()) return g_start;
    for (const Found* record : {&main, &menus}) {
        if (record->problem.empty()) continue;
        RecordStore::setAside(record->name, "damaged", record->problem);
        g_start.setAside = true;
    }
    std::optional<Pair> good =
        g_start.setAside || main.missing() || menus.missing() ? lastGood() : std::nullopt;
    if (!g_start.refused.empty()) return g_start;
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
        keepLastGood({.main = *main.bytes, .hasMenus = menus.sound(), .menus = menus.bytes.value_or("")});
    return g_start;
}

RecordPair::Start RecordPair::takeStart() {
    return std::exchange(g_start, {});
}
