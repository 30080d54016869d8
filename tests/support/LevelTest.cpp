/*
 * Writes a fixture map where the game looks for its levels, enters it, and acts on the running
 * level. play() goes through install(), so the files are in place before the level loads.
 */
#include "tests/support/LevelTest.h"

#include <filesystem>

#include "combat/Enemy.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "core/Files.h"

namespace {
constexpr const char* kFirstLevel = "map/1_1f.tmx";
constexpr float kHeroDodgePercent = 5;
}  // namespace

// The fixture's folder becomes the resource root, and the real resources are searched behind it.
std::string LevelTest::install(const FixtureMap& map) {
    if (m_overlay.empty()) {
        // Looked up before the root moves to the fixture's folder. A later call skips this block
        // and only writes the maps again.
        const std::string resources(eng::files::folderOf(eng::files::resolve("json_weapon.json")));
        m_overlay = eng::files::writableFolder() + "fixture/";
        std::filesystem::create_directories(m_overlay + "map");
        eng::files::setResourceRoot(m_overlay);
        eng::files::addSearchPath(resources);
        eng::files::addSearchPath(resources + "animation");
    }
    for (const char* level : {kFirstLevel, "map/endless.tmx"}) {
        ENG_REQUIRE(bool(eng::files::writeAtomically(m_overlay + level, map.tmx())),
                    "cannot write the fixture map");
    }
    return kFirstLevel;
}

void LevelTest::play(const FixtureMap& map, shortcuts::Mode mode) {
    install(map);
    shortcuts::skipTutorial();
    ENG_REQUIRE(game.enterLevel(mode), "the fixture map did not load");
    // Comes after enterLevel, because it changes the hero of the level just entered.
    live::hero().setDoge(-kHeroDodgePercent);
}

void LevelTest::standAt(eng::Vec2 point) {
    live::hero().setPosition(point);
    step();
}

void LevelTest::killEnemies() {
    // A copy, so a kill that changes the manager's list cannot disturb this loop.
    const auto enemies = live::enemies().getm_pEnemys();
    for (const auto& enemy : enemies) {
        if (!enemy->bCanNotHurt()) enemy->kill();
    }
}
