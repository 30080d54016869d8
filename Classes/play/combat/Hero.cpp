/*
 * Builds the hero's nodes and holds the bonuses to his speed and hit points. Speed is a base value
 * plus a mode: the mode setters derive the walking speed from the base, while maximum speed
 * replaces it with a fixed one. Setting up follows a fixed order, since changing the action plays
 * animations on the body and gun, which must exist by then.
 */
#include "combat/Hero.h"

#include "combat/Battle.h"
#include "state/GameWorld.h"

namespace {

constexpr float kMaxSpeed = 250;
constexpr float kWaterSpeedFactor = 0.75F;
constexpr float kDoufuHp = 3;
constexpr float kSecondHeroHpBonus = 0.2F;

}  // namespace

Hero::~Hero() {
    stopLoopingSounds();
}

bool Hero::init() {
    const GameWorld& world = *GameWorld::shared();
    const bool firstHero = world.m_nPlayInfo[0] == HeroState::kChosen;
    m_pBodyAnim = battle::addAnimation(*this, *this, firstHero ? "hero_1" : "hero0", "stand_down");
    m_pGunAnim = battle::addAnimation(*this, *this, firstHero ? "guns_1" : "guns0", "jq_up");
    changeAction(ActionState_Hero::Stand, EightDirection::Down, true);
    addReloadBar();

    normalSpeed();
    initAllHeroState();
    addHpMax(world.m_bDoufuMode ? kDoufuHp : world.getCurSkillUpdateValue(SkillValue::kHeroMaxHp));
    // Must follow the line above, as it takes a fifth of the maximum set there: 3 becomes 3.6.
    if (world.m_nPlayInfo[1] == HeroState::kChosen) addHpMax(m_fMaxHP * kSecondHeroHpBonus);
    return true;
}

void Hero::addReloadBar() {
    m_pAndBulletProgressTimer = add(eng::ProgressSprite::create("addbullet02.png"), 100);
    eng::ProgressSprite& bar = *m_pAndBulletProgressTimer;
    bar.setPosition(0, 80);
    bar.setVisible(false);
    bar.add(eng::Sprite::create("addbullet01.png"), -1)->setPosition(bar.size().center());
}

void Hero::updateAndBulletProgress(float fraction) {
    m_pAndBulletProgressTimer->setPercent(fraction * 100);
}

void Hero::normalSpeed() {
    // While the stage's flag is set, the maximum speed stays.
    if (live::stage().m_bMaxSpeed) return;
    m_nSpeedMode = SpeedMode::Normal;
    m_fWalkSpeed = m_fBaseWalkSpeed;
}

void Hero::maxSpeed() {
    m_nSpeedMode = SpeedMode::Maximum;
    m_fWalkSpeed = kMaxSpeed;
}

void Hero::slowSpeed() {
    // Water does not slow a hero at maximum speed. Otherwise a base of 160 gives 120.
    if (m_nSpeedMode == SpeedMode::Maximum) return;
    m_nSpeedMode = SpeedMode::Slowed;
    m_fWalkSpeed = m_fBaseWalkSpeed * kWaterSpeedFactor;
}

void Hero::addSpeed(float speed) {
    m_fBaseWalkSpeed += speed;
    m_fWalkSpeed += speed;
}

void Hero::addHpMax(float hp) {
    // Raising both keeps the damage already taken: 50 of 100 plus 20 gives 70 of 120.
    m_fMaxHP += hp;
    m_fHP += hp;
}
