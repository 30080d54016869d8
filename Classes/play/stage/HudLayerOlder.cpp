// Handlers for the older generation of in-level controls: the four-button gun row, the win and fail
// dialogs and the controls overlay. The present HUD builds none of them.
#include "actions/Actions.h"
#include "combat/Hero.h"
#include "extension/advance/SpriteButton.h"
#include "extension/utils/Depth.h"
#include "ingame/LevelExit.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

constexpr int kRevivePrice = 2;
constexpr int kHealPrice = 1;
constexpr float kButtonFade = 0.1f;

// Button number key stands at x = 300 + 70 * key, so the four are at 300, 370, 440 and 510.
constexpr eng::Vec2 kFirstGunButton{300, 40};
constexpr eng::Vec2 kGunButtonStep{70, 0};

struct Callout {
    const char* picture;
    eng::Vec2 position;
};

constexpr Callout kControlCallouts[] = {
    {"jx_jineng.png", {623, 322.5f}},     {"jx_shangdan.png", {488.5f, 100}},
    {"jx_xuetiao.png", {222, 388}},       {"jx_yaoganL.png", {154.5f, 140.5f}},
    {"jx_yaoganR.png", {640.5f, 182.5f}}, {"jx_zhuangbei.png", {361.5f, 160}},
};

}  // namespace

void HudLayer::onm_pFirstGunPressed() {
    pressGunButton(0);
}

// The second button also ends the machine gun lesson: it removes the prompt, returns the stage to
// Running and records the lesson as complete, then chooses the gun like any other press. During
// the bomb lesson the press is dropped.
void HudLayer::onm_pSecondGunPressed() {
    const StageState state = stage().getm_nGameState();
    if (state == StageState::TeachingBomb) return;

    GameWorld& world = *GameWorld::shared();
    if (state == StageState::TeachingMachineGun && !world.isThisTeachingComplete(kTaughtMachineGun)) {
        removePrompts({kTagGunShield});
        stage().setm_nGameState(StageState::Running);
        world.doCompleteTeachingType(kTaughtMachineGun);
    }
    pressGunButton(1);
}

void HudLayer::onm_pThirdGunPressed() {
    pressGunButton(2);
}

void HudLayer::onm_pFourGunPressed() {
    pressGunButton(3);
}

// All four buttons end here. A pending replacement goes first, because it rewrites the slot whose
// gun is looked up next; the other way round, the old gun would be chosen.
void HudLayer::pressGunButton(int key) {
    if (m_bNextPressGunIsReplace) replaceAGun(key);

    GameWorld& world = *GameWorld::shared();
    const GunType gun = world.getGunTypeOfID(key);
    // A type at or past the graded guns is not selected: slot, type and cover stay as they were. A
    // replacement made just above still stands.
    if (toInt(gun) >= GameWorld::kGradedGunCount) return;
    world.m_nCurGunSlot = key;
    world.m_nCurGunType = gun;
    changeGun(key);
    setGunZheDangPos(key);
}

// Puts the waiting gun into the pressed slot, closes the dialog that asked for a slot and lets the
// level run again. The handlers pass keys 0 to 3, which index the slots directly.
void HudLayer::replaceAGun(int key) {
    GameWorld& world = *GameWorld::shared();
    world.m_gunSlots[key] = m_eWillReplaceGunType;
    world.paddingGunAttribute();
    // The dialog may be absent. The world's pointer is cleared right after the removal, so that
    // nobody reaches a dialog that has left the scene.
    if (eng::Node* dialog = world.getm_pBuyGunGiftReplaceGun()) dialog->removeFromParent();
    world.setm_pBuyGunGiftReplaceGun(nullptr);
    stage().resumeLevel();
    m_bNextPressGunIsReplace = false;
}

// "Zhedang" is the cover over the chosen gun's button.
void HudLayer::setGunZheDangPos(int key) {
    // For key 2 the cover glides to x 440 in a tenth of a second. Without a cover nothing moves.
    if (m_pGunCover) m_pGunCover->runAction(act::moveTo(0.1f, kFirstGunButton + kGunButtonStep * key));
}

