// The two sticks: touches in, the two held flags, the angles and the reports to the stage out.
#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/advance/TouchDisableLayer.h"
#include "level/GameEventManager.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"

namespace {

constexpr eng::Vec2 kNoWalkTarget{-1000, -1000};

// Compares squares and so needs no root. A point exactly on the rim still counts as on the stick.
bool isOnStick(eng::Vec2 point, eng::Vec2 centre) {
    return (point - centre).lengthSquared() <= HudLayer::kStickRadius * HudLayer::kStickRadius;
}

bool holds(const std::vector<int>& touches, int touchId) {
    return std::ranges::find(touches, touchId) != touches.end();
}

// Keeps the knob within the stick: a finger two radii to the right of the centre puts it one
// radius to the right. The direction is kept, only the distance is cut.
void placeKnob(eng::Sprite& knob, eng::Vec2 centre, eng::Vec2 point, bool animate) {
    if (!isOnStick(point, centre)) point = centre + (point - centre).normalized() * HudLayer::kStickRadius;
    // A glide that is still under way would add itself to the new place.
    knob.stopAllActions();
    if (animate) {
        knob.runAction(eng::act::moveTo(0.02f, point));
    } else {
        knob.setPosition(point);
    }
}

// Names the lessons that forbid firing. The remaining states allow it, TeachingKill and
// TeachingMachineGun among them, so a new state allows it too unless it is added here.
bool allowsFiring(StageState state) {
    using enum StageState;
    return state != Teaching && state != TeachingMove && state != TeachingReload && state != TeachingBomb;
}

}  // namespace

bool HudLayer::aimsByHand() {
    return GameWorld::shared()->m_nGameMode == ControlMode::kManualAim;
}

// While the stage is paused the sticks work only if a stick tip is up and the HUD itself still
// runs, which is how showStickTip leaves them. Otherwise any TouchDisableLayer among the HUD's
// children turns them off.
bool HudLayer::acceptsSticks() const {
    if (!isRunning() || eng::Director::get().isChangingScene()) return false;
    if (!m_bSticksEnabled || stage().m_bCameraActing) return false;
    // Every popup pauses the stage. The lessons do too, but leave the HUD running.
    if (stage().isPaused()) return m_pStickTip && !isPaused();
    return std::ranges::none_of(children(), [](const auto& child) {
        return dynamic_cast<const TouchDisableLayer*>(child.get()) != nullptr;
    });
}

bool HudLayer::holdsTouch(int touchId) const {
    return holds(m_pDirTouch, touchId) || holds(m_pFireTouch, touchId);
}

// Returns true only if a stick took the touch. A fire control of any kind but Stick refuses both
// sticks here.
bool HudLayer::onTouchBegan(const eng::Touch& touch) {
    if (stage().m_bCameraActing || !m_bSticksEnabled || m_nFireStickKind != FireStickKind::Stick)
        return false;
    if (isOnStick(touch.location, kMoveStickCentre)) return takeMoveStick(touch);
    if (isOnStick(touch.location, kFireStickCentre)) return takeFireStick(touch);
    return false;
}

bool HudLayer::takeMoveStick(const eng::Touch& touch) {
    // Dropped before the lesson check, so touching the stick cancels the hero's walk target even
    // when the bomb lesson then refuses the touch.
    stage().getm_pHero()->setm_vTatgetPosition(kNoWalkTarget);
    if (stage().getm_nGameState() == StageState::TeachingBomb) return false;

    m_bIsHeld = true;
    // The direction comes first, because the report on the next line passes on the facing and
    // angle it computes.
    updateDirectionForTouchLocation(touch.location);
    m_pDelegate->didChangeDirectionTo(this, m_eDir, m_fMoveRadians);
    m_pDirTouch.push_back(touch.id);
    setLeftTouchSpritePos(touch.location, true);
    return true;
}

// Each check can refuse the touch, but what was done before it stays done: prompts are removed and
// the lesson may move on even if the event manager is holding and no shot follows.
bool HudLayer::takeFireStick(const eng::Touch& touch) {
    const StageState state = stage().getm_nGameState();
    if (!allowsFiring(state)) return false;
    if (state == StageState::TeachingKill) removePrompts({kTagFireArrow, kTagFireText});

    int& lesson = GameWorld::shared()->m_nTeachingStep;
    // Firing is locked until the lessons reach kFire. The first touch at that step moves them to
    // kGate, and later steps pass unchanged.
    if (lesson < TeachStep::kFire) return false;
    if (lesson == TeachStep::kFire) lesson = TeachStep::kGate;
    if (stage().getm_pEventManger()->isHolding()) return false;

    // Only the first finger restarts the shot count; a second one joining it leaves the count
    // running.
    if (m_pFireTouch.empty()) stage().getm_pWeaponManager()->setm_nCurHasShootNum(0);
    m_pFireTouch.push_back(touch.id);
    m_bIsShooting = true;
    // With the automatic aim only the flag and the touch are recorded: the knob stays put and the
    // delegate is not told.
    if (aimsByHand()) {
        setShootRadians(touch.location);
        setRightTouchSpritePos(touch.location, true);
        m_pDelegate->didChangeShootingDir(this, m_fShootRadians);
    }
    return true;
}

