// Builds the HUD's widgets, at fixed points of the 800 x 480 design space.
#include "actions/Actions.h"
#include "combat/Hero.h"
#include "combat/SkillButton.h"
#include "extension/advance/NumberLabel.h"
#include "extension/advance/SpriteButton.h"
#include "level/QTMXTiledMap.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "widgets/Button.h"

namespace act = eng::act;
using Fill = eng::ProgressSprite::Fill;

namespace {

constexpr DigitAtlas kHealthDigits{"pic/num_blood.png", 10, 14};
constexpr DigitAtlas kPurseDigits{"pic/number_hudlayer.png", 19, 26};
constexpr DigitAtlas kAmmoDigits{"pic/bulletnumber.png", 13, 19};
constexpr DigitAtlas kSkillCountDigits{"extension/jinengd2i11_3.png", 12, 17};

constexpr int kDepthNumbers = 4;
constexpr int kShownSkillUses = 99;
constexpr float kSmallDigits = 0.8f;
constexpr float kNarrowDigits = 0.7f;

constexpr eng::Vec2 kFirstBuffIcon{771, 396};
// Icons are laid out from right to left: 771, 733, 695 and so on.
constexpr eng::Vec2 kBuffIconStep{-38, 0};

// A skill without a case, None included, gets the picture of a locked slot.
const char* skillPicture(SillButtonID skill) {
    switch (skill) {
        case SillButtonID::UnlimitedAmmo: return "11.png";
        case SillButtonID::GodMode: return "22.png";
        case SillButtonID::Blast: return "33.png";
        case SillButtonID::TopSpeed: return "44.png";
        case SillButtonID::Heal: return "55.png";
        default: return "skilllock.png";
    }
}

SkillButton* addSkill(eng::Node* hud, SillButtonID skill, const char* picture, eng::Vec2 position) {
    auto* button = hud->add(SkillButton::createSkillButton(0, picture, picture, picture, skill));
    button->setPosition(position);
    return button;
}

SpriteButton* addMenuButton(eng::Node* hud, const char* name, const char* picture, eng::Vec2 position,
                            SpriteButton::Handler pressed) {
    auto* button = hud->add(SpriteButton::createWithPicture(picture, std::move(pressed)), 1);
    button->setName(name);
    button->setZoomInOnHighlight(true);
    button->setPosition(position);
    return button;
}

eng::Button* addGunButton(eng::Node* hud, const char* name, const char* picture, eng::Vec2 position,
                          int depth, eng::Widget::TouchHandler handler) {
    auto* button = hud->add(eng::Button::create(picture), depth);
    button->setName(name);
    button->setPosition(position);
    button->setTouchHandler(std::move(handler));
    return button;
}

/// A hidden progress bar over its own background.
eng::ProgressSprite* addBar(eng::Node* hud, HudChildTag tag, const char* picture, const char* background,
                            Fill fill, eng::Vec2 position, int depth) {
    auto* bar = hud->add(eng::ProgressSprite::create(picture, fill), depth);
    bar->setTag(tag);
    bar->setPosition(position);
    bar->setVisible(false);
    // Depth -1 puts the background behind the bar although it is the bar's child, so it moves and
    // hides with the bar.
    place::sprite(bar, background, bar->size().center(), -1);
    return bar;
}

// A rate, not an end: 90 degrees in 3 seconds make a full turn in 12. The sign sets the direction,
// and the two sticks turn opposite ways.
eng::ActionPtr spin(float degreesInThreeSeconds) {
    return act::forever(act::rotateBy(3, degreesInThreeSeconds));
}

/// The fire knob swells and fades like a ripple, over and over.
eng::ActionPtr ripple() {
    // Grows to 1.8 while it fades over 1.5 seconds, then is hidden for 0.3 seconds. The hidden
    // steps put opacity and scale back for the next round; without hide() the reset would be seen
    // as a jump backwards.
    return act::forever(act::sequence(act::spawn(act::fadeTo(1.5f, 1), act::scaleTo(1.5f, 1.8f)), act::hide(),
                                      act::scaleTo(0.1f, 1), act::fadeTo(0.1f, 100), act::scaleTo(0.1f, 0.5f),
                                      act::show()));
}

}  // namespace

