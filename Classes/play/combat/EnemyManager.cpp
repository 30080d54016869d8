// The frame of a level's enemies, the freeze, area damage, queries and loot rolls.
#include "combat/EnemyManager.h"

#include <algorithm>
#include <climits>

#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/EndlessEnemyCreater.h"
#include "combat/Hero.h"
#include "level/MissionManager.h"
#include "level/QTMXTiledMap.h"
#include "level/RayAlgorithm.h"
#include "level/TempWaveManager.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

// Measures from the node's position, not its outline, so both points must be in the same
// coordinates.
float distance(const eng::Node& node, eng::Vec2 point) {
    return node.position().distanceTo(point);
}

// The live list contains the asking enemy too, and without the address check it would collide with
// itself.
bool overlaps(const Enemy& a, const Enemy& b) {
    return &a != &b && a.getm_rGreenRect().intersects(b.getm_rGreenRect());
}

// The draw is a whole number from 0 to 99, so 0 never succeeds and 100 always does. Fractions
// round up in effect: 12.5 wins on draws 0 to 12, which is 13 in 100.
bool rollPercent(float percent) {
    return static_cast<float>(eng::random::below(100)) < percent;
}

// Both ends are included: for 2 to 5 the draw is below(4), 0 to 3, giving 2 to 5. When max is not
// above min, the result is min. A failed roll leaves `amount` untouched.
bool rollAmount(int percent, int min, int max, int& amount) {
    if (!rollPercent(static_cast<float>(percent))) return false;
    amount = max > min ? min + eng::random::below(max - min + 1) : min;
    return true;
}

}  // namespace

// Defined here because the header only declares RayAlgorithm and TempWaveManager, and destroying
// the members that own them needs the full types.
EnemyManager::EnemyManager() = default;
EnemyManager::~EnemyManager() = default;

void EnemyManager::setm_pRayAlgorithm(std::unique_ptr<RayAlgorithm> value) {
    m_pRayAlgorithm = std::move(value);
}

// One frame of the level. During a freeze only the countdown runs: enemies, waves and turrets all
// stand still. Otherwise enemies go first, so that the check for an empty list below already sees
// this frame's removals.
void EnemyManager::update(float dt) {
    if (m_nGamePauseTime > 0) {
        updateFreeze(dt);
        return;
    }

    updateEnemies(dt);
    if (GameWorld::shared()->getEndlessMode()) {
        EndlessEnemyCreater::getInstance()->update(dt);
    } else {
        updateAreaWaves(dt);
    }
    if (m_pEnemys.empty() && m_pEnemyWaveManager->getm_bWaitForNextWave()) {
        finishTimedWave();
    } else {
        updateTurrets(dt);
    }
}

// By index: an enemy's update may call more enemies onto the list.
void EnemyManager::updateEnemies(float dt) {
    // The index stays put after a removal, because the next enemy has moved into that slot. The
    // size is read anew each round, so enemies called in during the loop are updated in the same
    // frame.
    for (std::size_t i = 0; i < m_pEnemys.size();) {
        Enemy* enemy = m_pEnemys[i].get();
        enemy->update(dt);
        live::stage().resetZOrder(&live::map(), enemy);
        if (enemy->getm_bRemove()) {
            remvoeAEnemy(enemy);
        } else {
            ++i;
        }
    }
}

void EnemyManager::updateAreaWaves(float dt) {
    if (m_pTempWaveManager.empty() || live::missions().getm_bMissionOver()) return;
    // A copy, as a wave that has ended takes itself off the list.
    for (const auto& wave : WaveList(m_pTempWaveManager)) {
        if (wave->getm_bIsCreating()) {
            wave->update(dt);
        } else {
            wave->countEnemyNum(dt);
        }
    }
}

// Runs when the field is empty and the timed wave manager is waiting. The last wave wins the game.
// Otherwise the next one is set up and the flag cleared, without which an empty field would lead
// back here every frame.
void EnemyManager::finishTimedWave() {
    if (m_pEnemyWaveManager->isLastWave()) {
        live::stage().do_GameWin();
        return;
    }
    m_pEnemyWaveManager->initWaveData();
    m_pEnemyWaveManager->setm_bWaitForNextWave(false);
    live::hud().showManySSCome();
}

// Turrets never move, so they keep the depth that they were placed at.
void EnemyManager::updateTurrets(float dt) {
    for (const auto& [name, turret] : m_pPTEnemys) turret->update(dt);
}

// Starts the freeze. The same number of seconds drives two separate clocks, the countdown in
// updateFreeze and the delay on the frost, so a change to one alone would let the picture and the
// effect drift apart.
void EnemyManager::initPauseEnemy() {
    using namespace eng::act;
    m_nGamePauseTime = GameWorld::shared()->getCurSkillUpdateValue(SkillValue::kFreezeSeconds);
    pauseAllEnemy();

    eng::Sprite* frost = battle::addScreenOverlay("fullScreen02.png");
    // The pulse never ends by itself and stops when the frost is removed.
    frost->runAction(forever(sequence(scaleTo(0.5F, 1.01F), scaleTo(0.5F, 1))));
    frost->runAction(after(m_nGamePauseTime, [frost] { fullScreenCallBack(frost); }));
}

void EnemyManager::fullScreenCallBack(eng::Node* frost) {
    using namespace eng::act;
    frost->runAction(sequence(fadeOut(0.5F), call([frost] { fullScreenRemoveCallBack(frost); })));
}

