/*
 * Builds a grid of nine skill cards with a detail panel for the selected one, and sells that
 * skill's next grade. The parts are laid down once in init; after that a press changes only
 * m_nSelected or the grade kept by GameWorld, and updateSkillBtn redraws everything from those
 * two. Buying goes through the enclosing UIStoreLayer, which takes the price and plays the
 * animation, so the page must be attached to the store when its update button is pressed.
 */
#include "older/store/SkillUpdateView.h"

#include "actions/Actions.h"
#include "extension/advance/NumberLabel.h"
#include "older/menus/OlderKit.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace act = eng::act;
using store::kTopLeft;

namespace {

struct SkillCard {
    const char* icon;
    const char* name;
    void (SkillUpdateView::*handler)();
};

// The row number is the skill number. addCard takes the press handler from a row and showCard
// takes the pictures from the same row, so a row that moves must be given the handler of its new
// number.
constexpr SkillCard kCards[kSkillIdCount] = {
    {"icon_hz02.png", "zi_jn_qphz03.png", &SkillUpdateView::onSkillPressed_0},
    {"icon_hz01.png", "zi_jn_bdd03.png", &SkillUpdateView::onSkillPressed_1},
    {"icon_sj02.png", "zi_jn_zczt03.png", &SkillUpdateView::onSkillPressed_2},
    {"icon_zd03.png", "zi_jn_zdsm03.png", &SkillUpdateView::onSkillPressed_3},
    {"icon_sj01.png", "zi_jn_sbgj03.png", &SkillUpdateView::onSkillPressed_4},
    {"icon_hz03.png", "zi_jn_yhjz03.png", &SkillUpdateView::onSkillPressed_5},
    {"icon_zd01.png", "zi_jn_sdwl03.png", &SkillUpdateView::onSkillPressed_6},
    {"icon_zd02.png", "zi_jn_kssj03.png", &SkillUpdateView::onSkillPressed_7},
    {"icon_sj03.png", "zi_jn_dnhj03.png", &SkillUpdateView::onSkillPressed_8},
};

// A part of a card has this tag plus the skill's number.
enum CardPart {
    // The parts are ten apart, so tags stay unique while skill numbers run from 0 to 9: the lock
    // of skill 4 is 14 and its grade is 34. A skill numbered 10 would give its icon the tag 10,
    // which is the lock of skill 0.
    kIcon = 0,
    kLock = 10,
    kLevelCaption = 20,
    kGrade = 30,
    kButton = 40,
    kName = 50,
    kRing = 60,
    kMark = 70
};

// Counts up from 3: the details and the card buttons lie at 4, the pictures on a card at 5, and
// the lock covers them at 6.
enum Depth { kPanelDepth = 3, kDetailDepth, kCardDepth, kLockDepth };

constexpr int kColumns = 3;
// The y step is negative because each further row lies lower on the page.
constexpr eng::Vec2 kCardPitch{191, -87};
constexpr DigitAtlas kGradeDigits{"pic/zi_LV_11x19.png", 11, 19};

// Reads one figure from the skill's table row for the grade the player holds now. The result
// changes as soon as the grade is raised, so a price has to be read before the upgrade. The cast
// drops any fraction.
int infoAtCurrentGrade(int skill, SkillInfo what) {
    const GameWorld& world = *GameWorld::shared();
    return static_cast<int>(world.getSkillUpdateInfo(skill, what, world.getGradeOfSkillUpdate(skill)));
}

}  // namespace

bool SkillUpdateView::init() {
    setPlacedByAnchor(true);
    setAnchor(kTopLeft);
    setPosition(0, 892);

    place::sprite(this, "bgkuang_jineng.png", {12, -10}, kPanelDepth, kTopLeft);
    place::sprite(this, "bg_jineng.png", {181, -318}, kPanelDepth, kTopLeft);
    setm_pBtnUpdate(older::button(this, "an_update.png", {713.5f, -382.5f}, kCardDepth,
                                  [this](SpriteButton*) { onUpdatePressed(); }));
    older::button(this, "an_return.png", {85, -382.5f}, kCardDepth,
                  [this](SpriteButton*) { onReturnPressed(); });
    for (int skill = 0; skill < kSkillIdCount; ++skill) addCard(skill);
    addDetails();
    // Has to come last: it looks the card parts up by tag and writes to the detail nodes, all of
    // which must exist by now.
    updateSkillBtn();
    return true;
}

