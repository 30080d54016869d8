// An enemy's life: being built, being readied, and the frame around its AI.
#include "combat/Enemy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "combat/Battle.h"
#include "combat/EnemyHurtFS.h"
#include "combat/EnemyKind.h"
#include "core/Log.h"
#include "extension/utils/Tools.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "widgets/SceneFile.h"

namespace {

constexpr eng::Color kFrozenBlue{41, 133, 209};
constexpr float kBoss5Scale = 1.3F;
constexpr float kFramesPerSecond = 60;
constexpr float kCommanderTagRange = 1'000'000;

struct RageStep {
    float afterSeconds;
    const char* animation;
};
constexpr RageStep kRageSteps[] = {{8, "animation0"}, {13, "animation1"}, {18, "animation2"}};
constexpr int kRageStepCount = static_cast<int>(std::size(kRageSteps));

// How much tougher the story's enemies are than their table says: about 1 in the first level, 10 in the last.
double levelFactor(const GameWorld& world) {
    // The sine rises fast and then flattens: halfway through the story the factor is already about
    // 7.3, and it is 10.2 when level equals kStoryLevelCount.
    const int level = world.m_nCurBigLevel * kLevelsPerChapter + world.m_nCurSmallLevel;
    return std::sin(level * std::numbers::pi / (2 * kStoryLevelCount)) * 10 + 0.2;
}

}  // namespace

bool Enemy::init(EnemyType kind, float delay) {
    if (delay > 0) {
        setm_bPauseUpdate(true);
        runAction(eng::act::after(delay, [this] { continueUpdate(); }));
    }
    // The kind must be stored first, because init_normal and initHPRect read it through type().
    setm_nClass_Id(toInt(kind));
    if (EnemyKind::of(kind).file) init_normal();
    initHPRect();
    m_bTurnCounterClockwise = battle::coinFlip();
    return true;
}

void Enemy::init_normal() {
    const EnemyKind& kind = EnemyKind::of(type());
    m_pDieAnim = battle::addAnimation(*this, *this, "die", "die");
    m_pDieAnim->setVisible(false);
    m_pAnim = battle::addAnimation(*this, *this, kind.file, kind.defaultAnimation, kind.secondsPerUnit);
    m_pAnim->setScale(kind.animationScale);

    m_pLightCircle = eng::Sprite::create("quan_xuanzhong.png");
    m_pLightCircle->setScale(0.7F);
    m_pLightCircle->setVisible(false);
    addChild(m_pLightCircle, -100);

    if (type() == EnemyType::Boss5) setScale(kBoss5Scale);
    if (type() == EnemyType::Commander) {
        battle::reseedFromClock();
        m_fCommanderTag = eng::random::fraction() * kCommanderTagRange;
    }
    if (type() == EnemyType::StoryBoss) {
        m_pAnim->setFlipX(true);
    } else if (!standsStill()) {
        play("out", Play::Once);
    }
}

void Enemy::initHPRect() {
    m_pHP_red = eng::Sprite::create("image-2656.png");
    m_pHP_green = eng::Sprite::create("image-2661.png");
    layOutHPBar(*m_pHP_red, *m_pHP_green, EnemyKind::of(type()).barHeight);
    initAnimationNode(m_fHPHeight);

    m_pHPBar = add(eng::Node::create());
    m_pHPBar->addChild(m_pHP_red, 0);
    m_pHPBar->addChild(m_pHP_green, 1);
    m_pHPBar->setVisible(!isBreakable(type()) && type() != EnemyType::StoryBoss);
}

void Enemy::layOutHPBar(eng::Sprite& back, eng::Sprite& fill, float height) {
    m_fGreenRectWidth = fill.size().width;
    m_fHPHeight = height;
    for (eng::Sprite* sprite : {&back, &fill}) {
        sprite->setAnchor({0, 0.5F});
        // Anchored at its left edge, the fill shrinks toward the left as its x scale drops;
        // starting half the width to the left centres the bar.
        sprite->setPosition({-m_fGreenRectWidth / 2, height});
    }
}

