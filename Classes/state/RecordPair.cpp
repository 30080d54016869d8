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
const GameResetStep restart = GameResetStep::restoring(g_start);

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

// The copy's bytes, when it is a file that the game could have written.
std::optional<std::string> readLastGood() {
    eng::files::SavedFile file = eng::files::readSaved(lastGoodPath(), kMostPairBytes);
    if (file.state == eng::files::SavedFile::State::Refused)
        eng::files::setAside(lastGoodPath(), "damaged", file.problem);
    if (file.state != eng::files::SavedFile::State::Read) return std::nullopt;
    return std::move(file.bytes);
}

void keepLastGood(const Pair& pair) {
    const auto bytes = RecordStore::bytesOf([&](FILE* file) { pairLayout(RecordWriter(file), pair); });
    if (!bytes || readLastGood() == *bytes) return;
    if (!eng::files::writeAtomically(lastGoodPath(), *bytes))
        eng::logError("%s: not kept", lastGoodPath().c_str());
}

std::optional<Pair> lastGood() {
    const std::string path = lastGoodPath();
    const auto bytes = readLastGood();
    if (!bytes) return std::nullopt;
    Pair pair;
    const RecordRead found = readRecord(*bytes, [&](RecordReader& reader) { pairLayout(reader, pair); });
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
void loadUnfinished(const std::vector<std::string>& stillDue) {
    const auto isDue = [&](const char* name) { return std::ranges::find(stillDue, name) != stillDue.end(); };
    const Found main(GameRecord::kName, &GameRecord::check, isDue(GameRecord::kName));
    const Found menus(uiRecord::kName, &uiRecord::check, isDue(uiRecord::kName));
    if (!main.sound() || !(menus.sound() || menus.missing())) {
        if (const std::optional<Pair> good = lastGood()) return loadPair(*good);
    }
    if (main.sound()) GameRecord::load(*main.bytes);
    if (menus.sound()) uiRecord::load(*menus.bytes);
}

}  // namespace

RecordPair::Start RecordPair::load() {
    g_start = {};
    if (std::vector<std::string> stillDue; !RecordStore::finishInterruptedSave(&stillDue)) {
        loadUnfinished(stillDue);
        return g_start;
    }
    const Found main(GameRecord::kName, &GameRecord::check);
    const Found menus(uiRecord::kName, &uiRecord::check);
    for (const Found* record : {&main, &menus}) {
        if (record->problem.empty()) continue;
        RecordStore::setAside(record->name, "damaged", record->problem);
        g_start.setAside = true;
    }
    std::optional<Pair> good =
        g_start.setAside || main.missing() || menus.missing() ? lastGood() : std::nullopt;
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
