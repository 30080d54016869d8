#pragma once

#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "level/MissionManager.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "tests/support/LevelTest.h"

/// A level on a fixture map, with short ways to work the HUD as a player does.
class StageTest : public LevelTest {
protected:
    static constexpr int kMoveFinger = 1;
    static constexpr int kFireFinger = 2;

    void TearDown() override { EXPECT_EQ(eng::missingCount(), 0); }

    static GameWorld& world() { return *GameWorld::shared(); }
    static uiTools& menus() { return *uiTools::getInstance(); }
    static eng::Vec2 onMoveStick(eng::Vec2 offset) { return HudLayer::kMoveStickCentre + offset; }

    /// A fixture map has no opening camera scene, whose end would switch the sticks on.
    void playWithSticks(const FixtureMap& map = FixtureMap()) {
        play(map);
        live::hud().TouchEnable(true);
    }
    /// Adds the opening camera scene that every story map has.
    static FixtureMap& withOpening(FixtureMap& map, const std::string& session = "") {
        return map.add("cameraevent", around(FixtureMap::kHeroStart), {{"linkevent", "opening"}})
            .add("camerachild", {1000, 600, 0, 0},
                 {{"name", "opening"}, {"delaytime", 0.2}, {"sessionid", session}});
    }

    void holdMove(eng::Vec2 offset) { game.down(kMoveFinger, onMoveStick(offset)); }
    void holdFire() { game.down(kFireFinger, HudLayer::kFireStickCentre); }
    /// Walks right on the move stick until `done` holds, and lets go.
    template <class Done>
    [[nodiscard]] bool walkUntil(Done done) {
        holdMove({40, 0});
        const bool reached = runUntil(done, 3);
        game.up(kMoveFinger);
        return reached;
    }
    void tapAnywhere() { game.tap({400, 300}); }

    /// An enemy that has finished entering.
    Enemy* spawn(const std::string& name, eng::Vec2 at) {
        live::enemies().putEnemyToPool(name, 1);
        Enemy* enemy = live::enemies().createAEnemy(0, name, 0, at, 0, 1);
        EXPECT_TRUE(runUntil([enemy] { return !enemy->bCanNotHurt(); }, 5));
        return enemy;
    }
};
