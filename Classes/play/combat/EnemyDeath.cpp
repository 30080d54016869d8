// Dying and breaking: the look of it, what it counts toward, and the loot.
#include <algorithm>
#include <string_view>

#include "combat/Battle.h"
#include "combat/Enemy.h"
#include "combat/EnemyManager.h"
#include "extension/utils/Tools.h"
#include "level/MissionManager.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "state/GameWorld.h"

namespace {

// One row of the table that turns a drop name into the prop it spawns. The rows are tried from the
// top and the first text found wins, so a name holding both "collect" and "c4" gives the mission
// sample.
struct SpecialDrop {
    std::string_view text;  // found anywhere in the drop's name
    PropKind kind;
};
constexpr SpecialDrop kSpecialDrops[] = {
    {"godmode", PropKind::GodMode},
    {"maxspeed", PropKind::MaxSpeed},
    {"bleachmode", PropKind::UnlimitedAmmo},
    {"doubleattack", PropKind::DoubleAttack},
    {"jiaHP", PropKind::HealPack},
    {"collect", PropKind::MissionSample},
    {"c4", PropKind::GoldCup},
    {"jiqiang", PropKind::MachineGunTrial},
    {"juji", PropKind::SniperTrial},
    {"jiatelin", PropKind::GatlingTrial},
    {"sandanqiang", PropKind::ShotgunTrial},
    {"huojiantong", PropKind::RocketTrial},
};

// An endless boss drops one of these one time in three.
constexpr PropKind kEndlessBossGuns[] = {PropKind::SniperTrial, PropKind::GatlingTrial,
                                         PropKind::ShotgunTrial, PropKind::RocketTrial};

// Throws `count` props out from one spot. Each gets its own random landing point, so a heap of
// coins spreads out instead of landing as one. A count of 0 drops nothing.
void dropLoot(PropKind kind, eng::Vec2 from, int count = 1) {
    constexpr int kNearest = 15;
    constexpr float kScatter = 60;
    for (int i = 0; i < count; ++i) {
        live::props().spawn(kind, from, Tools::createARandomPointInCircle(from, kScatter, kNearest));
    }
}

// The level index is checked before it is used as an array index. A negative one counts as not
// found, so the cup can still drop then.
bool isGoldCupFound() {
    const GameWorld& world = *GameWorld::shared();
    const int level = world.curStoryLevelIndex();
    return level >= 0 && world.m_bJinBeiGot[level];
}

}  // namespace

// The ordinary way to die, ignored while the enemy is already dying or transforming. Boss6 gets
// through here twice: the first call refills its health and starts the second form, with no loot
// and no kill counted, and only a later call reaches killOutright.
void Enemy::kill() {
    if (isDying() || isTransforming()) return;
    if (type() == EnemyType::Boss6 && !m_bSecondForm) {
        m_bSecondForm = true;
        m_nHP = m_nHPMAX;
        force(State::Boss6FirstDeath);
        return;
    }
    // Reached by Boss6 only in its second form. A direct call to killOutright skips that form.
    killOutright();
}

void Enemy::killOutright() {
    // A death under way has dropped its loot and counted its kill already.
    if (isDying()) return;
    showHPBar(false);
    // Called ahead of the choice between breaking and dying, so both ends go through the same loot
    // step.
    randomCreateProp();
    // An object breaks rather than dies, so that the wall it stands for opens.
    force(isBreakable(type()) ? State::ObjectBreak : State::Die);
}

// Does everything that must happen once per death: hides the marks, starts the death animation and
// reports the kill to the mission, the endless counter and the daily tasks. It has no guard of its
// own and relies on the isDying check in killOutright, as a second run would count the kill twice.
void Enemy::changeTo_Die() {
    showHPBar(false);
    m_pRageMark->setVisible(false);
    m_pLightCircle->setVisible(false);
    showDeath();

    live::missions().sendKillEnemy(type(), 1);
    if (GameWorld::shared()->getEndlessMode() && type() != EnemyType::Barrel)
        live::hud().addEndlessModeKillNum(1);
    if (type() == EnemyType::Barrel) live::stage().doZhengPingLittle();
    if (explodes()) live::stage().shake();
    countDailyTasks();
    battle::playSound("zombie_dead");
}

