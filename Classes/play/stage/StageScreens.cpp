/*
 * Pairs each screen's name with what it lies over and a function that opens it, and hands out the
 * table through stageScreens(). The loading screen is added to the scene passed in, while the
 * entries that open something over the level ignore that scene and reach the stage or HUD through
 * live::.
 */
#include "stage/StageScreens.h"

#include "actions/Actions.h"
#include "extension/utils/Depth.h"
#include "ingame/uiLodingLaye.h"
#include "level/LiveLevel.h"
#include "scene/SpriteFrame.h"
#include "stage/HelpShieldLayer.h"
#include "stage/HudLayer.h"
#include "stage/StoryDialogue.h"

namespace {

using Over = ScreenEntry::Over;

void openShield(eng::Node&) {
    const auto shield = HelpShieldLayer::create();
    shield->initLayer(live::hud().childByName("reload"), eng::frames::picture("zi_tishsai04.png"),
                      {600, 120});
    live::hud().addChild(shield, depth::kOverlay);
    shield->addDarkness({150, 150}, {});
    // No lesson is running that would take it away.
    shield->runAction(eng::act::sequence(eng::act::delay(10), eng::act::removeSelf()));
}

constexpr ScreenEntry kScreens[] = {
    {"uiLodingLaye", Over::Nothing, [](eng::Node& scene) { scene.addChild(uiLodingLaye::create()); }},
    // These two are the level itself.
    {"StageScene", Over::Level, [](eng::Node&) {}},
    {"HudLayer", Over::Level, [](eng::Node&) {}},
    {"GamingDialogLayer", Over::Level,
     [](eng::Node&) { live::stage().showTextDialog(story::kStoryBossDialogue, true); }},
    {"HelpShieldLayer", Over::Level, openShield},
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const ScreenEntry> stageScreens() {
    return kScreens;
}
