// The hero from frame to frame: his states and their animations, aiming and walking.
#include <cmath>

#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/utils/MusicHelper.h"
#include "extension/utils/Tools.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

using State = ActionState_Hero;

constexpr unsigned kForever = 0;
constexpr unsigned kOnce = 1;
constexpr float kMapBorder = 20;
constexpr float kSpeedBuffFactor = 1.3F;
constexpr eng::Vec2 kMoveLessonTarget{1080, 455};

// The sixteen facings, clockwise from the right in degrees. An axis sector spans its centre ± 11.25
// with both bounds; a diagonal one lies strictly between its bounds. Left wraps round ±180.
struct FacingSector {
    float from, to;
    EightDirection facing;
    bool takesBounds;
};
constexpr FacingSector kFacingSectors[] = {
    {-11.25F, 11.25F, EightDirection::Right, true},
    {11.25F, 33.75F, EightDirection::RightDownRight, false},
    {33.75F, 56.25F, EightDirection::DownRight, false},
    {56.25F, 78.75F, EightDirection::DownDownRight, false},
    {78.75F, 101.25F, EightDirection::Down, true},
    {101.25F, 123.75F, EightDirection::DownDownLeft, false},
    {123.75F, 146.25F, EightDirection::DownLeft, false},
    {146.25F, 168.75F, EightDirection::LeftDownLeft, false},
    {-168.75F, -146.25F, EightDirection::LeftUpLeft, false},
    {-146.25F, -123.75F, EightDirection::UpLeft, false},
    {-123.75F, -101.25F, EightDirection::UpUpLeft, false},
    {-101.25F, -78.75F, EightDirection::Up, true},
    {-78.75F, -56.25F, EightDirection::UpUpRight, false},
    {-56.25F, -33.75F, EightDirection::UpRight, false},
    {-33.75F, -11.25F, EightDirection::RightUpRight, false},
};
// Left needs its own test, not a row: its sector runs from 168.75 over ±180 to -168.75, so no
// single from and to could hold it.
constexpr float kLeftFrom = 168.75F;
constexpr float kDegreesPerRadian = 57.29578F;

// Combines the two sticks: the move stick picks walking or standing, and the argument picks the
// firing form of either.
State stateOfSticks(bool firing) {
    if (HudLayer::m_bIsHeld) return firing ? State::WalkFire : State::Walk;
    return firing ? State::StandFire : State::Stand;
}

}  // namespace

void Hero::changeAction(State state, EightDirection direction, bool force) {
    // Callers may ask for the same state every frame; without this test the animations would start
    // over each time. Force is for when they must, as after a change of gun.
    if (!force && state == m_eCurActionState && direction == m_eDirection) return;
    // Stored before the switch, because the animation helpers read the state and facing from these
    // members.
    m_eCurActionState = state;
    m_eDirection = direction;

    switch (state) {
        case State::Stand:
            changeBodyTo_Stand();
            changeGunTo_Stand();
            break;
        case State::Walk:
            changeBodyTo_Walk();
            changeGunTo_Walk();
            break;
        case State::StandFire:
            changeBodyTo_Stand_fire();
            changeGunTo_Stand_fire();
            break;
        case State::WalkFire:
            changeBodyTo_Walk_fire();
            changeGunTo_Walk_fire();
            break;
        case State::Hurt:
            changeBodyTo_Hurt();
            changeGunTo_Hurt();
            break;
        case State::Die:
            changeBodyTo_Die();
            changeGunTo_Die();
            break;
    }
    // A new body animation can move the box that carries the gun, so the gun is put right at once
    // and not only in the next update.
    rightGunAndBodyPosition();
}

void Hero::changeBodyTo_Stand() {
    StopStepSound();
    loopBodyAnimation();
}

void Hero::changeBodyTo_Walk() {
    PlayStepSound();
    loopBodyAnimation();
}

void Hero::changeGunTo_Stand() {
    playGunAnimation(kForever);
}

// The end of the shot's animation ends the firing state.
void Hero::changeGunTo_Stand_fire() {
    playGunAnimation(kOnce);
}

void Hero::loopBodyAnimation() {
    m_pBodyAnim->runAnimation(Tools::getHeroAnimNameFromStateADir(m_eCurActionState, m_eDirection), kForever,
                              true);
}

void Hero::playGunAnimation(unsigned loops) {
    const GunType gun = live::weapons().getCurGunType();
    m_pGunAnim->runAnimation(Tools::getGunAnimName(gun, m_eCurActionState, m_eDirection), loops, true);
}

