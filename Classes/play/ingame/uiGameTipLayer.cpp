/*
 * Builds the gold cup popup and paces it by events of its animations. A found cup plays its first
 * animation until an "over" event, which stamps it and starts a second one; a missed cup is
 * stamped at once. Both kinds of event arrive in onFrameEvent, where "yinzhang_over" slides in the
 * buttons that were waiting off to the right. Restart replays the stored level, and continue goes
 * to the menus.
 */
#include "ingame/uiGameTipLayer.h"

#include "actions/Actions.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/MusicHelper.h"
#include "ingame/LevelExit.h"
#include "stage/Placement.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "widgets/Button.h"
#include "widgets/SceneFile.h"

namespace {

namespace act = eng::act;

constexpr int kShadeOpacity = 180;
constexpr eng::Vec2 kCupPlace{400, 288};
constexpr eng::Vec2 kStampPlace{365, 336};
constexpr const char* kMissedStamp = "animation/yihuode.csb";
constexpr const char* kFoundStamp = "animation/weihuode.csb";
constexpr int kLastStampFrame = 40;
constexpr DigitAtlas kCupDigits{"uiButtonInGame/jinbeitip_num.png", 19, 26};

constexpr float kButtonWaitingX = 1007;
constexpr float kContinueY = 36;
constexpr float kRestartY = 83;
constexpr int kButtonDepth = 100;
constexpr float kPressedScale = 1.3f;
constexpr float kRestartDelay = 0.2f;

// Moves relative to where the button stands, from x 1007 to 707, so running it twice on one button
// would carry it 300 further.
eng::ActionPtr slideIn() {
    return act::ease(eng::Ease::BounceOut, act::moveBy(0.5f, {-300, 0}));
}

}  // namespace

bool uiGameTipLayer::init(bool found) {
    setTouchEnabled(true);
    menu::addShade(this, kShadeOpacity);
    if (found) {
        m_pCupTimeline = addAnimation("animation/dajinbei.csb", kCupPlace);
        m_pCupTimeline->playAnimation("animation0", true);
    } else {
        place::sprite(this, "uiButtonInGame/weihuode.png", kCupPlace);
        stamp(kMissedStamp);
        m_pRestart = addButton("restart", "uiButtonInGame/uirestart.png", kRestartY,
                               &uiGameTipLayer::onRestartPressed);
    }
    addCupCount();
    m_pContinue =
        addButton("continue", "uiButtonInGame/uicontinue.png", kContinueY, &uiGameTipLayer::onLeavePressed);
    m_pContinue->setDisabledPicture("uiButtonInGame/uuicontinue.png");
    return true;
}

void uiGameTipLayer::onEnter() {
    MusicHelper::shared()->playEffect("raw/victor.mp3");
    MusicHelper::shared()->stopMusic(false);
}

eng::RefPtr<eng::Timeline> uiGameTipLayer::addAnimation(const char* sceneFile, eng::Vec2 position) {
    eng::Node* node = add(eng::loadScene(sceneFile));
    node->setPosition(position);
    const auto timeline = eng::Timeline::load(sceneFile);
    // The handler keeps a bare this, so the timeline must not send events once the layer is gone.
    timeline->setEventHandler([this](const eng::FrameEvent& event) { onFrameEvent(event); });
    node->runAction(timeline);
    return timeline;
}

void uiGameTipLayer::stamp(const char* sceneFile) {
    addAnimation(sceneFile, kStampPlace)->play(0, kLastStampFrame, false);
}

void uiGameTipLayer::addCupCount() {
    place::sprite(this, "uiButtonInGame/jinbeitip_1.png", {282, 207}, 0, {0, 0});
    place::number(this, kCupDigits, {403, 221})->setValue(GameWorld::shared()->m_nJinBeiNum, true);
    place::sprite(this, "uiButtonInGame/jinbeitip_2.png", {220, 168}, 0, {0, 0});
    const bool ownsGatling = uiData::weanponIsBuy(toInt(GunType::Gatling));
    place::sprite(
        this, ownsGatling ? "uiButtonInGame/jinbeitip_zuanshi.png" : "uiButtonInGame/jinbeitip_jiatelin.png",
        {529, 180}, 0, {0, 0.5f});
}

eng::Button* uiGameTipLayer::addButton(const char* name, const char* picture, float y,
                                       ButtonHandler handler) {
    eng::Button* button = add(eng::Button::create(picture), kButtonDepth);
    button->setName(name);
    button->setPressedScale(kPressedScale);
    button->setPosition(kButtonWaitingX, y);
    // The member pointer lets both buttons share this setup while each keeps its own action.
    button->setTouchHandler(
        [this, handler](eng::Widget* sender, eng::TouchPhase phase) { (this->*handler)(sender, phase); });
    return button;
}

void uiGameTipLayer::onFrameEvent(const eng::FrameEvent& event) {
    if (event.name == "yinzhang_over") {  // yinzhang: stamp
        // Continue is used unchecked, since init adds it on both paths; the event must therefore
        // come after init.
        m_pContinue->runAction(slideIn());
        // Restart waits 0.2 seconds and slides for 0.5, so it settles 0.7 seconds after the event.
        if (m_pRestart) m_pRestart->runAction(act::sequence(act::delay(kRestartDelay), slideIn()));
    } else if (event.name == "over" && m_pCupTimeline) {
        // Every "over" adds one more stamp, so the animation started here must not raise that
        // event itself.
        stamp(kFoundStamp);
        m_pCupTimeline->playAnimation("animation1", true);
    }
}

// setLevelIndex must have been called first, or the index is still 0 and that level is played.
void uiGameTipLayer::onRestartPressed(eng::Widget*, eng::TouchPhase phase) {
    if (phase != eng::TouchPhase::Ended) return;
    // The win has moved the selection on.
    uiTools::getInstance()->m_nCurLevelIndex = m_nLevelIndex;
    level_exit::replay();
}

void uiGameTipLayer::onLeavePressed(eng::Widget*, eng::TouchPhase phase) {
    if (phase == eng::TouchPhase::Ended) level_exit::toMenus();
}

// Does nothing until a callback is bound. The callback gets a null node, so it must not rely on
// one.
void uiGameTipLayer::closeCallBack() {
    if (m_onClose) m_onClose(nullptr);
}