void HudLayer::addMenuButtons() {
    const float y = m_sWinSize.height - 35;
    addMenuButton(this, "pause", "n_zanting.png", {771, y}, [this](SpriteButton*) { onPauseGamePressed(); });
    auto* store = addMenuButton(this, "store", "an_gouwuche02.png", {711, y},
                                [this](SpriteButton*) { onStorePressed(); });

    m_ShopTishi = place::sprite(store, "uiButtonInGame/gantanhao.png", {5, 10});
    m_ShopTishi->setVisible(false);
    // The blink is attached while the mark is hidden, so showing it later takes no more than
    // setVisible(true).
    m_ShopTishi->runAction(act::forever(act::sequence(act::fadeIn(0.3f), act::fadeOut(0.3f))));
}

// The order matters. Labels, bars and buttons are built before changeGun and updateReadouts write
// to them, and m_pGameUIBatch, the hero, the map and the weapon manager have to exist on entry.
// The mode titles come last.
void HudLayer::initUI() {
    GameWorld& world = *GameWorld::shared();

    place::sprite(m_pGameUIBatch, "n_bgdown.png", {0, 0}, -1, {0, 0})->setFlippedX(true);
    place::sprite(m_pGameUIBatch, "n_bgdown.png", {800, 0}, -1, {1, 0});
    place::sprite(m_pGameUIBatch, "n_bgup.png", {0, 480}, -3, {0, 1})->setScaleX(11);
    addHealthAndPurse();
    addSticks();

    addHp = addSkill(this, SillButtonID::Heal, "uiaddhp.png", {254, 448});
    // The first level hands out its skill in a lesson.
    if (world.m_nTeachingStep == TeachStep::kMove) world.equipSkill(0, SillButtonID::None);
    // Reads the world's skill slots, so slot 0 has to be emptied before this loop, or the first
    // level's button would show a skill.
    for (int slot = 0; slot < std::ssize(kSkillButtonPositions); ++slot) addSkillButton(slot);
    m_pTouchMe = place::sprite(this, "uiButtonInGame/touchme.png", {-100, -100});
    addAmmunition();

    Hero& hero = *stage().getm_pHero();
    hero.changeAction(hero.getm_eCurActionState(), hero.getm_eDirection(), true);
    startTeachingState();
    if (stage().getm_pQTMXTiledMap()->getm_bDarkMode()) initClippingNode();
    initTaskLabel();
    initBleachModeLabel();
    initBossHp();
    // Needs the widgets from addAmmunition, since changeGun ends by refreshing them.
    changeGun(GunSlot::kFirst);
    // A level opens with a camera scene, during which the HUD is not ticked.
    updateReadouts();

    if (world.getEndlessMode()) showEndlessModeTitle();
    if (world.m_bDoufuMode) showDoufuModeTitle();
    // These two modes hand over the controls here; elsewhere that can come from a timeline's
    // "releaseTouch" event, as in onFrameEvent.
    if (world.getEndlessMode() || world.m_bDoufuMode) TouchEnable(true);
}

void HudLayer::addHealthAndPurse() {
    const bool firstHero = GameWorld::shared()->m_nPlayInfo[0] == HeroState::kChosen;
    m_pHP_red = place::sprite(m_pGameUIBatch, firstHero ? "n_aocao_02.png" : "n_aocao.png", {119, 446.5f}, 2);
    m_pHP_green = place::sprite(m_pGameUIBatch, "n_aocao02.png", {92.2f, 449.5f}, 3, {0, 0.5f});
    m_fGreenRectWidth = m_pHP_green->size().width;
    // Current and maximum health meet at x = 150: one is anchored at its right edge, the other at
    // its left, so both grow outwards and do not overlap however many digits they have.
    m_pNBCurHP = place::number(this, kHealthDigits, {150, 450}, {1, 0.5f}, kDepthNumbers);
    m_pNBMaxHP = place::number(this, kHealthDigits, {150, 450}, {0, 0.5f}, kDepthNumbers, true);
    m_pNBCurHP->setScale(kSmallDigits);
    m_pNBMaxHP->setScale(kSmallDigits);

    eng::Vec2 buffPosition = kFirstBuffIcon;
    for (eng::Sprite*& icon : m_pAutoSkillIcons) {
        icon = place::sprite(m_pGameUIBatch, "icon_gongji.png", buffPosition);
        icon->setVisible(false);
        buffPosition += kBuffIconStep;
    }

    place::sprite(m_pGameUIBatch, "icon_jinbi.png", {370, 444}, 2);
    place::sprite(m_pGameUIBatch, "3.png", {370, 444}, -2, {0.1f, 0.5f});
    place::sprite(m_pGameUIBatch, "icon_zhuanshi.png", {530, 449}, 2);
    place::sprite(m_pGameUIBatch, "3.png", {530, 444}, 1, {0.1f, 0.5f});
    m_pNBCurCoinsNum = place::number(this, kPurseDigits, {430, 446}, eng::kAnchorCenter, kDepthNumbers);
    m_pNBCurZuanNum = place::number(this, kPurseDigits, {590, 446}, eng::kAnchorCenter, kDepthNumbers);
    m_pNBCurCoinsNum->setScaleX(kNarrowDigits);
    m_pNBCurZuanNum->setScaleX(kNarrowDigits);
}

