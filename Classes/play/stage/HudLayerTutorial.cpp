// The first level's lessons, the low-health pointer and the prompts of the stage's teaching states.
#include "actions/Actions.h"
#include "combat/EnemyManager.h"
#include "combat/SkillButton.h"
#include "core/Log.h"
#include "extension/utils/Depth.h"
#include "level/GameEventManager.h"
#include "level/QTMXTiledMap.h"
#include "level/door.h"
#include "stage/GamingDialogLayer.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "stage/StoryDialogue.h"
#include "state/GameWorld.h"
#include "ui/common/uiTeachLayer.h"

namespace act = eng::act;

namespace {

/// Pays for the first use of the blast.
constexpr int kSkillLessonDiamonds = 20;

// Lets showTouchMe find a blink that is already running and stopShowTouchMe end it.
constexpr int kTagPointerBlink = 990;
constexpr int kPointerBlinks = 7;
constexpr eng::Vec2 kPointerOffset{-50, 55};

// A point on the map, not on the screen. The arrow's two end points in
// onExitDialogHandler_ShowMOFENG1 are written out in full, 80 and 60 above this y, and must be
// moved along with it.
constexpr eng::Vec2 kMoveLessonTarget{1080, 455};
constexpr eng::Vec2 kBombLessonCentre{685, 518};
constexpr float kBombLessonRadius = 120;

// Hands out a reference, so raising it changes the step kept in GameWorld, the same one that
// takeFireStick reads and advances.
int& lesson() {
    return GameWorld::shared()->m_nTeachingStep;
}

// Sets the zombies on a circle, 45 degrees apart by tag. The first stands at (805, 518), straight
// to the right of the centre, and the third at a right angle to it, at (685, 638).
void placeBombLessonZombies(StageScene& stage) {
    for (int tag = kTagFirstBombZombie; tag <= kTagLastBombZombie; ++tag) {
        const auto zombie = Enemy::create(EnemyType::Boy, 0);
        zombie->rebirth(0, "boy_0", 1);
        zombie->setTag(tag);
        const eng::Vec2 outward = eng::Vec2::fromAngle((tag - kTagFirstBombZombie) * eng::kPi / 4);
        stage.getm_pEnemyManager()->putIntoPlay(zombie, kBombLessonCentre + outward * kBombLessonRadius);
    }
}

}  // namespace

// Freezes the whole level, then wakes the HUD alone, so that the tip can run while the stage stays
// paused. The HUD's tree holds the tip, and the caller must bind what resumes the level when it
// closes.
uiTeachLayer* HudLayer::showTip(const char* picture, eng::Vec2 target, eng::Vec2 figure, bool flipped) {
    pauseLevel();
    onResume();
    auto* tip = add(uiTeachLayer::create(picture, target, figure, flipped), kDepthTip);
    tip->setOutInBegan(true);
    return tip;
}

// The touch that dismisses the tip goes on to take the stick.
void HudLayer::showStickTip(const char* picture, eng::Vec2 target, eng::Vec2 figure, bool flipped) {
    uiTeachLayer* tip = showTip(picture, target, figure, flipped);
    // While this is set, acceptsSticks lets the sticks work on a paused stage. It is cleared as
    // the tip starts to close, before the level resumes, so that it never points at a tip that is
    // gone.
    m_pStickTip = tip;
    tip->bindStartCloseCallback([this] {
        m_pStickTip = nullptr;
        onShopCloseCallBack();
    });
}

// Runs at the end of taskShow's glide. Touches are turned on before the lesson is checked, so
// levels without a lesson get them too.
void HudLayer::taskShowCallBack() {
    TouchEnable(true);
    if (lesson() != TeachStep::kMove) return;

    const auto& targets = stage().getm_pEventManger()->getm_vMoveTarget();
    // Without a target the step stays at kMove and no tip pauses the level, so play goes on.
    if (targets.empty()) {
        eng::logError("the move lesson is skipped: the map has no \"teachmovetarget\"");
        return;
    }
    place::loop(stage().getm_pQTMXTiledMap(), "animation/jxgquan.csb", targets.front().center(),
                depth::kFloor)
        ->setTag(kTagMoveTargetRing);
    showStickTip("teach_4.png", {78, 93}, {400, 200}, true);
}

// Acts only at kFire and does not advance the step itself; the first accepted touch on the fire
// stick does.
void HudLayer::showTeachFire() {
    if (lesson() != TeachStep::kFire) return;
    stage().getm_pQTMXTiledMap()->removeChildByTag(kTagMoveTargetRing);
    showStickTip("teach_5.png", {722, 90}, {330, 200}, false);
}

void HudLayer::showGateTeach() {
    eng::log("showGateTeach");
    // The cast gives null both when no child has the tag and when the child is not a door, so
    // either case ends in the log line.
    if (auto* gate = dynamic_cast<door*>(stage().getm_pQTMXTiledMap()->childByTag(door::kTagTeachGate))) {
        gate->showTeachNode();
    } else {
        eng::logError("the gate lesson is skipped: the map has no gate \"teachgate\"");
    }
}

void HudLayer::showGateTeachOver() {
    eng::log("showGateTeach Over");
    // There is no check of the step: each call moves the lessons on by one, so it must come once,
    // at the gate step.
    ++lesson();
}