// A touch in neither list is ignored, which covers fingers that doReleaseTouch has let go. A
// moving fire finger on the Stick kind matters only when aiming by hand.
void HudLayer::onTouchMoved(const eng::Touch& touch) {
    if (holds(m_pDirTouch, touch.id)) {
        steer(touch.location);
        return;
    }
    if (!holds(m_pFireTouch, touch.id)) return;
    if (m_nFireStickKind == FireStickKind::Point) {
        m_pDelegate->isHoldingShooting(this, touch.location);
    } else if (aimsByHand()) {
        setShootRadians(touch.location);
        setRightTouchSpritePos(touch.location, false);
        m_pDelegate->isHoldingShooting(this, m_fShootRadians);
    }
}

void HudLayer::steer(eng::Vec2 point) {
    updateDirectionForTouchLocation(point);
    setLeftTouchSpritePos(point, false);

    // With the automatic aim the hero keeps facing a nearby enemy, and the stick only steers his walk.
    Hero& hero = *stage().getm_pHero();
    eng::Vec2 enemy;
    bool isTurret = false;
    if (!aimsByHand() && stage().getm_pEnemyManager()->getNearestEnemyOfPoint(
                             hero.position(), enemy, Hero::kAutoAimRange, isTurret)) {
        // Keeps the current action and changes only the facing. The walking angle has already
        // reached the hero through updateDirectionForTouchLocation.
        hero.changeAction(hero.getm_eCurActionState(),
                          Hero::getDir_From_To_Point((enemy - hero.position()).angle()), false);
    } else {
        m_pDelegate->isHoldingDirection(this, m_eDir, m_fMoveRadians);
    }
}

void HudLayer::onTouchEnded(const eng::Touch& touch) {
    doCancelTouch(touch);
}

void HudLayer::onTouchCancelled(const eng::Touch& touch) {
    doCancelTouch(touch);
}

// A stick is released only when its last finger goes. With touches 3 and 5 on it, lifting 3
// changes nothing and lifting 5 releases it; a touch the stick never held erases nothing and
// releases nothing.
void HudLayer::doCancelTouch(const eng::Touch& touch) {
    if (std::erase(m_pDirTouch, touch.id) > 0 && m_pDirTouch.empty()) releaseMoveStick();
    if (std::erase(m_pFireTouch, touch.id) > 0 && m_pFireTouch.empty()) releaseFireStick();
}

// Also called by doReleaseTouch with fingers still down or none at all, so it empties the list
// itself and reports the end each time.
void HudLayer::releaseMoveStick() {
    m_pDirTouch.clear();
    setLeftTouchSpritePos(kMoveStickCentre, true);
    m_bIsHeld = false;
    m_pDelegate->simpleDPadTouchEnded(this);
}

void HudLayer::releaseFireStick() {
    m_pFireTouch.clear();
    m_bIsShooting = false;
    // The delegate hears stopShooting only when aiming by hand; with the automatic aim lowering
    // the flag is all that happens.
    if (aimsByHand()) {
        setRightTouchSpritePos(kFireStickCentre, true);
        cancelTouchCallBack(nullptr);
    }
}

// Run when a popup closes. A finger that is still down is forgotten and must touch the stick
// again.
void HudLayer::doReleaseTouch() {
    releaseMoveStick();
    releaseFireStick();
}

void HudLayer::onStandNoFireArea() {
    // The finger stays on the move stick, so the hero walks again only after a new touch.
    m_bIsHeld = false;
    releaseFireStick();
}

void HudLayer::cancelTouchCallBack(eng::Node* node) {
    m_bIsShooting = false;
    m_pDelegate->stopShooting(this);
    // The node is optional: releaseFireStick passes null, while a node that is given is taken out
    // of its parent.
    if (node) node->removeFromParent();
}

void HudLayer::updateDirectionForTouchLocation(eng::Vec2 point) {
    setMoveRadians(point);
    m_fMoveDegrees = Hero::clockwiseDegrees(m_fMoveRadians);
    Hero& hero = *stage().getm_pHero();
    // While the hero fires by hand, the move stick changes neither his facing nor his angle. It
    // takes over his present facing, and only its own angle follows the finger.
    if (m_bIsShooting && aimsByHand()) {
        m_eDir = hero.getm_eDirection();
        return;
    }
    hero.setm_fRadians(m_fMoveRadians);
    // On a bound between two diagonal sectors the stick keeps the facing it had.
    m_eDir = Hero::facingOfClockwiseDegrees(m_fMoveDegrees).value_or(m_eDir);
}

// Angle, cosine and sine are kept together and must change together. A point straight to the right
// of the centre gives 0, 1 and 0.
void HudLayer::setMoveRadians(eng::Vec2 point) {
    m_fMoveRadians = (point - kMoveStickCentre).angle();
    m_fMoveRadiansCos = std::cos(m_fMoveRadians);
    m_fMoveRadiansSin = std::sin(m_fMoveRadians);
}

void HudLayer::setShootRadians(eng::Vec2 point) {
    setm_fShootRadians((point - kFireStickCentre).angle());
    m_fShootRadiansCos = std::cos(m_fShootRadians);
    m_fShootRadiansSin = std::sin(m_fShootRadians);
}

void HudLayer::setLeftTouchSpritePos(eng::Vec2 point, bool animate) {
    placeKnob(*m_pLeftTouchSprite, kMoveStickCentre, point, animate);
}

void HudLayer::setRightTouchSpritePos(eng::Vec2 point, bool animate) {
    placeKnob(*m_pRightTouchSprite, kFireStickCentre, point, animate);
    // A knob that is aimed by hand has stopped rippling, perhaps while it was faded out.
    m_pRightTouchSprite->setVisible(true);
    // The ripple may have left any opacity or scale behind, so both are put back on each
    // placement.
    m_pRightTouchSprite->setOpacity(255);
    m_pRightTouchSprite->setScale(1);
}
