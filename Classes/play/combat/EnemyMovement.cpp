// How an enemy closes in on the hero. It walks straight at him and gets past obstacles by sleep-walks:
// some frames in a randomly turned heading.
#include <algorithm>
#include <climits>
#include <cmath>

#include "combat/Battle.h"
#include "combat/Enemy.h"
#include "combat/EnemyKind.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "level/QTMXTiledMap.h"
#include "level/RayAlgorithm.h"

namespace {

// The test is inclusive and uses the distance cut to an int: at 49.9 the enemy already counts as
// 49 and wakes.
constexpr int kWakeDistance = 49;  // a sleep-walk ends this close to the hero
// Length of the detour that moveToNext starts on the second blocked step in a row.
constexpr int kDetourFrames = 130;
// Any value not above zero makes initSleepWalking turn the enemy without touching the frames it
// has left.
constexpr int kKeepFrames = -1;
constexpr float kArrivalTolerance = 2;
constexpr float kGuardArmourSpeed = 18;

// The farther the hero, the less often an enemy aims anew and the more it wanders. Chances are one in n
// steps.
struct Attention {
    // Exclusive upper bound, so a distance of exactly 200 falls into the second row.
    int belowDistance;
    int reaimOneIn;
    int wanderOneIn = 0;
    int wanderFrames = 0;
};
// Rows must stay in ascending order, because the first one that fits is taken. The INT_MAX row
// catches the rest: reaimByChance dereferences the search result without testing for the end.
constexpr Attention kAttention[] = {
    {200, 10}, {300, 30, 400, 20}, {400, 40, 300, 20}, {500, 100, 400, 30}, {INT_MAX, 100, 20, 50}};
constexpr Attention kBigKindAttention = {INT_MAX, 5};

// The remainder brings the rotation into -180 to 180 first, so 450 becomes 90 and gives
// QuadrantDownRight. Both right-hand quadrants include their vertical edge: -90 is still UpRight
// and 90 still DownRight. Exactly -180 falls through to DownLeft, the same as 180.
EightDirection quadrantOf(float radians) {
    const float degrees = std::remainder(battle::toRotation(radians), 360.0F);
    if (degrees >= -90 && degrees <= 0) return EightDirection::QuadrantUpRight;
    if (degrees > 0 && degrees <= 90) return EightDirection::QuadrantDownRight;
    if (degrees < 0 && degrees > -180) return EightDirection::QuadrantUpLeft;
    return EightDirection::QuadrantDownLeft;
}

bool isHeldByLesson() {
    return live::stage().getm_nGameState() == StageState::TeachingBomb;
}

}  // namespace

float Enemy::distanceToHero() const {
    return position().distanceTo(live::hero().position());
}

float Enemy::angleToHero() const {
    return (live::hero().position() - position()).angle();
}

// Boss 6 in its first form cannot hurt by touch, as walkState gives Boss6Walk until the second
// form. The two skill states are left out for the time they last. Reach itself is exclusive.
bool Enemy::bHurtHero() const {
    if (isIn({State::Boss5Skill2, State::Boss6Skill3}) || walkState() == State::Boss6Walk) return false;
    return distanceToHero() < EnemyKind::of(type()).reach;
}

// Angle, sine and cosine must change together, since pointAhead moves by the stored sine and
// cosine. Set a heading through here and not by writing m_fRadians.
void Enemy::setHeading(float radians) {
    m_fRadians = radians;
    checkRadians();
    m_fRadiansSin = std::sin(m_fRadians);
    m_fRadiansCos = std::cos(m_fRadians);
}

void Enemy::checkRadians() {
    m_fRadians = std::remainder(m_fRadians, battle::kFullTurn);
}

// Asks for the current state again, unforced. changeAction drops the request if the quadrant is
// the same or the state is uninterruptible, so the animation does not restart on small turns.
void Enemy::changeDir(float radians) {
    changeAction(m_eCurActionState, quadrantOf(radians), false);
}

// Writes the facing directly instead of calling changeDir, because changeAction calls this halfway
// through a change and enters the state itself afterwards.
void Enemy::getDirToHero() {
    setHeading(angleToHero());
    m_eDirection = quadrantOf(m_fRadians);
}

void Enemy::changeActionToNext(eng::Vec2 target) {
    setHeading((target - position()).angle());
    changeDir(m_fRadians);
}

