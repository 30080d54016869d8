// The teaching states: each runs a reduced frame, without the enemy manager, missions or area events.
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/advance/SpriteButton.h"
#include "extension/utils/Depth.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "stage/HelpShieldLayer.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"

namespace {

void showReloadPrompts(HudLayer* hud) {
    auto* arrow = place::tagged(hud, "jiantou.png", {604, 105}, kDepthPromptArrow, kTagReloadArrow);
    place::bob(arrow, {604, 95}, {604, 115});
    place::tagged(hud, "zi_tishsai04.png", {607, 166}, kDepthPromptText, kTagReloadText);
}

void showGunShield(HudLayer* hud, eng::Node* gunButton) {
    const auto shield = HelpShieldLayer::create();
    shield->initLayer(gunButton, eng::frames::picture("jx_dianji.png"), {345.5f, 126});
    hud->addChild(shield, depth::kOverlay, kTagGunShield);
    shield->addDarkness({150, 150}, {});
}

}  // namespace

void StageScene::tickHeroAndHud(float dt) {
    // Bomb rounds are advanced here too, so a bombardment set off in a lesson runs its course.
    updateBombRounds(dt);
    m_pHero->update(dt);
    m_pHud->update(dt);
}

void StageScene::tickPropsAndDepth(float dt) {
    m_pPropManager->update(dt);
    resetZOrder(m_pQTMXTiledMap, m_pHero);
}

void StageScene::do_GameTeaching(float dt) {
    tickHeroAndHud(dt);
    m_pWeaponManager->update(dt);
    tickPropsAndDepth(dt);
}

// The same frame as do_GameTeaching, but the buff slots also count down.
void StageScene::do_GameTeachingMove(float dt) {
    tickHeroAndHud(dt);
    updateAutoSkillAI(dt);
    m_pWeaponManager->update(dt);
    tickPropsAndDepth(dt);
}

// "Danjia" is the magazine.
void StageScene::do_GameTeachingFillDanJia(float dt) {
    do_GameTeachingMove(dt);
}

void StageScene::do_GameTeachingKillAEnemy(float dt) {
    tickHeroAndHud(dt);
    if (tickLessonZombie(kTagLessonZombie, dt)) {
        m_pHud->removePrompts({kTagFireArrow, kTagFireText});
        // The new state decides how the next frame runs. This one still finishes below, so weapons
        // and props miss no step.
        m_nGameState = StageState::TeachingReload;
        showReloadPrompts(m_pHud);
    }
    updateAutoSkillAI(dt);
    m_pWeaponManager->update(dt);
    tickPropsAndDepth(dt);
}

void StageScene::do_GameTeachingBombKill(float dt) {
    tickHeroAndHud(dt);
    updateAutoSkillAI(dt);
    m_pWeaponManager->update(dt);
    bool killed = false;
    // The |= calls tickLessonZombie for each tag even after a kill. A short-circuiting || would
    // leave the rest of the zombies standing for that frame.
    for (int tag = kTagFirstBombZombie; tag <= kTagLastBombZombie; ++tag) killed |= tickLessonZombie(tag, dt);
    tickPropsAndDepth(dt);
    updateNearestEnemyDir();
    // One dead zombie is enough to end the lesson. The others need not fall.
    if (!killed) return;

    // doFullScreenBomb removes these prompts when the button is pressed. A zombie killed in
    // another way leaves them up until here.
    m_pHud->removePrompts({kTagBombArrow, kTagBombText});
    GameWorld& world = *GameWorld::shared();
    world.doCompleteTeachingType(kTaughtBomb);

    // Only the second gun button ends the last lesson, so a HUD without a gun row skips it.
    SpriteButton* gunButton = m_pHud->getm_pSecondGun();
    if (!gunButton || world.isThisTeachingComplete(kTaughtMachineGun)) {
        m_nGameState = StageState::Running;
        return;
    }
    m_nGameState = StageState::TeachingMachineGun;
    showGunShield(m_pHud, gunButton);
}

// "Jiqiang" is the machine gun.
void StageScene::do_GameTeachingUseJiQiang(float dt) {
    m_pHero->update(dt);
    m_pHud->update(dt);
    updateAutoSkillAI(dt);
    m_pWeaponManager->update(dt);
    m_pPropManager->update(dt);
}

bool StageScene::tickLessonZombie(int tag, float dt) {
    // The counted reference keeps the zombie alive through its update and its removal, either of
    // which may drop the others. A tag without an enemy returns false.
    const eng::RefPtr<Enemy> zombie = dynamic_cast<Enemy*>(m_pQTMXTiledMap->childByTag(tag));
    if (!zombie) return false;
    zombie->update(dt);
    resetZOrder(m_pQTMXTiledMap, zombie);
    if (!zombie->getm_bRemove()) return false;

    // Without its tag the zombie can't be found again, so its death is reported in one frame only,
    // even if the node stays on the map for a while.
    zombie->setTag(eng::kNoTag);
    m_pEnemyManager->remvoeAEnemy(zombie);
    return true;
}