// The skull over the head of an enemy in a rage.
void Enemy::initAnimationNode(float height) {
    constexpr const char* kFile = "animation/kulotou.csb";
    m_pRageMark = add(eng::loadScene(kFile));
    m_pRageMark->setPosition(0, height + 15);
    m_pRageMark->setVisible(false);
    m_pRageTimeline = eng::Timeline::load(kFile);
    m_pRageMark->runAction(m_pRageTimeline);
}

void Enemy::rebirth(float waitFrames, const std::string& spawnName, float hpScale) {
    GameWorld& world = *GameWorld::shared();
    // Must come first: scaleStats multiplies the stats in place, so without fresh table values the
    // scaling would pile up from life to life.
    world.setEnemyInfo(spawnName, this);
    scaleStats(hpScale);
    m_nIDInEnemyInfo = Tools::str2num(Tools::getSecondSplit_OfChar(spawnName));

    m_eCurActionState = standsStill() ? State::ObjectStand : State::Waiting;
    // Waiting and freezing share this counter. A kind that stands still gets 1, so its first
    // update goes through stayFrozen, which brings it to 0 and resumes it.
    m_nEnemyPauseCount = standsStill() ? 1 : static_cast<int>(waitFrames);
    m_bRemove = m_bPathBlocked = m_bStopMoveTemp = m_bSecondForm = false;
    m_pNextPoint = {};
    // update computes no boxes for a waiting enemy, so the last life's box would go on catching
    // bullets.
    m_rGreenRect = {};
    m_fPhaseTimer = m_fCallInterval = m_fRageTime = 0;
    m_nRageStep = 1;
    resetLook();

    // Outside the endless mode a boss shows its HP on the HUD.
    const bool usesHudBar = isBoss(type()) && !world.getEndlessMode();
    showHPBar(!usesHudBar && type() != EnemyType::StoryBoss);
    if (usesHudBar) {
        live::hud().bossHpShow();
        live::hud().showBigWaveComming();
    }
}

void Enemy::scaleStats(float hpScale) {
    const GameWorld& world = *GameWorld::shared();
    const float jitter = static_cast<float>(eng::random::below(100)) * 0.001F;
    // Takes off up to 0.099, so that equal enemies differ a little, then turns points per frame
    // into points per second: 1 becomes 54.06 to 60.
    m_fBaseSpeed = m_fMoveSpeed = (m_fMoveSpeed - jitter) * kFramesPerSecond;
    m_fRageSpeedGain = EnemyKind::of(type()).rageSpeed - m_fBaseSpeed;

    const double factor = levelFactor(world);
    // Boss1 keeps its table HP here. For the others a scale of 1 means the level factor, so an
    // endless wave, whose scale starts at 1.5, ignores the level.
    if (type() != EnemyType::Boss1) m_nHPMAX = static_cast<int>(m_nHPMAX * (hpScale != 1 ? hpScale : factor));
    if (world.m_bDoufuMode) m_nHPMAX *= 2;
    // A factor as low as 0.2 can truncate a small HP to 0, and hpFraction divides by the maximum.
    m_nHP = m_nHPMAX = std::max(m_nHPMAX, 1);

    // The damage dealt is a flat 1 in this mode, the table's value in endless play, and scaled by
    // the level otherwise.
    if (world.m_bDoufuMode) {
        m_fHurtHPToHero = 1;
    } else if (!world.getEndlessMode()) {
        m_fHurtHPToHero = static_cast<float>(m_fHurtHPToHero * factor);
    }
}

// Undoes whatever the last life's death left on show.
void Enemy::resetLook() {
    m_pAnim->setVisible(true);
    m_pDieAnim->setVisible(false);
    m_pDieAnim->runAnimation("die", 0, true);
    m_pRageMark->setVisible(false);
    m_pRageTimeline->pause();
    m_pLightCircle->setVisible(false);
    m_pHP_green->setScaleX(1);
    if (standsStill()) play("stand", Play::Loop);
    // Kinds that walk in stay hidden until waitToEnter shows them.
    setVisible(standsStill());
}

void Enemy::clearPrompts() {
    const eng::Node* const own[] = {m_pAnim.get(), m_pDieAnim, m_pLightCircle.get(), m_pRageMark, m_pHPBar};
    // Loops over a copy, because removing a child changes the real list.
    for (const auto& child : std::vector(children())) {
        if (auto* number = dynamic_cast<EnemyHurtFS*>(child.get())) {
            number->runOverCallBack();
        } else if (std::ranges::find(own, child.get()) == std::end(own)) {
            child->removeFromParent();
        }
    }
}

