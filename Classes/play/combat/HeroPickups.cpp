// What each pick-up does for the hero, and his change of gun.
#include "actions/Timeline.h"
#include "combat/Battle.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "level/MissionManager.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"
#include "widgets/SceneFile.h"

namespace {

constexpr int kCoinValue = 5;
constexpr float kHealBoxShare = 0.3F;
constexpr float kPowerUpSeconds = 15;
constexpr eng::Vec2 kChestHeight{0, 20};

void tryGun(int key, GunType banner, int spareMagazines) {
    GameWorld::shared()->m_nTryGunClips = spareMagazines;
    live::hud().changeGun(key);
    live::hud().showGunTry(banner);
}

void takeAmmoBox(int key) {
    // With that gun already in hand the box only refills it; otherwise the box switches to the
    // gun.
    if (live::weapons().getm_nCurGun() == key) {
        live::weapons().topUpCurGunBullet();
    } else {
        live::hud().changeGun(key);
    }
}

void takeGoldCup() {
    live::hud().showDropJinBei();
    GameWorld& world = *GameWorld::shared();
    // A negative index means there is no story level to record the cup for, and it must not reach
    // the array.
    if (const int level = world.curStoryLevelIndex(); level >= 0) world.m_bJinBeiGot[level] = true;
}

// The pick-ups that lie about until they are collected; false for any other.
bool takePowerUp(PropKind kind) {
    StageScene& stage = live::stage();
    switch (kind) {
        case PropKind::GoldCup: takeGoldCup(); break;
        case PropKind::GodMode: stage.doGodMode(kPowerUpSeconds); break;
        case PropKind::MaxSpeed: stage.doMaxSpeed(kPowerUpSeconds); break;
        case PropKind::DoubleAttack: stage.doDoubleAttack(kPowerUpSeconds); break;
        case PropKind::UnlimitedAmmo: stage.doBleachMode(kPowerUpSeconds); break;
        case PropKind::HealPack: stage.doJiaHP(); break;
        case PropKind::MachineGunTrial: tryGun(GunSlot::kTrialMachineGun, GunType::MachineGun2, 2); break;
        case PropKind::ShotgunTrial: tryGun(GunSlot::kTrialShotgun, GunType::Shotgun2, 2); break;
        case PropKind::SniperTrial: tryGun(GunSlot::kTrialSniper, GunType::Sniper2, 4); break;
        case PropKind::RocketTrial: tryGun(GunSlot::kTrialRocket, GunType::RocketLauncher1, 2); break;
        case PropKind::MissionSample: live::missions().sendCollect(1); break;
        // Tells hitProps that nothing was taken, so that it plays no sound.
        default: return false;
    }
    return true;
}

}  // namespace

void Hero::hitProps(PropKind kind, int value) {
    // A heal pack has its own particles and a coin shows none; the other kinds share the sparkle.
    if (kind == PropKind::HealPack) {
        add_Particle_1();
    } else if (kind != PropKind::Coin) {
        add_propeffect();
    }

    GameWorld& world = *GameWorld::shared();
    HudLayer& hud = live::hud();
    switch (kind) {
        case PropKind::AttackBox:
        case PropKind::DefenceBox:
        case PropKind::SpeedBox: live::stage().addAutoSkill(kind); break;
        case PropKind::HealBox:
            // The clamp in alter_m_nHP cuts off what is too much: at 80 of 100, the 30 points of a
            // box lead to 100. That method does not call showHeroHealth, so the next line does.
            alter_m_nHP(m_fMaxHP * kHealBoxShare);
            hud.showHeroHealth();
            break;
        case PropKind::RocketAmmoBox:
        case PropKind::RocketLauncher: takeAmmoBox(GunSlot::kTrialShotgun); break;
        case PropKind::GatlingAmmoBox: takeAmmoBox(GunSlot::kTrialMachineGun); break;
        // The box pays the amount passed in, whereas a single coin below ignores it and pays a
        // fixed one.
        case PropKind::CoinBox: world.alterCoinsNum(value); break;
        case PropKind::Coin:
            world.alterCoinsNum(kCoinValue);
            // The HUD keeps its own count for the level beside the total in the world.
            hud.m_nLevelCoinsGot += kCoinValue;
            showPromptOnBody(PromptKind::CoinsGained, kCoinValue);
            battle::playSound("coin_pickup");
            break;
        case PropKind::Diamond:
            world.alterZuanShiNum(1);
            ++hud.m_nLevelZuanGot;
            battle::playSound("zuanshi");
            break;
        case PropKind::GatlingTrial: hud.doHitPropJiatelin(); break;
        default:
            // The sound depends on the result, so a kind that neither switch knows passes without
            // it.
            if (takePowerUp(kind)) battle::playSound("debuff_get");
            break;
    }
}

void Hero::add_propeffect() {
    constexpr const char* kFile = "animation/Node_Baoxiang.csb";
    constexpr int kLastFrame = 55;
    eng::Node* sparkle = add(eng::loadScene(kFile), 10000);
    sparkle->setPosition(kChestHeight);
    auto timeline = eng::Timeline::load(kFile);
    // The sparkle is taken away by the animation's own event, so the handler has to be set for it
    // to disappear.
    timeline->setEventHandler(onFrameEvent);
    sparkle->runAction(timeline);
    timeline->play(0, kLastFrame, false);
}

void Hero::onFrameEvent(const eng::FrameEvent& event) {
    // Other events are ignored. The event named here has to stay in the animation file, as nothing
    // else in this code removes the sparkle.
    if (event.name == "remove") event.node->removeFromParent();
}

void Hero::add_Particle_1() {
    battle::addParticles(*this, "particle/jiaxue.plist", kChestHeight, 1);
}

void Hero::changeGunType(int key) {
    WeaponManager& weapons = live::weapons();
    const int current = weapons.getm_nCurGun();
    // Besides saving a restart of the animations, this keeps the gun in hand from being stored as
    // its own predecessor.
    if (key == current) return;
    // A trial gun is never the one to go back to.
    if (current < GunSlot::kButtonCount) weapons.setm_nPreGun(current);
    // Has to precede changeAction, which reaches playGunAnimation, and that asks the weapon
    // manager for the current gun. The change is forced because state and facing stay the same,
    // and an unforced call would return early and leave the old gun on show.
    weapons.setm_nCurGun(key);
    changeAction(m_eCurActionState, m_eDirection, true);
}
