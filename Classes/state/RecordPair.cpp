#include "state/RecordPair.h"

#include <unistd.h>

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

std::string lastGoodPath() {
    return eng::files::writableFolder() + RecordPair::kLastGoodFile;
}

void keepLastGood(const Pair& pair) {
    const auto bytes = RecordStore::bytesOf([&](FILE* file) { pairLayout(RecordWriter(file), pair); });
    if (!bytes || RecordStore::readFile(lastGoodPath()) == *bytes) return;
    if (!eng::files::writeAtomically(lastGoodPath(), *bytes))
        eng::logError("%s: not kept", lastGoodPath().c_str());
}

std::optional<Pair> lastGood() {
    const std::string path = lastGoodPath();
    const auto bytes = RecordStore::readFile(path);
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

// One record as a launch finds it.
struct Found {
    const char* name;
    std::optional<std::string> bytes;
    std::string problem;

    Found(const char* recordName, std::string (*check)(std::string_view)) : name(recordName) {
        bytes = RecordStore::read(name);
        if (bytes) {
            problem = check(*bytes);
        } else if (access(RecordStore::pathOf(name).c_str(), F_OK) == 0) {
            problem = "it cannot be read";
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

}  // namespace

RecordPair::Start RecordPair::load() {
    RecordStore::finishInterruptedSave();
    const Found main(GameRecord::kName, &GameRecord::check);
    const Found menus(uiRecord::kName, &uiRecord::check);
    g_start = {};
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
        GameRecord::load(good->main);
        if (good->hasMenus) {
            uiRecord::load(good->menus);
            restored.push_back(RecordStore::entryOf(uiRecord::kName, good->menus));
        }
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