void HudLayer::addSticks() {
    place::sprite(m_pGameUIBatch, "n_shoubin_bg.png", kMoveStickCentre);
    place::sprite(m_pGameUIBatch, "n_shoubin_L02.png", kMoveStickCentre)->runAction(spin(-90));
    place::sprite(m_pGameUIBatch, "n_shoubin_bg.png", kFireStickCentre);
    place::sprite(m_pGameUIBatch, "n_shoubin_R.png", kFireStickCentre)->runAction(spin(90));
    m_pLeftTouchSprite = place::sprite(m_pGameUIBatch, "n_shoubing_L.png", kMoveStickCentre);
    m_pRightTouchSprite = place::sprite(m_pGameUIBatch, "n_shoubin_R02.png", kFireStickCentre);
    m_pRightTouchSprite->runAction(ripple());
}

// One body serves three sets of members through tables of pointers: slot 1 fills
// m_pSecondSkillButton and m_pSecondPropNum. The slot therefore has to be 0, 1 or 2, and
// kSkillButtonPositions may not hold more than three entries.
void HudLayer::addSkillButton(int slot) {
    const SillButtonID skill = GameWorld::shared()->getSkill(slot);
    SkillButton** const buttons[] = {&m_pFirstSkillButton, &m_pSecondSkillButton, &m_pThirdSkillButton};
    *buttons[slot] = addSkill(this, skill, skillPicture(skill), kSkillButtonPositions[slot]);

    const auto count = place::makeNumber(kSkillCountDigits, {-3, -20}, eng::kAnchorCenter);
    count->setValue(kShownSkillUses, true);
    // An empty slot has no uses to count.
    count->setVisible(skill != SillButtonID::None);
    eng::RefPtr<NumberLabel>* const counts[] = {&m_pFirstPropNum, &m_pSecondPropNum, &m_pThirdPropNum};
    *counts[slot] = count;
}

void HudLayer::addAmmunition() {
    m_pAndBulletBtn = addGunButton(
        this, "reload", "uiButtonInGame/n_zidanj02.png", {650, 20}, 3,
        [this](eng::Widget* button, eng::TouchPhase phase) { onAndBulletBtnPressed(button, phase); });
    m_pChangeGunBtn = addGunButton(
        this, "changeGun", "uiButtonInGame/n_changegun.png", {620, 75}, 1,
        [this](eng::Widget* button, eng::TouchPhase phase) { onChangeGunButtonPressed(button, phase); });
    m_pAndBulletBtn->setPressedScale(1.3f);
    m_pChangeGunBtn->setPressedScale(1.35f);
    // With no second gun there is nothing to change to. setBright then follows the enabled state,
    // so the button also looks switched off.
    m_pChangeGunBtn->setEnabled(uiTools::getInstance()->m_nEquipIndex[EquipSlot::kSecondGun] !=
                                EquipItem::kNone);
    m_pChangeGunBtn->setBright(m_pChangeGunBtn->isEnabled());

    m_pNBCurBulletResidue = place::number(this, kAmmoDigits, {570, 40}, eng::kAnchorCenter, kDepthNumbers);
    m_pNBCurBulletAll = place::number(this, kAmmoDigits, {617, 40}, eng::kAnchorCenter, kDepthNumbers);
    m_pNBCurBulletResidue->setScale(kSmallDigits);
    m_pNBCurBulletAll->setScale(kSmallDigits);
    place::sprite(m_pGameUIBatch, "xiexian.png", {595, 40}, 4)->setScale(kSmallDigits);

    // The bar is a cover that spreads over the spent rounds of the picture behind it.
    place::sprite(this, "bulletprogress_bg.png", {592, 13});
    // Percent here means rounds spent, the reverse of a fill level: updateCurAndBulletSpriteShow
    // sets 0 for a full magazine and 100 for an empty one.
    m_pBulletNumProgress = add(eng::ProgressSprite::create("bulletprogress.png", Fill::Left), 1);
    m_pBulletNumProgress->setPosition(590, 15);
}