// The diamonds are paid before the tip asks for the skill. The events stop when the tip starts and
// go on as it begins to close, while the level resumes only with the close callback. This tip is
// not a stick tip, so the sticks stay off under it.
void HudLayer::showTeachSkill() {
    if (lesson() != TeachStep::kSkill) return;
    GameWorld::shared()->alterZuanShiNum(kSkillLessonDiamonds);

    uiTeachLayer* tip = showTip("teach_6.png", kSkillButtonPositions[0], {280, 150}, false);
    tip->bindStartCallBack([this] { pauseEventManager(); });
    tip->bindStartCloseCallback([this] { resumeEventManager(); });
    tip->bindCloseCallBack([this] { onShopCloseCallBack(); });
    announce("animation/jsdonghua.csb", 270, kSkillButtonPositions[0], kDepthTip);
}

// The old button goes first, then slot 0 gets the blast, and only then is the button for that slot
// added.
void HudLayer::doSkillButtonOut() {
    m_pFirstSkillButton->removeFromParent();
    GameWorld::shared()->equipSkill(0, SillButtonID::Blast);
    addSkillButton(0);
}

void HudLayer::pauseEventManager() {
    GameEventManager::getInstance()->pauseAll();
}

void HudLayer::resumeEventManager() {
    GameEventManager::getInstance()->resumeAll();
}

void HudLayer::showTouchMe() {
    // A call during the blinking changes nothing, so repeated calls neither restart the pointer
    // nor make it blink longer.
    if (m_pTouchMe->actionByTag(kTagPointerBlink)) return;

    int blastSlot = 0;
    // Walks from the last slot down, so the lowest slot with the blast wins. If no slot has it,
    // the pointer goes to slot 0.
    for (int slot = std::ssize(kSkillButtonPositions) - 1; slot >= 0; --slot) {
        if (GameWorld::shared()->getSkill(slot) == SillButtonID::Blast) blastSlot = slot;
    }
    m_pTouchMe->setPosition(kSkillButtonPositions[blastSlot] + kPointerOffset);
    m_pTouchMe->setVisible(true);
    const auto blink = act::sequence(act::fadeTo(0.5f, 100), act::fadeIn(0.5f));
    // One blink lasts a second, so seven of them keep the pointer up for seven seconds before it
    // hides itself.
    m_pTouchMe->runAction(act::sequence(act::repeat(blink, kPointerBlinks), act::hide()), kTagPointerBlink);
}

void HudLayer::stopShowTouchMe() {
    m_pTouchMe->stopActionByTag(kTagPointerBlink);
    // Stopping the action also drops the hide at its end, so the pointer is hidden here.
    m_pTouchMe->setVisible(false);
}

void HudLayer::removePrompts(std::initializer_list<int> tags) {
    for (const int tag : tags) removeChildByTag(tag);
}

void HudLayer::startTeachingState() {
    // Opens a dialogue and runs the handler after it. If no overlay is created, the handler runs
    // at once, so the lesson's prompts still appear.
    const auto tell = [this](int dialogue, const GamingDialogLayer::Handler& afterwards) {
        const auto onOpen = [] { stage().onEnterDialogHandlerNOCotext(); };
        if (const auto overlay = GamingDialogLayer::create(onOpen, afterwards, dialogue, false)) {
            addChild(overlay, kDepthSceneDialogue);
        } else {
            afterwards();
        }
    };

    if (stage().getm_nGameState() == StageState::TeachingMove) {
        tell(story::kMoveLessonDialogue, [this] { onExitDialogHandler_ShowMOFENG1(); });
    } else if (stage().getm_nGameState() == StageState::TeachingBomb) {
        tell(story::kBombLessonDialogue, [this] { onExitDialogHandler_ShowMOFENG2(); });
        // The zombies are placed right away and do not wait for the dialogue to end.
        placeBombLessonZombies(stage());
    }
}

// The ring, arrow and text are children of the map and mark a place in it, while the stick's arrow
// and text belong to the HUD. Each has its own tag, so that removePrompts can take it away.
void HudLayer::onExitDialogHandler_ShowMOFENG1() {
    const auto mark = [](const char* picture, float height, int tag) {
        const eng::Vec2 position = kMoveLessonTarget + eng::Vec2(0, height);
        return place::tagged(stage().getm_pQTMXTiledMap(), picture, position,
                             depth::ofEffect(position.y + 100), tag);
    };
    mark("quan_xuanzhong.png", 0, kTagMoveLessonRing);
    place::bob(mark("jiantou.png", 50, kTagMoveLessonArrow), {1080, 535}, {1080, 515});
    mark("zi_tishi0fd3.png", 130, kTagMoveLessonText);

    auto* arrow = place::tagged(this, "jiantou_yaogan.png", {156, 171}, kDepthFlyingPicture, kTagStickArrow);
    place::bob(arrow, {146, 161}, {166, 181});
    place::tagged(this, "jiantou_yaogan_zi.png", {259.5f, 232.5f}, kDepthFlyingPicture, kTagStickText);
}

// Points out the bomb control with an arrow and a text on the HUD, each tagged for removal. The
// arrow picture is turned by a quarter and swings sideways between x 672 and 692.
void HudLayer::onExitDialogHandler_ShowMOFENG2() {
    auto* arrow = place::tagged(this, "jiantou.png", {682, 193}, kDepthPromptArrow, kTagBombArrow);
    arrow->setRotation(-90);
    place::bob(arrow, {672, 198}, {692, 198});
    place::tagged(this, "zi_tishi0fd1.png", {587, 212}, kDepthPromptText, kTagBombText);
}