void SkillUpdateView::addCard(int skill) {
    // Cards fill the grid row by row. Skill 5 is in column 2 of row 1, so its shift is (382, -87)
    // and its icon lands at (639, -158).
    const eng::Vec2 shift(kCardPitch.x * (skill % kColumns), kCardPitch.y * (skill / kColumns));
    const auto addPart = [&](CardPart part, const char* picture, eng::Vec2 position, eng::Vec2 anchor) {
        auto* sprite =
            place::sprite(this, picture, position + shift, part == kLock ? kLockDepth : kCardDepth, anchor);
        sprite->setTag(part + skill);
        return sprite;
    };
    addPart(kIcon, "icon_bg.png", {257, -71}, eng::kAnchorCenter);
    addPart(kLock, "suo_S.png", {257, -71}, eng::kAnchorCenter);
    addPart(kLevelCaption, "zi_LV.png", {290, -52}, kTopLeft);
    // The grade is a NumberLabel and not a sprite, so it is made apart from addPart; showCard
    // casts it back to that type by its tag.
    older::number(this, kGradeDigits, 0, eng::Vec2(318, -52) + shift, store::kTopLeft, kCardDepth)
        ->setTag(kGrade + skill);
    addPart(kName, "zi_LV.png", {287, -69}, kTopLeft);
    // The turning starts once here, a full circle every ten seconds. Selecting a card only shows
    // or hides its ring.
    addPart(kRing, "an_jineng03.png", {256.5f, -70.5f}, eng::kAnchorCenter)
        ->runAction(act::forever(act::rotateBy(10, 360)));
    addPart(kMark, "an_jineng04.png", {263, -44.8f}, kTopLeft);

    // The button is the card's base and lies one depth below the card's pictures. The handler is
    // copied into the callback, so the press does not depend on the loop's variables.
    SpriteButton* button =
        older::button(this, "an_jineng.png", eng::Vec2(304, -71) + shift, kDetailDepth,
                      [this, handler = kCards[skill].handler](SpriteButton*) { (this->*handler)(); });
    button->setZoomInOnHighlight(false);
    button->setTag(kButton + skill);
}

void SkillUpdateView::addDetails() {
    m_pTitle = place::sprite(this, "skillTitle_0.png", {215, -343}, kDetailDepth, kTopLeft);
    m_pDescription = place::sprite(this, "skillInfo_0.png", {216, -371}, kDetailDepth, kTopLeft);

    // The values and prices hang from one node, so a locked skill hides them with a single call.
    // The title and description stay outside it and show for locked skills too.
    m_pDetails = add(eng::Node::create(), kDetailDepth);
    place::sprite(m_pDetails, "zi_dq.png", {218, -393}, 0, kTopLeft);
    m_pCurrentValue = store::addText(m_pDetails, "fonts/hiero_uistore_green.fnt", {259, -392}, 0);
    m_pNextCaption = place::sprite(m_pDetails, "zi_xyj.png", {386, -402.5f});

    // Nested in m_pDetails: the highest grade hides just this part, and a locked skill hides it
    // along with the rest.
    m_pNextGrade = m_pDetails->add(eng::Node::create());
    m_pNextValue = store::addText(m_pNextGrade, "fonts/hiero_uistore_red.fnt", {420, -392}, 0);
    place::sprite(m_pNextGrade, "icon_jinbi_s.png", {582, -361});
    m_pCoinPrice = older::number(m_pNextGrade, older::kCoinDigits, 0, {493, -355}, store::kTopLeft, 0);
    place::sprite(m_pNextGrade, "icon_zhuanshi_s.png", {580, -397});
    m_pDiamondPrice = older::number(m_pNextGrade, older::kDiamondDigits, 0, {493, -388}, store::kTopLeft, 0);
}