// Aims once per frame at most, and not at all while a way round an obstacle is being followed;
// aimAfresh lifts that second block. Without the path finder the target is the hero's own
// position.
void Enemy::findHero(bool usePathFinder) {
    if (m_bHeroSoughtThisFrame || m_bPathBlocked) return;
    m_bHeroSoughtThisFrame = true;
    m_pNextPoint = live::hero().position();
    if (usePathFinder) {
        constexpr int kCornerClearance = 32;
        live::enemies().getm_pRayAlgorithm()->findPath(position(), live::hero().position(), m_pNextPoint,
                                                       RayAlgorithm::kWalker, kCornerClearance);
    }
    changeActionToNext(m_pNextPoint);
}

// Turns from the present heading by a random part of range, to the side that
// m_bTurnCounterClockwise gives this enemy.
void Enemy::initSleepWalking(int frames, float range) {
    if (frames > 0) m_nSleepWalkingCount = frames;
    const float turn = eng::random::fraction() * range;
    setHeading(m_fRadians + (m_bTurnCounterClockwise ? turn : -turn));
    changeDir(m_fRadians);
}

// Most kinds are tested as a point, Guard and Teacher as a 32 by 32 square centred on it. For the
// point (100, 100) the square spans 84 to 116, while the map is asked for walls from 84 to 132;
// the intersection test then drops those outside the square.
bool Enemy::isCollideWall(eng::Vec2 point) const {
    const QTMXTiledMap& map = live::map();
    if (type() != EnemyType::Guard && type() != EnemyType::Teacher)
        return map.isPointInCollides_People(point, true);

    constexpr float kBulk = 32;
    const eng::Vec2 corner = point - eng::Vec2{kBulk / 2, kBulk / 2};
    const eng::Rect feet{corner.x, corner.y, kBulk, kBulk};
    return std::ranges::any_of(
        map.getFromPointToPointCollides_People(corner, point + eng::Vec2{kBulk, kBulk}),
        [&](const eng::Rect& wall) { return wall.intersects(feet); });
}

bool Enemy::isGoOut(eng::Vec2 point) {
    return point.x < 0 || point.y < 0 || point.x > StageScene::m_FMapWidth ||
           point.y > StageScene::m_FMapHeight;
}

// A negative distance gives a point behind the enemy, which is how moveBackToNext retreats without
// turning.
eng::Vec2 Enemy::pointAhead(float distance) const {
    return position() + eng::Vec2{m_fRadiansCos, m_fRadiansSin} * distance;
}

// Moves the whole step or not at all. Callers count the false results to find out that the enemy
// is stuck.
bool Enemy::tryMoveTo(eng::Vec2 point) {
    if (isGoOut(point) || isCollideWall(point)) return false;
    setPosition(point);
    return true;
}

// An enemy that has once reached the hero makes those it overlaps wait a step or turn a little.
void Enemy::yieldToCrowd() {
    const auto takesPart = [](const Enemy& enemy) {
        return !enemy.m_bStopMoveTemp && !enemy.getm_bPauseUpdate() && !enemy.isDying() &&
               !enemy.standsStill();
    };
    // sleepWalk leaves -1 when it ends near the hero but 0 when its frames run out, so the sign
    // tells the two apart.
    if (m_nSleepWalkingCount >= 0 || !takesPart(*this)) return;

    for (const auto& other : live::enemies().getm_pEnemys()) {
        if (other.get() == this || !other->m_rGreenRect.intersects(m_rGreenRect) || !takesPart(*other))
            continue;
        if (battle::coinFlip()) {
            other->m_bStopMoveTemp = true;
        } else {
            // Two frames and at most one degree. The new count is positive, so the neighbour
            // itself stops pushing others until it next wakes near the hero.
            other->initSleepWalking(2, eng::toRadians(1));
        }
    }
}

// False when the enemy has been told to sit this step out.
bool Enemy::beginStep() {
    // The flag is used up here, so one request costs one step.
    if (m_bStopMoveTemp) {
        m_bStopMoveTemp = false;
        return false;
    }
    yieldToCrowd();
    m_pPrePosition = position();
    // Measured before the move; sleepWalk and reaimByChance both work with this value.
    m_nDisToHero = static_cast<int>(distanceToHero());
    return true;
}

void Enemy::moveToNext(float dt) {
    // The lesson is tested first, so a held enemy does not use up a pending wait in beginStep.
    if (isHeldByLesson() || !beginStep()) return;

    const float step = (m_fMoveSpeed + (isGuardEquipped() ? kGuardArmourSpeed : 0)) * dt;
    if (m_nSleepWalkingCount > 0) {
        sleepWalk(step);
    } else if (!tryMoveTo(pointAhead(step))) {
        // The first blocked step turns the enemy towards the path finder's next point; a second
        // one in a row starts the random detour.
        if (noteBlocked()) initSleepWalking(kDetourFrames, battle::kFullTurn);
    } else {
        m_nBlockedCount = 0;
        if (battle::isWithin(position(), m_pNextPoint, kArrivalTolerance)) {
            aimAfresh();
        } else {
            reaimByChance();
        }
    }
}