// Guard, Spider and SpTeacher die in their own body, with an animation for the way they face. The
// others hide the body and show a separate death animation in its place.
void Enemy::showDeath() {
    if (type() == EnemyType::Guard || type() == EnemyType::Spider || type() == EnemyType::SpTeacher) {
        playFacing("die_up", "die_down");
        return;
    }

    m_pAnim->setVisible(false);
    m_pDieAnim->setVisible(true);
    m_pDieAnim->runAnimation("die", 1, false);
    if (isBoss(type())) {
        live::hud().bossHpHide();
        battle::playSound("boss_dead");
        live::stage().doZhengPingBig();
    }
    // A boss gets this blast on top of its own sound and screen effect above. Whatever neither
    // explodes nor is a boss gets a larger death animation and particles instead.
    if (isBoss(type()) || explodes()) {
        play("die", Play::Once);
        live::map().do_boomAnimationWithoutEffect(position());
        battle::playSound("boom");
    } else {
        m_pDieAnim->setScale(1.3F);
        battle::addParticles(*this, "particle/dead00.plist", {});
    }
}

void Enemy::countDailyTasks() const {
    // Breakable objects are no zombies and do not count, with Biochemistry as the one exception.
    // The checks below are independent of each other, so one death can advance several tasks.
    if (!isBreakable(type()) || type() == EnemyType::Biochemistry)
        live::countDailyTask(DAILYTASK::KillZombies);
    if (type() == EnemyType::DogZombie) live::countDailyTask(DAILYTASK::KillDogZombies);
    if (type() == EnemyType::BulletZombie) live::countDailyTask(DAILYTASK::KillBulletZombies);
    if (type() == EnemyType::Shield) live::countDailyTask(DAILYTASK::KillShieldZombies);
    if (isBoss(type())) live::countDailyTask(DAILYTASK::KillBoss);
}

// The breaking counterpart of changeTo_Die. It reports the kill to the mission itself, but adds
// nothing to the endless counter or the daily tasks.
void Enemy::changeTo_nomove_die() {
    if (type() == EnemyType::Barrel) {
        live::map().do_boomAnimation(position());
        battle::playSound("boom");
    } else if (type() == EnemyType::Box) {
        battle::playSound("mbox");
    }
    play("brock", Play::OnceAndHold);
    // Opens the way by clearing the rectangle that this object is bound to on the map.
    live::map().eraseThisRect(bindingRect, false);
    live::missions().sendKillEnemy(type(), 1);
}

// Rolls each sort of loot separately, so one enemy can leave a special prop, coins and diamonds
// together.
void Enemy::createProp() {
    int amount = 0;
    if (EnemyManager::createSpecialDrop(this, amount)) {
        const auto* special = std::ranges::find_if(kSpecialDrops, [&](const SpecialDrop& row) {
            return m_sDropType.find(row.text) != std::string::npos;
        });
        // A drop name that matches no row spawns nothing, and the rolls below still take place.
        if (special != std::end(kSpecialDrops)) {
            // A cup is given once per story level. The return ends the whole method, so the later
            // rolls are skipped as well.
            if (special->kind == PropKind::GoldCup && isGoldCupFound()) return;
            dropLoot(special->kind, position());
        }
    }

    if (isBoss(type()) && GameWorld::shared()->getEndlessMode() && battle::oneIn(3)) {
        dropLoot(kEndlessBossGuns[eng::random::below(std::size(kEndlessBossGuns))], position());
    }

    if (EnemyManager::createCoins(this, amount)) dropLoot(PropKind::Coin, position(), amount);
    if (EnemyManager::createSunshine(this, amount)) dropLoot(PropKind::Diamond, position(), amount);
}