// Switches the batch with the sticks, health bars and purse icons, plus the change-gun and skill
// buttons. The number labels, the reload and menu buttons and addHp hang on the HUD itself and are
// not touched.
void HudLayer::setControlsVisible(bool visible) {
    m_pGameUIBatch->setVisible(visible);
    m_pChangeGunBtn->setVisible(visible);
    for (SkillButton* button : {m_pFirstSkillButton, m_pSecondSkillButton, m_pThirdSkillButton})
        button->setVisible(visible);
}

void HudLayer::initBleachModeLabel() {
    m_pBleachNode = place::loop(this, "animation/wuxianzd.csb", {648, 30}, 9);
    m_pBleachNode->setVisible(false);
    place::sprite(m_pBleachNode, "uiButtonInGame/animationbg.png", {-100, -15}, -2, {0, 0.5f});
    // Anchored at its right edge, so a change in width moves the left end while the right one
    // stays. Depths -2 and -1 put plate and bar, in that order, behind the animation.
    m_pBleachTimeBar =
        place::sprite(m_pBleachNode, "uiButtonInGame/timeprogress.png", {-12, -14}, -1, {1, 0.5f});
}

void HudLayer::initClippingNode() {
    const QTMXTiledMap& map = *stage().getm_pQTMXTiledMap();
    const eng::Vec2 hero = stage().getm_pHero()->position();
    // Twice the screen's size, so that it covers the screen wherever its hole is.
    place::tagged(this, "uiButtonInGame/darkmodestencil.png", hero + map.heroPosToMapPos(hero), -1,
                  kTagDarkStencil)
        ->stretchTo(m_sWinSize * 2);
}

void HudLayer::setClippingPosition(eng::Vec2 point) {
    // A level without dark mode has no stencil, and the call then does nothing.
    if (eng::Node* stencil = childByTag(kTagDarkStencil)) stencil->setPosition(point);
}

// The bar for the tag must already exist, since the result is a reference and cannot say "not
// found". initUI makes the boss bar through initBossHp; the gate and C4 bars need addTimerProgress
// and addTimerProgress1 first.
eng::ProgressSprite& HudLayer::bar(HudChildTag tag) const {
    return *static_cast<eng::ProgressSprite*>(childByTag(tag));
}

void HudLayer::initBossHp() {
    addBar(this, kTagBossBar, "extension/bosshp.png", "extension/bosshpBG.png", Fill::Right, {400, 390},
           kDepthBar)
        ->setPercent(100);
}

void HudLayer::bossHpShow() {
    // The last boss left it empty.
    bar(kTagBossBar).setPercent(100);
    bar(kTagBossBar).setVisible(true);
}

void HudLayer::bossHpHide() {
    bar(kTagBossBar).setVisible(false);
}

void HudLayer::setBossHpPercent(float fraction) {
    // Takes a share from 0 to 1: 0.25 becomes 25 percent.
    bar(kTagBossBar).setPercent(fraction * 100);
}

// A dial that fills clockwise in the middle of the screen. Call it once, before the three methods
// that use the gate bar: a second call would add another bar under the same tag.
void HudLayer::addTimerProgress() {
    addBar(this, kTagGateBar, "unlockgate02.png", "unlockgate01.png", Fill::Clockwise, {400, 240}, 0);
}

void HudLayer::timerProgressShow() {
    bar(kTagGateBar).setVisible(true);
}

void HudLayer::timerProgressHide() {
    bar(kTagGateBar).setVisible(false);
}

void HudLayer::setTimerProgress(float percent) {
    bar(kTagGateBar).setPercent(percent);
}

// The same scheme with a bar of its own, so gate and C4 progress do not share state although both
// sit at 400, 240. This one fills to the right and lies at kDepthBar, the gate's at 0.
void HudLayer::addTimerProgress1() {
    addBar(this, kTagC4Bar, "putc402.png", "putc401.png", Fill::Right, {400, 240}, kDepthBar);
}

void HudLayer::timerProgressShow1() {
    bar(kTagC4Bar).setVisible(true);
}

void HudLayer::timerProgressHide1() {
    bar(kTagC4Bar).setVisible(false);
}

// Passed on unscaled, as in setTimerProgress: 50 means half full, where setBossHpPercent would
// want 0.5.
void HudLayer::setTimerProgress1(float percent) {
    bar(kTagC4Bar).setPercent(percent);
}
