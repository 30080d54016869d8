#pragma once

#include <algorithm>

#include "scene/Director.h"
#include "scene/Label.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "tests/support/GameTest.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

/// The game on the home map, with the tutorial behind the player.
class HomeTest : public GameTest {
protected:
    static constexpr int kEntranceFrames = 75;  // until the map takes touches

    /// As if the first `count` story levels had been won, and the modes that they open announced.
    void clearLevels(int count) {
        for (int level = 0; level < count; ++level) {
            world.m_nLevelWinGrade[level] = level % 5 + 1;
            menus.m_nDoufuUnlock[level] = 1;
        }
        const int open = std::min(count + 1, kStoryLevelCount);
        std::fill_n(menus.m_nLevelUnlock, open, 1);
        std::fill_n(menus.m_nLevelUnlockShown, open, 1);
        menus.m_nCurLevelIndex = open - 1;
        menus.m_nFeatureShown[Feature::kAwardMode] = open >= 3;
        menus.m_nFeatureShown[Feature::kDoufuMode] = open >= 4;
        menus.m_nFeatureShown[Feature::kEndlessMode] = open >= 5;
    }
    void goHome(int teachStep = TeachStep::kDone, int frames = kEntranceFrames) {
        world.m_nTeachingStep = teachStep;
        ASSERT_TRUE(game.enterHome());
        game.step(frames);
    }

    /// Taps a widget that must be on show, and lets what it opens settle.
    void press(std::string_view name) {
        ASSERT_TRUE(game.press(name)) << name;
        game.step(20);
    }
    bool sees(std::string_view name) const { return game.findShown(name) != nullptr; }
    std::string textOf(std::string_view name) const {
        const auto* label = dynamic_cast<eng::TextNode*>(game.findShown(name));
        return label ? label->text() : "(not shown)";
    }
    int timesCalled(const std::string& hostCall) const {
        return static_cast<int>(std::ranges::count(game.hostCalls(), hostCall));
    }
    static uiHome* map() { return uiHomeScene::layerhome; }

    void TearDown() override { EXPECT_EQ(eng::missingCount(), 0); }

    GameWorld& world = *GameWorld::shared();
    uiTools& menus = *uiTools::getInstance();
};
