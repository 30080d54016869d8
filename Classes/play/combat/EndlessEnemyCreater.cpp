/*
 * Times and composes the waves of endless play. update adds up time and, when the interval is
 * over, randonCreateEnemy sends the next wave of the cycle, unless the map is crowded. Each enemy
 * is drawn from a free list, so a list that runs dry makes the wave smaller, and a kind must be
 * given back before that entry can be drawn again. The single instance is built on first use and
 * reads its spawn points from the live map then, so it keeps those points until it is destroyed.
 */
#include "combat/EndlessEnemyCreater.h"

#include <algorithm>

#include "combat/Battle.h"
#include "combat/EnemyManager.h"
#include "core/Log.h"
#include "extension/utils/GameResetStep.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"

namespace {

// A wave of this size is a big one: these take the place of as many normal enemies.
constexpr int kBigWaveSize = 10;
constexpr int kBigEnemies = 2;
constexpr int kBosses = 1;

constexpr float kSecondsBetweenWaves = 8;
constexpr float kSecondsBetweenCycles = 30;
constexpr std::size_t kCrowdLimit = 30;
constexpr std::size_t kSpawnPointsUsed = 20;
constexpr float kHpGainPerWave = 0.5F;

}  // namespace

std::unique_ptr<EndlessEnemyCreater> EndlessEnemyCreater::m_pCurManager;

namespace {
const GameResetStep forget([] { EndlessEnemyCreater::destroyInstance(); });
}  // namespace

EndlessEnemyCreater* EndlessEnemyCreater::getInstance() {
    if (!m_pCurManager) {
        m_pCurManager = std::make_unique<EndlessEnemyCreater>();
        m_pCurManager->initPos();
    }
    return m_pCurManager.get();
}

void EndlessEnemyCreater::destroyInstance() {
    m_pCurManager.reset();
}

void EndlessEnemyCreater::initPos() {
    m_vEndlessPos = live::map().getEndLessPos();
    if (m_vEndlessPos.size() > kSpawnPointsUsed) m_vEndlessPos.resize(kSpawnPointsUsed);
    if (m_vEndlessPos.empty()) m_vEndlessPos.push_back(live::map().getm_pHeroPos());
}

void EndlessEnemyCreater::update(float dt) {
    m_fTimer += dt;
    if (m_fTimer >= m_fInterval) randonCreateEnemy();
}

void EndlessEnemyCreater::randonCreateEnemy() {
    m_fTimer = 0;
    const std::size_t alive = live::enemies().getm_pEnemys().size();
    eng::log("Count = %zu", alive);
    // The timer is already back at 0 but the step is unchanged, so the same wave is tried again
    // after another full interval.
    if (alive >= kCrowdLimit) return;

    // The first wave gets a scale of 1.5, the fifth 3.5.
    const float hpScale = 1 + kHpGainPerWave * static_cast<float>(++m_nWaveCount);
    const auto isBigWaveDue = [this] { return m_nWaveCounts[m_nStep] >= kBigWaveSize; };
    const int big = isBigWaveDue() ? kBigEnemies : 0;
    const int bosses = isBigWaveDue() ? kBosses : 0;
    // In the wave of 10, i starts at 2 + 1, which leaves 7 normal enemies.
    for (int i = big + bosses; i < m_nWaveCounts[m_nStep]; ++i) spawn(getANormalEnemyID(), hpScale);
    for (int i = 0; i < big; ++i) spawn(getABigEnemy(), hpScale);
    for (int i = 0; i < bosses; ++i) spawn(getABoss(), hpScale);

    m_nStep = (m_nStep + 1) % m_nWaveCounts.size();
    m_fInterval = m_nStep == 0 ? kSecondsBetweenCycles : kSecondsBetweenWaves;
    // m_nStep now points at the next wave, so the warning comes right after the wave of 6, at
    // least 8 seconds ahead of the big one.
    if (isBigWaveDue()) live::hud().showBigWaveComming();
}

void EndlessEnemyCreater::spawn(std::optional<EnemyType> kind, float hpScale) {
    if (!kind) return;
    const eng::Vec2 point = m_vEndlessPos[eng::random::below(std::ssize(m_vEndlessPos))];
    // A dropped spawn gives its id back, or the lists would run dry over a long run.
    if (!live::enemies().createAEnemy(0, getNameByIndex(*kind), 0, point, 0, hpScale)) recycle(*kind);
}

std::optional<EnemyType> EndlessEnemyCreater::draw(std::vector<EnemyType>& ids) {
    if (ids.empty()) return std::nullopt;
    const auto drawn = ids.begin() + eng::random::below(std::ssize(ids));
    const EnemyType kind = *drawn;
    ids.erase(drawn);
    return kind;
}

void EndlessEnemyCreater::recycle(EnemyType kind) {
    if (kind == EnemyType::Boss1) {
        recycleABoss(kind);
    } else if (kind == EnemyType::Shield || kind == EnemyType::SlowSpeed) {
        recycleBigEnemyID(kind);
    } else {
        recycleNormalEnemyID(kind);
    }
}

const char* EndlessEnemyCreater::getNameByIndex(EnemyType kind) {
    const auto* member = std::ranges::find(kCast, kind, &CastMember::kind);
    // A kind outside the cast gets the first name, normal_zombie.
    return (member != std::end(kCast) ? member : kCast)->name;
}
