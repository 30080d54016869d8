// The skills, the timed modes that they and the pick-ups switch on, and the buff slots.
#include <algorithm>

#include "actions/Actions.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/SkillNode.h"
#include "core/Random.h"
#include "extension/utils/Depth.h"
#include "extension/utils/MusicHelper.h"
#include "level/LiveLevel.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

constexpr float kSkillSeconds = 30;
constexpr float kBuffSeconds = 20;
constexpr float kIdleModeSeconds = 50;

// The effect nodes among the hero's children.
constexpr int kTagGodEffect = 10002;
constexpr int kTagSpeedEffect = 10003;

constexpr float kBombRoundInterval = 0.5f;
constexpr int kBombRadius = 500;
constexpr int kBombsPerRound = 8;
constexpr float kBombRingStep = 90;
constexpr float kBombFall = 300;
constexpr float kBombFallSeconds = 0.3f;

constexpr float kPushBackRadius = 80;
constexpr int kPushBackFrames = 13;
constexpr float kPushBackSpeed = 13;
constexpr int kPushBackStunFrames = 100;

constexpr int kStrikeCount = 50;
constexpr float kStrikeInterval = 0.05f;
constexpr int kStrikeReachX = 300;
constexpr int kStrikeReachY = 200;
constexpr float kStrikeCoverSeconds = 2;

// Grade 5 still gives one round, 6 to 12 give two, and 13 upwards three.
int bombRoundsOfGrade(int grade) {
    if (grade <= 5) return 1;
    return grade <= 12 ? 2 : 3;
}

void extendEffect(Hero& hero, int tag, float seconds) {
    // Does nothing when the hero has no child with that tag or when the child is not a SkillNode.
    if (auto* effect = dynamic_cast<SkillNode*>(hero.childByTag(tag))) effect->addLastTime(seconds);
}

bool canBePushed(const Enemy& enemy) {
    using enum ActionState_Enemy;
    const ActionState_Enemy state = enemy.getm_eCurActionState();
    // Enemies in Waiting or Enter are left out because a switch to HitBack would replace that
    // state.
    return !isBreakable(enemy.type()) && !enemy.isDying() && state != Waiting && state != Enter;
}

const char* buffIcon(DropGoodsType kind) {
    switch (kind) {
        case DropGoodsType::AttackBox: return "icon_gongji.png";
        case DropGoodsType::DefenceBox: return "icon_fangyu.png";
        // Kinds other than the two boxes all get this picture, an empty slot's included, so
        // callers must check for an empty slot first.
        default: return "icon_sudu.png";
    }
}

/// Adds the frame to an idle counter; true, with the counter reset, when its time is up.
bool countIdleTime(float& counter, float dt) {
    counter += dt;
    // The counter belongs to the caller and keeps its sum between calls, so the time need not pass
    // in one stretch. With frames of 0.5 seconds, the hundredth call returns true and the next
    // count starts from 0.
    if (counter < kIdleModeSeconds) return false;
    counter = 0;
    return true;
}

}  // namespace

void StageScene::skillButtonPressed(SillButtonID id) {
    if (m_nGameState == StageState::Teaching || m_nGameState == StageState::TeachingMove) return;

    // Counted before the switch, so a press counts even when the skill then does nothing, as the
    // freeze does in the bomb lesson.
    live::countDailyTask(DAILYTASK::UseSkills);
    switch (id) {
        case SillButtonID::Bomb: doFullScreenBomb(); break;
        case SillButtonID::Freeze: doFullScreenFrozen(); break;
        case SillButtonID::UnlimitedAmmo: doBleachMode(kSkillSeconds); break;
        case SillButtonID::TopSpeed: doMaxSpeed(kSkillSeconds); break;
        case SillButtonID::GodMode: doGodMode(kSkillSeconds); break;
        case SillButtonID::DoubleAttack: doDoubleAttack(kSkillSeconds); break;
        case SillButtonID::Heal: doJiaHP(); break;
        case SillButtonID::Blast: doBoom(); break;
        case SillButtonID::None: break;
    }
}

