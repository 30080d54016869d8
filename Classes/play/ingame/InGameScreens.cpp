/*
 * Maps screen names to functions that open them, each marked with what it opens over. The Level
 * entries act on the running stage or HUD, so a level must be live, while the sweep hangs on the
 * home layer. Callers get a view of a constant table, valid for the whole run.
 */
#include "ingame/InGameScreens.h"

#include <algorithm>

#include "ingame/uiFailLaye.h"
#include "ingame/uiLoadingToWin.h"
#include "level/LiveLevel.h"
#include "stage/HudLayer.h"
#include "stage/StageTags.h"
#include "state/uiTools.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

using enum ScreenEntry::Over;

void openFailScreen(eng::Node&) {
    live::stage().pauseLevel();
    live::hud().addChild(uiFailLaye::create(), kDepthRevive);
}

void openSweep(eng::Node&) {
    // The sweep takes a ticket at its end, so a count of 0 becomes 1 and 3 stays 3.
    int& tickets = uiTools::getInstance()->m_nSaodangquan;
    tickets = std::max(tickets, 1);
    uiHomeScene::layerhome->addChild(uiLoadingToWin::create(), uiLoadingToWin::kDepth);
}

constexpr ScreenEntry kScreens[] = {
    {"uiWinLaye", Level, [](eng::Node&) { live::hud().showGamewinDialog(); }},
    {"uiLoadingToWin", Home, openSweep},
    {"uiFailLaye", Level, openFailScreen},
    {"uiFuhuoLaye", Level, [](eng::Node&) { live::stage().do_GameFailed(); }},
    {"uiGameTipLayer", Level, [](eng::Node&) { live::hud().showJinBeiTip(); }},
    {"uiPauseLayer", Level, [](eng::Node&) { live::hud().onPauseGamePressed(); }},
};

}  // namespace

std::span<const ScreenEntry> inGameScreens() {
    return kScreens;
}
