#pragma once

#include "stage/StageScene.h"
#include "state/GameRecord.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "tests/support/HomeTest.h"
#include "ui/armoury/Arsenal.h"
#include "ui/common/uiDialogLayer.h"

/// The home menus, with short ways through the armoury.
class ArmouryTest : public HomeTest {
protected:
    static constexpr int kSlideFrames = 50;

    void openWeapons(int weapon) {
        goHome();
        uiHomeScene::showWeapons(weapon);
        game.step(kSlideFrames);
    }
    void openEquipment() {
        goHome();
        press("Button_home4");
    }
    /// Taps where a node stands: for buttons that share their name, and the nodes that hold them.
    void tapOn(const eng::Node* node) {
        ASSERT_TRUE(node && node->isShown());
        game.tap(node->toWorld(node->size().center()));
        game.step(30);
    }
    void pressAction(std::string_view holder) { tapOn(game.findShown(holder)); }
    void confirm() { press("Button_queding0"); }
    void dismiss() { press("Button_quxiao0"); }
    bool says(DialogTextID text) const { return sees("wenzi" + std::to_string(toInt(text))); }

    /// Gives exactly what the weapon's next step takes.
    void holdStepOf(int weapon) {
        const WeaponInfo step = arsenal::stepRow(weapon);
        world.setCoinsValue(step.m_nPriceCoins);
        world.setZuanValue(step.m_nPriceZuanshi);
        for (const auto& need : arsenal::materialsOf(step)) world.m_nStufNum[need.id] = need.needed;
    }
    bool holdsNothing() const {
        return world.getCoinsValue() == 0 && world.getZuanValue() == 0 &&
               std::ranges::count(world.m_nStufNum, 0) == kStufCount;
    }
    /// Forgets the progress and reads both records, as a start after a crash would.
    void reloadRecords() {
        static_cast<GameProgress&>(world) = {};
        menus.initWuqiInfo();
        uiData::loadWeaponLockInfo();
        GameRecord::readRMS();
        uiRecord::readRMS();
    }
    [[nodiscard]] bool stepIntoLevel() {
        return stepUntil([] { return StageScene::stageScene && StageScene::stageScene->isRunning(); });
    }
};