// The boss keeps its heading on the hero and steps the other way. Cornered, it fights instead.
void Enemy::moveBackToNext(float dt) {
    if (!beginStep()) return;

    const float step = -m_fMoveSpeed * dt;
    if (m_nSleepWalkingCount > 0) {
        sleepWalk(step);
        return;
    }
    // Aims before stepping, so the retreat runs directly away from where the hero is now.
    aimAfresh();
    if (tryMoveTo(pointAhead(step))) {
        m_nBlockedCount = 0;
    } else if (++m_nBlockedCount > 1) {
        force(type() == EnemyType::Boss3 ? State::Boss3Skill2 : State::Boss6Skill2);
    }
}

void Enemy::sleepWalk(float step) {
    // The count is settled before the step. With 1 frame left it drops to 0 and the last line aims
    // at the hero again. A bump on the way changes the heading but does not lengthen the walk.
    m_nSleepWalkingCount = m_nDisToHero <= kWakeDistance ? -1 : m_nSleepWalkingCount - 1;
    if (!tryMoveTo(pointAhead(step))) initSleepWalking(kKeepFrames, battle::kFullTurn);
    if (m_nSleepWalkingCount <= 0) aimAfresh();
}

// True from the second blocked step in a row on.
bool Enemy::noteBlocked() {
    // Must come before the flag is set, since findHero returns at once while the path is blocked.
    // On later blocked steps the call does nothing, and the route point already found is kept.
    findHero(true);
    m_bPathBlocked = true;
    return ++m_nBlockedCount > 1;
}

void Enemy::aimAfresh() {
    // Clearing the flag first is what lets findHero through.
    m_bPathBlocked = false;
    findHero(false);
}

void Enemy::reaimByChance() {
    // At distance 250 the second row applies: a new aim one step in 30, a wander of 20 frames one
    // step in 400. The two rolls are independent, so a wander may turn away from an aim just
    // taken. Big kinds aim one step in 5 and do not wander.
    const Attention& attention =
        isBigKind() ? kBigKindAttention : *std::ranges::find_if(kAttention, [&](const Attention& row) {
            return m_nDisToHero < row.belowDistance;
        });
    if (battle::oneIn(attention.reaimOneIn)) findHero(false);
    if (attention.wanderOneIn > 0 && battle::oneIn(attention.wanderOneIn)) {
        initSleepWalking(attention.wanderFrames, battle::kFullTurn);
    }
}

void Enemy::do_walk(float dt) {
    if (bHurtHero()) {
        force(State::Attack);
    } else {
        moveToNext(dt);
    }
}

// Only the end of the swing can change the state; until then the enemy keeps its heading.
void Enemy::do_attack() {
    // Uses the stored target, not the hero's present position. In State::Attack changeAction
    // refuses the unforced request, so the swing is not restarted.
    if (bHurtHero()) changeActionToNext(m_pNextPoint);
}

// A new hit replaces a knock-back still running. With 5 frames at speed 4 the enemy is pushed 20
// units if nothing stands in the way.
void Enemy::initMoveBackFromGun(float radians, int frames, float speedPerFrame) {
    m_bMoveBackFromGun = true;
    m_fMoveBackRadians = radians;
    m_fMoveBackAllCount = frames;
    m_fMoveBackSpeed = speedPerFrame;
}

// A knock-back goes by frames, however long they take.
void Enemy::checkMoveBack(float) {
    if (!m_bMoveBackFromGun) return;
    // The flag drops on the last frame but that frame still moves, so 5 frames give 5 steps. The
    // count also runs down while the lesson holds the enemy in place.
    m_bMoveBackFromGun = --m_fMoveBackAllCount > 0;
    if (isHeldByLesson()) return;

    yieldToCrowd();
    m_pPrePosition = position();
    tryMoveTo(position() + eng::Vec2::fromAngle(m_fMoveBackRadians) * m_fMoveBackSpeed);
}

// Tries one spot at a distance of m_fMoveSpeed, not scaled by frame time, and stays put if it is
// blocked. Heading and facing are left alone.
void Enemy::randomMove() {
    const float radians = eng::toRadians(static_cast<float>(eng::random::below(360)));
    const eng::Vec2 point = position() + eng::Vec2::fromAngle(radians) * m_fMoveSpeed;
    const QTMXTiledMap& map = live::map();
    if (map.isPointInMap(point) && !map.isPointInCollides_People(point, true)) setPosition(point);
}