void Hero::animationDone(const QelSpriteNode*) {
    if (m_eCurActionState == State::StandFire || m_eCurActionState == State::WalkFire) {
        // The shot is over, so he drops to the plain state even if the fire stick is still held.
        changeAction(stateOfSticks(false), m_eDirection, true);
    } else if (m_eCurActionState == State::Hurt) {
        // Needs no force: stateOfSticks never answers Hurt, so the state always differs and the
        // change goes through.
        changeAction(stateOfSticks(HudLayer::m_bIsShooting), m_eDirection, false);
    }
}

void Hero::update(float dt) {
    rightGunAndBodyPosition();
    updateHeroState(dt);
    if (GameWorld::shared()->m_nGameMode == ControlMode::kAutoAim) aimAtNearestEnemy();

    switch (m_eCurActionState) {
        case State::Stand: do_ActionStand(dt); break;
        case State::Walk: do_ActionMove(dt); break;
        case State::StandFire: do_ActionStandFire(dt); break;
        case State::WalkFire: do_ActionMoveFire(dt); break;
        case State::Hurt: do_ActionHurt(dt); break;
        case State::Die: do_ActionDie(dt); break;
    }
}

void Hero::aimAtNearestEnemy() {
    eng::Vec2 target;
    bool isTurret = false;
    const bool found = live::enemies().getNearestEnemyOfPoint(position(), target, kAutoAimRange, isTurret);
    // With no enemy in range the aim stays where he faces.
    const float aim = found ? (target - position()).angle() : m_fRadians;
    // Keeps the state and passes only a new facing, so the animations restart only when the sector
    // changes. The overload taking radians leaves m_fRadians alone.
    if (found) changeAction(m_eCurActionState, getDir_From_To_Point(aim), false);

    if (!HudLayer::m_bIsShooting) return;
    // Must run before the next line overwrites m_fRadians: with the move stick released, the HUD
    // gets the angle he had before he turned to the target.
    if (!HudLayer::m_bIsHeld) live::hud().setm_fMoveRadians(m_fRadians);
    m_fRadians = m_fAimRadians = aim;
}

float Hero::clockwiseDegrees(float radians) {
    // The sign flips because radians grow counterclockwise. The remainder brings the result into
    // -180 to 180, the range of the table: a quarter turn up gives -90, and three quarters give
    // -270, which becomes 90, down.
    return std::remainder(-(radians * kDegreesPerRadian), 360.0F);
}

std::optional<EightDirection> Hero::facingOfClockwiseDegrees(float d) {
    if (d >= kLeftFrom || d <= -kLeftFrom) return EightDirection::Left;
    for (const FacingSector& sector : kFacingSectors) {
        // Neighbours never both claim a bound: 11.25 goes to Right, which takes its bounds, while
        // 33.75 lies between two diagonals and matches no row.
        const bool inside =
            sector.takesBounds ? sector.from <= d && d <= sector.to : sector.from < d && d < sector.to;
        if (inside) return sector.facing;
    }
    return std::nullopt;
}

EightDirection Hero::getDir_From_To_Point(float radians) {
    // The hero has no last facing to keep: a bound between two diagonals goes to the one nearer the right.
    const float d = clockwiseDegrees(radians);
    if (const auto facing = facingOfClockwiseDegrees(d)) return *facing;
    // Moves the angle by the smallest possible step towards 0 and looks again: 33.75 becomes
    // RightDownRight and -33.75 RightUpRight. The fallback serves an angle that is not a number,
    // which fails every comparison.
    return facingOfClockwiseDegrees(std::nextafter(d, 0.0F)).value_or(EightDirection::Right);
}

EightDirection Hero::getDir_From_To_Point(eng::Vec2 from, eng::Vec2 to) {
    m_fRadians = (to - from).angle();
    return getDir_From_To_Point(m_fRadians);
}

void Hero::do_ActionMove(float dt) {
    constexpr float kLessonTargetRadius = 20;
    // Holds for one frame only, as startKillLesson moves the stage on to the next lesson. He still
    // takes his step in that frame.
    if (live::stage().getm_nGameState() == StageState::TeachingMove &&
        position().distanceTo(kMoveLessonTarget) < kLessonTargetRadius) {
        startKillLesson();
    }
    changeHeroPos(dt);
}

void Hero::do_ActionHurt(float dt) {
    // Being hurt does not root him: while the stick is held he walks on.
    if (HudLayer::m_bIsHeld) changeHeroPos(dt);
}