// Redraws the whole page from the current state. Call it after any change to the selection, a
// grade or a lock, since nothing here watches for such changes.
void SkillUpdateView::updateSkillBtn() {
    m_pBtnUpdate->setVisible(true);
    for (int skill = 0; skill < kSkillIdCount; ++skill) showCard(skill);
    m_pTitle->setPicture("skillTitle_" + std::to_string(m_nSelected) + ".png");
    m_pDescription->setPicture("skillInfo_" + std::to_string(m_nSelected) + ".png");
    m_pDetails->setVisible(GameWorld::shared()->isSkillUnLocked(m_nSelected));
    if (m_pDetails->isVisible()) showDetails();
}

void SkillUpdateView::showCard(int skill) {
    const GameWorld& world = *GameWorld::shared();
    // The casts are unchecked. This helper suits only the parts that addPart made; kGrade and
    // kButton belong to nodes of other types.
    const auto sprite = [&](CardPart part) { return static_cast<eng::Sprite*>(childByTag(part + skill)); };
    auto* grade = static_cast<NumberLabel*>(childByTag(kGrade + skill));
    const bool unlocked = world.isSkillUnLocked(skill);

    sprite(kIcon)->setPicture(kCards[skill].icon);
    sprite(kIcon)->setColor(unlocked ? eng::kWhite : store::kGreyed);
    sprite(kLock)->setVisible(!unlocked);
    sprite(kLevelCaption)->setVisible(unlocked);
    grade->setVisible(unlocked);
    grade->setValue(world.getGradeOfSkillUpdate(skill), true);
    if (unlocked) sprite(kName)->setPicture(kCards[skill].name);
    sprite(kRing)->setVisible(skill == m_nSelected);
    sprite(kMark)->setVisible(skill == m_nSelected);
}

void SkillUpdateView::showDetails() {
    const GameWorld& world = *GameWorld::shared();
    const int grade = world.getGradeOfSkillUpdate(m_nSelected);
    // With a GradeNum of 5, grade 4 still offers an upgrade and grade 5 counts as the top.
    const bool atTop = grade >= infoAtCurrentGrade(m_nSelected, SkillInfo::GradeNum);
    m_pCurrentValue->setText(world.getSkillUpdateInfoStrOfCURVALUE(m_nSelected, SkillInfo::Value, grade));
    m_pNextCaption->setPicture(atTop ? "zi_manji.png" : "zi_xyj.png");
    m_pNextGrade->setVisible(!atTop);
    store::setUsable(*m_pBtnUpdate, !atTop);
    // There is no row to read beyond the top grade. The old next value and prices stay in their
    // labels, hidden with m_pNextGrade.
    if (atTop) return;

    m_pNextValue->setText(world.getSkillUpdateInfoStrOfCURVALUE(m_nSelected, SkillInfo::Value, grade + 1));
    // The price of the next grade is stored with the current one, while the value shown above is
    // read at grade + 1.
    m_pCoinPrice->setValue(infoAtCurrentGrade(m_nSelected, SkillInfo::Coins), true);
    m_pDiamondPrice->setValue(infoAtCurrentGrade(m_nSelected, SkillInfo::Zuanshi), true);
}

void SkillUpdateView::select(int skill) {
    older::click();
    m_nSelected = skill;
    updateSkillBtn();
}

void SkillUpdateView::onUpdatePressed() {
    UIStoreLayer& shop = store::of(*this);
    // Both prices are read at the grade held before the upgrade, so the charge must come before
    // updateGradeOfSkillUpdate. When it fails, charge has already shown the notice and nothing
    // else changes.
    if (!shop.charge(infoAtCurrentGrade(m_nSelected, SkillInfo::Coins),
                     infoAtCurrentGrade(m_nSelected, SkillInfo::Zuanshi))) {
        older::click();
        return;
    }
    GameTask::shared()->updateData(TodayTaskKind::SkillUpgrade);
    store::playLevelUp();
    GameWorld::shared()->updateGradeOfSkillUpdate(m_nSelected);
    shop.createUpdateAnimation();
    // Shows the new grade and its price, and greys the button if the top has just been reached.
    updateSkillBtn();
    // The lesson is only held here. It is marked complete when the level-up animation ends, in
    // advanceTutorialByUpgrade.
    if (store::isPending(StoreLesson::kUpgradeSkill)) shop.holdTeaching(StoreLesson::kUpgradeSkill);
}

void SkillUpdateView::onReturnPressed() {
    GameWorld::shared()->replaceToLittleLevelUI();
    older::click();
}
