/*
 * Builds the pause popup, saving the records before anything is shown, and ends it in one of two
 * ways. Going back resumes the stage, then the sound effects, then runs the bound callback;
 * leaving stops the effects and hands over to the menus. Both act only on a completed click.
 */
#include "ingame/uiPauseLayer.h"

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "ingame/LevelExit.h"
#include "level/LiveLevel.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "ui/common/MenuKit.h"

bool uiPauseLayer::init() {
    records::save();
    if (!initOptions("Scene_Youxizanting2.csb")) return false;
    m_view.bind(kCloseButton, this, &uiPauseLayer::menuBackCallback);
    m_view.bind(kLeaveButton, this, &uiPauseLayer::menuCloseCallback);
    menu::showFullAd("pause");
    return true;
}

void uiPauseLayer::menuBackCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    live::stage().resumeLevel();
    eng::audio::resumeAllEffects();
    if (m_onClose) m_onClose();
    removeFromParent();
}

void uiPauseLayer::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // Left paused, the level's sounds would go on when some later pause ends.
    eng::audio::stopAllEffects();
    GameWorld::shared()->abandonLevelTutorial();
    level_exit::toMenus();
    removeFromParent();
}

void uiPauseLayer::uiEefect() {
    constexpr eng::Vec2 kDrop{0, 300};
    // The resting place has to be read before the layer is moved. A layer resting at y 0 starts at
    // y 300 and falls back within one second.
    const eng::Vec2 rest = position();
    setPosition(rest + kDrop);
    runAction(eng::act::ease(eng::Ease::BounceOut, eng::act::moveTo(1, rest)));
}