// The hero has reached the spot of the walking lesson: one zombie comes, and an arrow points at the fire
// stick.
void Hero::startKillLesson() {
    using namespace eng::act;
    constexpr eng::Vec2 kZombieOffset{250, 0};
    HudLayer& hud = live::hud();
    for (int tag : {kTagMoveLessonRing, kTagMoveLessonArrow, kTagMoveLessonText})
        live::map().removeChildByTag(tag);
    for (int tag : {kTagStickArrow, kTagStickText}) hud.removeChildByTag(tag);

    const auto& entries = live::map().getEntrys();
    // A map without entries gets the zombie 250 to the right of the hero instead.
    const eng::Vec2 entry = entries.empty() ? position() + kZombieOffset : entries.front();
    live::enemies().addAEnemyToPool(EnemyType::Boy);
    // The tag is set only if an enemy was really created.
    if (Enemy* zombie = live::enemies().createAEnemy(0, "boy_10", 0, entry, 0, 1))
        zombie->setTag(kTagLessonZombie);

    auto arrow = eng::Sprite::create("jiantou.png");
    arrow->setPosition(721, 165);
    // Bobs by 10 to either side of the height set above, 165.
    arrow->runAction(forever(sequence(moveTo(0.5F, {721, 155}), moveTo(0.5F, {721, 175}))));
    hud.addChild(arrow, 100, kTagFireArrow);
    auto text = eng::Sprite::create("zi_tishi02ff.png");
    text->setPosition(721, 224.5F);
    hud.addChild(text, 101, kTagFireText);
    // Ends the walking lesson, so do_ActionMove does not come here again.
    live::stage().setm_nGameState(StageState::TeachingKill);
}

void Hero::changeHeroPos(float dt) {
    constexpr float kArrivalRange = 10;
    // Close enough counts as arrived, which keeps him from stepping back and forth over the
    // target.
    if (battle::isWithin(position(), m_vTatgetPosition, kArrivalRange)) return;

    const HudLayer& hud = live::hud();
    const float speed =
        m_fWalkSpeed * (live::stage().isHasAutoSkill(PropKind::SpeedBox) ? kSpeedBuffFactor : 1);
    // The step scales with the frame time: at 160 with the speed box he makes 208 a second, so
    // 10.4 in 0.05 seconds.
    m_vMoveStep = eng::Vec2{hud.getm_fMoveRadiansCos(), hud.getm_fMoveRadiansSin()} * (speed * dt);
    checkCollidesToAddPos(m_vMoveStep);
}

// Takes the whole step, or else the part of it that slides along the wall.
void Hero::checkCollidesToAddPos(eng::Vec2 step) {
    const auto advance = [](float from, float by, float mapExtent) {
        const float to = from + by;
        // A step past the border is refused, not shortened: on a map 1000 wide, going from 975 by
        // 10 stays at 975. Each axis is judged alone, so he can still walk along the edge.
        return to > kMapBorder && to <= mapExtent - kMapBorder ? to : from;
    };
    const eng::Vec2 to{advance(x(), step.x, StageScene::m_FMapWidth),
                       advance(y(), step.y, StageScene::m_FMapHeight)};
    // Tries the full step, then only its x part, then only its y part. If walls block all three,
    // he stays where he is.
    for (const eng::Vec2 candidate : {to, {to.x, y()}, {x(), to.y}}) {
        if (live::map().isPointInCollides_People(candidate, true)) continue;
        setPosition(candidate);
        return;
    }
}

void Hero::updateBodyTwoBoundingBox() {
    m_rBodyRedRect = battle::redBox(*m_pBodyAnim, *this);
    m_rBodyGreenRect = battle::greenBox(*m_pBodyAnim, *this);
}

void Hero::rightGunAndBodyPosition() {
    updateBodyTwoBoundingBox();
    // The boxes are in map coordinates and the gun's position is relative to the hero, hence the
    // subtraction. It relies on the boxes having just been refreshed. With a mirrored body, whose
    // scale is negative, the gun keeps its last position.
    if (m_pBodyAnim->scaleX() >= 0) m_pGunAnim->setPosition(battle::topLeft(m_rBodyRedRect) - position());
}

void Hero::updateGunBoundingBox() {
    // The gun sits away from the hero's origin, so its own offset is added to the box.
    m_rGunRedRect = battle::redBox(*m_pGunAnim, *this).moved(m_pGunAnim->position());
}

void Hero::PlayStepSound() {
    // The handle doubles as a flag, so repeated walking states do not stack loops.
    if (m_nStepSoundId == kNoSound) m_nStepSoundId = battle::playSound("jiaobu", true);
}

void Hero::StopStepSound() {
    stopSound(m_nStepSoundId);
}

void Hero::stopSound(int& handle) {
    // Clears the handle while reading it, so a second stop does nothing and PlayStepSound can
    // start anew.
    if (handle != kNoSound) MusicHelper::shared()->stopEffect(std::exchange(handle, kNoSound));
}