void StageScene::doFullScreenBomb() {
    if (m_nGameState == StageState::TeachingBomb) m_pHud->removePrompts({kTagBombArrow, kTagBombText});

    m_bFullScreenBomb = true;
    // A press during a running bombardment starts the count of rounds over.
    m_nBombRound = 0;
    m_fBombInterval = kBombRoundInterval;
    m_fBombTime = 1.1f;  // past the interval, so the first round falls in the next frame
    m_nBombRoundMax = bombRoundsOfGrade(GameWorld::shared()->getGradeOfSkillUpdate(SkillValue::kBombDamage));

    auto* glow = place::sprite(this, "fullScreen03.png", winSize.center(), depth::kOverlay);
    glow->stretchTo(winSize);
    glow->runAction(act::forever(act::sequence(act::scaleTo(0.5f, 1.04f), act::scaleTo(0.5f, 1))));
    // The pulse above never ends, so the glow's end needs a timer of its own. Three rounds at 0.5
    // seconds make it 1.5 seconds.
    glow->runAction(act::sequence(act::delay(m_nBombRoundMax * m_fBombInterval),
                                  act::callWithNode(fullScreenBombCallBack)));
    // The hurt is dealt once per press, however many rounds fall, and around the place where the
    // hero stands by then.
    runAction(act::after(0.5f, [this] { hurtEnemyFromBombCallBack(); }));
}

void StageScene::hurtEnemyFromBombCallBack() {
    m_pEnemyManager->hurtEnemy_from_fullScreenBomb(m_pHero->position(), kBombRadius);
}

void StageScene::updateBombRounds(float dt) {
    if (!m_bFullScreenBomb) return;
    // Checked before the clock moves on, so the flag falls in the frame after the last round.
    if (m_nBombRound >= m_nBombRoundMax) {
        m_bFullScreenBomb = false;
        return;
    }
    m_fBombTime += dt;
    if (m_fBombTime > m_fBombInterval) {
        // The clock goes back to 0 and drops what ran over, so rounds are at least one interval
        // apart and a long frame never brings two at once.
        m_fBombTime = 0;
        playOneFullBomb();
    }
}

void StageScene::playOneFullBomb() {
    ++m_nBombRound;
    // The count has already gone up, so the rounds fall on rings of 180, 270 and 360 around the
    // hero.
    const float radius = kBombRingStep * (m_nBombRound + 1);
    for (int i = 0; i < kBombsPerRound; ++i) {
        // Eight bombs stand 45 degrees apart, beginning to the hero's right. Each starts 300 above
        // its spot and comes down on it.
        const eng::Vec2 spot =
            m_pHero->position() + eng::Vec2::fromAngle(i * 2 * eng::kPi / kBombsPerRound) * radius;
        m_pPropManager->createFullScreenBomb2(spot + eng::Vec2(0, kBombFall), spot);
    }
    runAction(act::after(kBombFallSeconds, [this] { playBombEffect(); }));
}

void StageScene::doFullScreenFrozen() {
    // The bomb lesson ignores the freeze, so its zombies keep moving.
    if (m_nGameState != StageState::TeachingBomb) m_pEnemyManager->initPauseEnemy();
}

void StageScene::doBleachMode(float seconds) {
    m_bBleachMode = true;
    m_pHud->do_bleachMode(seconds);
}

void StageScene::doMaxSpeed(float seconds) {
    // While the mode is on, a further call only lengthens the effect that is there. A second node
    // under the same tag would be out of extendEffect's reach.
    if (m_bMaxSpeed) {
        extendEffect(*m_pHero, kTagSpeedEffect, seconds);
        return;
    }
    m_bMaxSpeed = true;
    m_pHero->addChild(SkillNode::create(SkillNode::Kind::MaxSpeed, seconds), -1, kTagSpeedEffect);
    m_pHero->maxSpeed();
}

void StageScene::doGodMode(float seconds) {
    if (m_bGodMode) {
        extendEffect(*m_pHero, kTagGodEffect, seconds);
    } else {
        m_pHero->addChild(SkillNode::create(SkillNode::Kind::GodMode, seconds), 1, kTagGodEffect);
        // Only the start of the mode pushes enemies away. A call that prolongs it adds time to the
        // effect and to the invincible state, but gives no new push.
        pushBackEnemiesAroundHero();
    }
    m_pHero->addOneHeroState(Hero::kInvincible, seconds);
    m_bGodMode = true;
}