void Enemy::showHPBar(bool visible) {
    m_pHP_red->setVisible(visible);
    m_pHP_green->setVisible(visible);
}

void Enemy::tint(eng::Color color) {
    // update calls this every frame, so the colour is set only when it changes.
    if (m_pAnim->color() != color) m_pAnim->setColor(color);
}

void Enemy::update(float dt) {
    // Runs ahead of the state checks, so rage time goes on while the enemy waits or is frozen.
    if (EnemyKind::of(type()).rageSpeed != EnemyKind::kNoRage) detectSpeed(dt);

    const bool red = m_fHurtTintTime > 0 || m_nBaLight == 1;
    if (red) m_fHurtTintTime -= dt;
    tint(red ? battle::kHurtRed : eng::kWhite);

    m_bHeroSoughtThisFrame = false;
    // Waiting is tested before the pause count because both use the same counter; otherwise a
    // waiting enemy would be handled as a frozen one.
    if (m_eCurActionState == State::Waiting) {
        waitToEnter();
    } else if (m_nEnemyPauseCount > 0) {
        stayFrozen();
    } else if (!getm_bPauseUpdate()) {
        updateTwoBoundingBox();
        runAI(dt);
    }
}

void Enemy::waitToEnter() {
    if (m_nEnemyPauseCount > 0) {
        --m_nEnemyPauseCount;
        return;
    }
    setVisible(true);
    resumeAEnemy(this);
    findHero(false);
    request(State::Enter);
}

void Enemy::stayFrozen() {
    --m_nEnemyPauseCount;
    // Death lifts the freeze at once, or its animation would stand still.
    if (m_eCurActionState == State::Die) m_nEnemyPauseCount = -1;
    // With 3 frames, two updates keep it paused, the third resumes it, and the AI runs again from
    // the fourth.
    if (m_nEnemyPauseCount <= 0) {
        resumeAEnemy(this);
    } else if (isRunning()) {
        pauseAEnemy(this);
    }
}

void Enemy::detectSpeed(float dt) {
    if (m_nRageStep <= kRageStepCount) {
        const RageStep& step = kRageSteps[m_nRageStep - 1];
        // Only the mark's first appearance waits for a living enemy; once shown, it goes on growing
        // behind a death that has hidden it.
        const bool first = m_nRageStep == 1;
        if (m_fRageTime > step.afterSeconds && !(first && m_eCurActionState == State::Die)) {
            m_pRageTimeline->playAnimation(step.animation, true);
            if (first) m_pRageMark->setVisible(true);
            ++m_nRageStep;
        }
    }

    m_fRageTime += dt;
    constexpr float kStart = kRageSteps[0].afterSeconds;
    constexpr float kEnd = kRageSteps[kRageStepCount - 1].afterSeconds;
    if (m_fRageTime >= kStart && m_fRageTime <= kEnd) {
        // A straight line from base speed at 8 seconds to rage speed at 18: with 60 and 120, 13
        // seconds give 90. Past 18 the last value stays.
        m_fMoveSpeed = m_fBaseSpeed + m_fRageSpeedGain * (m_fRageTime - kStart) / (kEnd - kStart);
    }
}

void Enemy::pauseAEnemy(Enemy* enemy) {
    enemy->tint(kFrozenBlue);
    pauseAEnemyWithoutColor(enemy);
}

// Three things are stopped: the flag halts the AI in update, and the animation and the enemy's own
// node are paused separately. resumeAEnemy undoes all three.
void Enemy::pauseAEnemyWithoutColor(Enemy* enemy) {
    enemy->setm_bPauseUpdate(true);
    enemy->m_pAnim->pause();
    enemy->pause();
}

void Enemy::resumeAEnemy(Enemy* enemy) {
    // Also ends the standstill that a delay given to init began, since both use the same flag.
    enemy->setm_bPauseUpdate(false);
    enemy->tint(eng::kWhite);
    enemy->m_pAnim->resume();
    enemy->resume();
}

void Enemy::updateTest(float) {
    eng::log("m_nHP = %d , m_nHPMAX = %d", m_nHP, m_nHPMAX);
}
