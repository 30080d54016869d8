#pragma once

#include "combat/Hero.h"
#include "level/LiveLevel.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "tests/support/HomeTest.h"

/// The shipped levels, ended on the spot to get at the popups around them.
class PopupTest : public HomeTest {
protected:
    using Mode = shortcuts::Mode;

    void play(Mode mode, int index = 0) { ASSERT_TRUE(game.enterLevel(mode, index)); }
    void win() {
        live::hud().showGamewinDialog();
        game.step(30);
    }
    void fall() {
        live::hero().setm_fHP(0);
        live::stage().do_GameFailed();
        game.step(20);
    }
    /// Waits for the loading screen to lead to that screen.
    [[nodiscard]] bool arrivesAt(std::string_view screen) {
        return stepUntilShown("uiLodingLaye") &&
               stepUntil([&] { return game.shows(screen) && !eng::Director::get().isChangingScene(); });
    }

    int coins() const { return world.getCoinsValue(); }
    int diamonds() const { return world.getZuanValue(); }
    int achieved(CHENGJIUTASK task) const { return menus.getChengjiuTaskNum(task); }
};