void StageScene::pushBackEnemiesAroundHero() {
    for (const auto& enemy : m_pEnemyManager->getm_pEnemys()) {
        const eng::Vec2 away = enemy->position() - m_pHero->position();
        // The radius is exclusive: an enemy exactly 80 away stays where it is.
        if (away.length() >= kPushBackRadius || !canBePushed(*enemy)) continue;
        enemy->changeAction(ActionState_Enemy::HitBack, enemy->getm_eDirection(), true);
        // The angle points from the hero to the enemy, so each one is driven straight away from
        // him.
        enemy->initMoveBackFromGun(away.angle(), kPushBackFrames, kPushBackSpeed);
        enemy->setm_nEnemyPauseCount(kPushBackStunFrames);
    }
}

void StageScene::doDoubleAttack(float) {
    m_pQTMXTiledMap->do_heroSkillAnimation(m_pHero->position());
}

void StageScene::doJiaHP() {
    m_pHero->addChild(SkillNode::create(SkillNode::Kind::Heal, 2));
    m_pHero->alter_m_nHP(m_pHero->getm_fMaxHP());
    // The HUD is told by hand, after the change, so that it shows the new health.
    m_pHud->showHeroHealth();
}

void StageScene::doBoom() {
    MusicHelper::shared()->playEffect("raw/skillboom.mp3");
    m_pHero->addOneHeroState(Hero::kInvincible, kStrikeCoverSeconds);
    for (int i = 0; i < kStrikeCount; ++i) {
        // The strikes are all queued at once, each with its own delay: the first has none, the
        // last comes after 49 * 0.05 = 2.45 seconds.
        runAction(act::after(kStrikeInterval * i, [this] { doBoomCallBack(); }));
    }
}

void StageScene::doBoomCallBack() {
    const int dx = kStrikeReachX - eng::random::below(2 * kStrikeReachX);
    const int dy = kStrikeReachY - eng::random::below(2 * kStrikeReachY);
    // The hero's position is read at each strike, so the strikes follow him as he walks. The
    // offset spans about 300 to either side and 200 up and down.
    m_pQTMXTiledMap->do_heroSkillAnimation(m_pHero->position() + eng::Vec2(dx, dy));
}

void StageScene::addAutoSkill(DropGoodsType kind) {
    // Takes the first slot that is empty or already holds this kind. A slot found with the same
    // kind is set back to the full 20 seconds, not lengthened, and when no slot fits the buff is
    // lost.
    const auto slot = std::ranges::find_if(m_mAutoSkill, [kind](const AutoSkill& buff) {
        return buff.m_eType == AutoSkill::kEmpty || buff.m_eType == kind;
    });
    if (slot == m_mAutoSkill.end()) return;
    *slot = {kind, kBuffSeconds};
    updateAutoSkillShow();
}

void StageScene::updateAutoSkillAI(float dt) {
    for (AutoSkill& buff : m_mAutoSkill) {
        if (buff.m_eType == AutoSkill::kEmpty) continue;
        buff.m_fTimeLeft -= dt;
        if (buff.m_fTimeLeft > 0) continue;
        // A default AutoSkill has to count as empty, for this is how a slot is freed. Slots do not
        // move up, so the other icons keep their places.
        buff = {};
        updateAutoSkillShow();
    }
}

void StageScene::updateAutoSkillShow() {
    for (std::size_t slot = 0; slot < m_mAutoSkill.size(); ++slot) {
        // Slots and icons share an index, so the HUD needs at least as many icons as there are
        // slots.
        eng::Sprite* icon = m_pHud->getm_pAutoSkillIcons()[slot];
        const DropGoodsType kind = m_mAutoSkill[slot].m_eType;
        icon->setVisible(kind != AutoSkill::kEmpty);
        if (icon->isVisible()) icon->setPicture(buffIcon(kind));
    }
}

bool StageScene::isHasAutoSkill(DropGoodsType kind) const {
    return std::ranges::any_of(m_mAutoSkill, [kind](const AutoSkill& buff) { return buff.m_eType == kind; });
}

void StageScene::bleachModeCountTime(float dt) {
    if (countIdleTime(m_fBleachModeTime, dt)) m_bBleachMode = false;
}

void StageScene::godModeCountTime(float dt) {
    if (countIdleTime(m_fGodModeTime, dt)) m_bGodMode = false;
}

void StageScene::maxSpeedCountTime(float dt) {
    if (countIdleTime(m_fMaxSpeedTime, dt)) m_pHero->normalSpeed();
}

void StageScene::doubleAttackCountTime(float dt) {
    if (countIdleTime(m_fDoubleAttackTime, dt)) m_bDoubleAttack = false;
}

void StageScene::showPromptOnHero(PromptKind kind) {
    m_pHero->showPromptOnBody(kind, 0);
}