// The type is ignored: each gun gets the same slot picture.
eng::RefPtr<SpriteButton> HudLayer::getBtnAsGunType(GunType) const {
    return SpriteButton::createWithPicture("aocao_zhuangbei_Ingame.png");
}

void HudLayer::onAddHPPressed() {
    GameWorld& world = *GameWorld::shared();
    Hero& hero = *stage().getm_pHero();
    // Both refusals come before the payment, so a hero at full health or a player short of
    // diamonds loses nothing.
    if (hero.getm_fHP() >= hero.getm_fMaxHP() || world.getZuanValue() < kHealPrice) return;
    world.alterZuanShiNum(-kHealPrice);
    hero.alter_m_nHP(hero.getm_fMaxHP());
    showHeroHealth();
}

// With too few diamonds the press has no effect and the button stays visible. Otherwise the hero
// is revived, the price is taken and the button fades.
void HudLayer::onGameFailedDialogRebirthPressed(eng::Node* button) {
    if (GameWorld::shared()->getZuanValue() < kRevivePrice) return;
    stage().rebirthHero();
    GameWorld::shared()->alterZuanShiNum(-kRevivePrice);
    button->runAction(act::fadeOut(kButtonFade));
}

// "Chongshi" is to try again.
void HudLayer::onGameFailedDialogChongShiPressed(eng::Node* button) {
    button->runAction(act::fadeOut(kButtonFade));
    level_exit::replay();
}

void HudLayer::onGameFailedDialogNextLevelPressed() {
    level_exit::toMenus();
}

void HudLayer::onGameWinDialogChongShiPressed() {
    stage().doSmtFromGameToUI();
    GameWorld::shared()->replaceToUIStore();
}

// Steps to the next small level, or from the last one to small level 0 of the next big level.
// After the very last level neither number changes. The numbers must be set before the shared exit
// below leaves the stage.
void HudLayer::onGameWinDialogNextLevelPressed() {
    GameWorld& world = *GameWorld::shared();
    if (world.m_nCurSmallLevel != GameWorld::kSmallLevelCount - 1) {
        ++world.m_nCurSmallLevel;
    } else if (world.m_nCurBigLevel != GameWorld::kBigLevelCount - 1) {
        ++world.m_nCurBigLevel;
        world.m_nCurSmallLevel = 0;
    }
    onGameWinDialogChongShiPressed();
}

void HudLayer::showGameWinDialog() {
    stage().do_GameWin();
}

// Callouts and back button are children of one tagged overlay, so onTeachingExitBtn takes them all
// away by that single tag.
void HudLayer::teachingLayerColorCallBack() {
    auto* overlay = add(eng::Layer::create(), depth::kOverlay);
    overlay->setTag(kTagControlsOverlay);
    for (const Callout& callout : kControlCallouts) place::sprite(overlay, callout.picture, callout.position);

    auto* back = overlay->add(
        SpriteButton::createWithPicture("an_fanhui.png", [this](SpriteButton*) { onTeachingExitBtn(); }));
    back->setZoomInOnHighlight(true);
    back->setPosition(909.5f, 449.5f);
    // The button waits three seconds at x 909.5 and then slides left to 401.5. The pulse is a
    // separate action: it changes only the scale, so it can run beside the slide, and it repeats
    // until the button goes.
    back->runAction(
        act::sequence(act::delay(3), act::ease(eng::Ease::ExpoInOut, act::moveTo(0.6f, {401.5f, 449.5f}))));
    back->runAction(act::forever(act::sequence(act::scaleTo(0.5f, 1.02f), act::scaleTo(0.5f, 0.98f))));
}

void HudLayer::onTeachingExitBtn() {
    removePrompts({kTagControlsOverlay});
    stage().setm_nGameState(StageState::Running);
}