// Enemies already in the Die state are let go so that their death can play out, while any other
// that is running is paused, such as one that joined after the freeze began. Enemies are not
// updated here, so the dead leave the list only once the freeze is over.
void EnemyManager::updateFreeze(float dt) {
    m_nGamePauseTime -= dt;
    for (const auto& enemy : m_pEnemys) {
        if (enemy->getm_eCurActionState() == ActionState_Enemy::Die) {
            resumeAEnemy(enemy.get());
        } else if (enemy->isRunning()) {
            pauseAEnemy(enemy.get());
        }
    }
    if (m_nGamePauseTime <= 0) resumeAllEnemy();
}

void EnemyManager::pauseAllEnemy() {
    for (const auto& enemy : m_pEnemys) pauseAEnemy(enemy.get());
}

void EnemyManager::resumeAllEnemy() {
    for (const auto& enemy : m_pEnemys) resumeAEnemy(enemy.get());
}

void EnemyManager::hurtEnemy_from_rpg(eng::Vec2 point, int radius) {
    hurtAround(point, radius, BulletType::Rocket);
}

void EnemyManager::hurtEnemy_from_fullScreenBomb(eng::Vec2 point, int radius) {
    hurtAround(point, radius, BulletType::Skill);
}

// Hits every live enemy and turret in the circle, edge included. Distance is not passed on, so
// there is no falloff towards the rim.
void EnemyManager::hurtAround(eng::Vec2 point, int radius, BulletType source) {
    const auto hurt = [&](Enemy& target) {
        if (distance(target, point) <= static_cast<float>(radius)) target.changeToHurt(source);
    };
    for (const auto& enemy : m_pEnemys) hurt(*enemy);
    for (const auto& [name, turret] : m_pPTEnemys) hurt(*turret);
}

void EnemyManager::hurtHero_from_rpg(eng::Vec2 point, int radius) {
    constexpr float kBlastDamage = 10;
    Hero& hero = live::hero();
    // Unlike the blast against enemies, the edge itself does not hurt: at a radius of 100, a hero
    // exactly 100 away is spared.
    if (distance(hero, point) < static_cast<float>(radius)) hero.do_Hurt(kBlastDamage);
}

bool EnemyManager::getNearestEnemyOfPoint(eng::Vec2 point, eng::Vec2& nearest, float range,
                                          bool& isTurret) const {
    // On failure `nearest` is left at the origin and `isTurret` keeps its old value, so callers
    // must check the result before using either.
    nearest = {};
    if (m_pEnemys.empty()) return false;

    int best = INT_MAX;
    const auto consider = [&](const Enemy& target, bool turret) {
        const float gap = distance(target, point);
        if (gap >= range || gap > static_cast<float>(best)) return;
        best = static_cast<int>(gap);
        nearest = target.position();
        isTurret = turret;
    };
    for (const auto& enemy : m_pEnemys) {
        if (!enemy->bCanNotHurt()) consider(*enemy, false);
    }
    for (const auto& [name, turret] : m_pPTEnemys) {
        if (!turret->bCanNotHurtPT()) consider(*turret, true);
    }
    return best != INT_MAX;
}

bool EnemyManager::isEnemyStillInStage(EnemyType kind) const {
    return std::ranges::any_of(m_pEnemys, [&](const auto& enemy) { return enemy->type() == kind; });
}

bool EnemyManager::checkIfAPointInEnemys(eng::Vec2 point, float radius) const {
    return std::ranges::any_of(m_pEnemys,
                               [&](const auto& enemy) { return distance(*enemy, point) < radius; });
}

// Moves the asking enemy when it overlaps another, whereas the variant below stops the other one.
void EnemyManager::checkEnemyToEnemy(Enemy* enemy) const {
    if (std::ranges::any_of(m_pEnemys, [&](const auto& other) { return overlaps(*enemy, *other); }))
        enemy->randomMove();
}

// Stops at most one neighbour per call. Those already stopped, dying or paused are passed over, so
// repeated calls work through a crowd.
void EnemyManager::checkEnemyToEnemy2(Enemy* enemy) const {
    const auto inTheWay = std::ranges::find_if(m_pEnemys, [&](const auto& other) {
        return overlaps(*enemy, *other) && !other->getm_bStopMoveTemp() && !other->isDying() &&
               !other->getm_bPauseUpdate();
    });
    if (inTheWay != m_pEnemys.end()) (*inTheWay)->setm_bStopMoveTemp(true);
}

// Writes `amount` only when the roll succeeds, so it may be read only after a true result.
bool EnemyManager::createCoins(const Enemy* enemy, int& amount) {
    return rollAmount(enemy->m_nCoinsProbability, enemy->m_nCoinsMin, enemy->m_nCoinsMax, amount);
}

bool EnemyManager::createSunshine(const Enemy* enemy, int& amount) {
    return rollAmount(enemy->m_nSunshineProbability, enemy->m_nSunshineMin, enemy->m_nSunshineMax, amount);
}

bool EnemyManager::createSpecialDrop(const Enemy* enemy, int& /*amount*/) {
    return rollPercent(enemy->m_fDropProbability);
}

bool EnemyManager::createJiaTeLin(const Enemy* enemy) {
    return rollPercent(static_cast<float>(enemy->m_nJiaTeLin));
}

bool EnemyManager::createHuoJianTong(const Enemy* enemy) {
    return rollPercent(static_cast<float>(enemy->m_nHuoJianTong));
}
