/*
 * Takes a hostage from waiting through following to rescue. While she waits, a timer turns her
 * towards the hero; followHero swaps that timer for update, which walks her after him; beSaved
 * makes the rescue point her goal, where she reports the rescue and fades out. Heading and facing
 * come from the vector to her current goal.
 */
#include "level/mmNPC.h"

#include <cmath>

#include "actions/Actions.h"
#include "combat/Hero.h"
#include "core/Log.h"
#include "extension/animation/QelAnimation.h"
#include "extension/utils/Depth.h"
#include "level/LiveLevel.h"
#include "level/MissionManager.h"

namespace {
constexpr float kStep = 3;         // points a frame
constexpr float kNearEnough = 30;  // on both axes
constexpr float kFadeSeconds = 1;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr const char* kWaitTimer = "changeHelpDirToHero";
}  // namespace

bool mmNPC::init() {
    init_normal();
    return true;
}

void mmNPC::init_normal() {
    loadAnimations("mm.dat", "help_down");
    setCascadeOpacity(true);
    schedule(kWaitTimer, 0, [this](float) { changeHelpDirToHero(); });
}

void mmNPC::changeHelpDirToHero() {
    // The stage is tested before live::stage() is used. Without a hero she leaves the map, and the
    // return matters because removal can destroy her.
    const Hero* hero = StageScene::stageScene ? live::stage().getm_pHero() : nullptr;
    if (!hero) {
        removeFromParent();
        return;
    }
    changeActionToNext(hero->position());
    if (hasTurned()) do_help();
}

void mmNPC::followHero() {
    m_bFollow = true;
    live::hero().setm_bGotNpc(true);
    // Left running, the timer would go on turning her and playing the help animation over the
    // walk.
    unschedule(kWaitTimer);
    scheduleUpdate();
}

void mmNPC::beSaved(eng::Vec2 rescuePoint) {
    m_bSaved = true;
    // With m_bSaved set, follow no longer runs, so it cannot overwrite this goal.
    m_pNextPoint = rescuePoint;
}

void mmNPC::update(float dt) {
    m_bSaved ? walkToRescue() : follow(dt);
    // Once saved she keeps her last move state, so a hostage who was running covers the rest twice as fast.
    m_nMoveState == MoveState::Stand ? do_stand() : do_walk();
    resetZorder();
}

void mmNPC::follow(float dt) {
    m_fNextPointTime += dt;
    if (m_fNextPointTime >= kAimInterval) {
        m_fNextPointTime = 0;
        initNextPoint();
    }
    // Between refreshes she heads for where the hero stood, not for where he is.
    changeActionToNext(m_pNextPoint);
    if (hasTurned()) changeto_walk();
    // Has to come before the new state is set: do_walk and do_stand look at the previous one to
    // notice a switch.
    m_nPreMoveState = m_nMoveState;
    m_nMoveState = checkPosition(position(), m_pNextPoint) ? MoveState::Stand : MoveState::Walk;
}

void mmNPC::walkToRescue() {
    changeActionToNext(m_pNextPoint);
    do_walk();
    if (!checkPosition(position(), m_pNextPoint)) return;

    live::hero().setm_bGotNpc(false);
    do_stand();
    live::missions().sendSave(1);
    runAction(eng::act::sequence(eng::act::fadeOut(kFadeSeconds), eng::act::removeSelf()));
    // Without this, later frames would report the rescue again while she fades.
    unscheduleUpdate();
}

void mmNPC::initNextPoint() {
    m_pNextPoint = live::hero().position();
}

void mmNPC::changeActionToNext(eng::Vec2 target) {
    m_fRadians = (target - position()).angle();
    m_fRadiansSin = std::sin(m_fRadians);
    m_fRadiansCos = std::cos(m_fRadians);
    changeDir(m_fRadians);
}

// Straight to the left lies between two facings and changes nothing.
void mmNPC::changeDir(float radians) {
    m_PreDirection = m_eDirection;
    // Degrees clockwise from the right, wrapped to -180 to 180. A target below and to the right,
    // at -0.785 radians, gives about 45 and DownRight; one above and to the left, at 2.356, gives
    // about -135 and UpLeft.
    const float clockwise = std::remainder(-radians * kDegreesPerRadian, 360.0f);
    if (clockwise > 90) {
        m_eDirection = HostageFacing::DownLeft;
    } else if (clockwise > 0) {
        m_eDirection = HostageFacing::DownRight;
    } else if (clockwise >= -90) {
        m_eDirection = HostageFacing::UpRight;
    } else if (clockwise > -180) {
        m_eDirection = HostageFacing::UpLeft;
    }
}

bool mmNPC::checkPosition(eng::Vec2 a, eng::Vec2 b) {
    return std::abs(a.x - b.x) < kNearEnough && std::abs(a.y - b.y) < kNearEnough;
}

// The art faces left.
void mmNPC::playFacing(const std::string& stem) {
    const bool up = m_eDirection == HostageFacing::UpLeft || m_eDirection == HostageFacing::UpRight;
    const bool right = m_eDirection == HostageFacing::UpRight || m_eDirection == HostageFacing::DownRight;
    m_pAnim->setFlipX(right);
    if (m_eDirection != HostageFacing::Unset) playForever((stem + (up ? "_up" : "_down")).c_str());
}

void mmNPC::do_walk() {
    if (hasTurned() || m_nPreMoveState == MoveState::Stand) changeto_walk();
    // The step is fixed for each call and not scaled by the frame time.
    setPosition(position() + eng::Vec2{m_fRadiansCos, m_fRadiansSin} * kStep);
}

void mmNPC::do_stand() {
    if (m_nPreMoveState != MoveState::Stand) changeto_stand();
}

void mmNPC::resetZorder() {
    setDepth(depth::at(position().y));
}

void mmNPC::animationDone(const QelSpriteNode*) {
    eng::log("animationDone");
}
