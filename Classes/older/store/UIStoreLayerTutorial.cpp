// The store's tutorial. A spotlight swallows every touch that misses its target, so none may be put up, or
// left up, while its target cannot be pressed.
#include <algorithm>
#include <limits>

#include "core/Log.h"
#include "older/store/GunPictures.h"
#include "older/store/GunUpdateLayer.h"
#include "older/store/SelectGunItem.h"
#include "older/store/SelectGunScrollView.h"
#include "older/store/SkillUpdateView.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "older/store/WuQiLayer.h"
#include "stage/HelpShieldLayer.h"
#include "state/GameWorld.h"

using namespace StoreLesson;

namespace {

struct Spotlight {
    int step;
    eng::Vec2 prompt;
    eng::Size hole = {300, 200};
    eng::Vec2 holeCentre = {};  // (0, 0): on the target
};

// One row for each step that can be shown. kConfirmPurchase has none, so showTeaching must not be
// called with it here.
constexpr Spotlight kSpotlights[] = {
    {kBuyGun, {236.5f, 262.5f}},
    {kEquipGun, {236.5f, 262.5f}},
    {kUpgradeGun, {688.5f, 369.5f}, {660, 130}, {442, 309}},
    {kStartLevel, {548.5f, 87.5f}},
    {kOpenSkills, {211.5f, 366.5f}},
    {kUpgradeSkill, {583.5f, 77.5f}, {1200, 600}, {400, 200}},
    {kBackToWeapons, {133.5f, 371.5f}},
    {kStartAgain, {548.5f, 87.5f}},
};

constexpr GunType kTutorialGun = GunType::MachineGun1;

// The gift that pays for the first lessons goes to a player who holds less than these.
constexpr int kPoorBelowDiamonds = 5;
constexpr int kPoorBelowCoins = 5000;
constexpr int kGiftDiamonds = 2;
constexpr int kGiftCoins = 2000;

// Looks at direct children only. HelpShieldLayer is left out so that a spotlight does not count as
// an open dialog.
bool holdsDialog(const eng::Node& node) {
    return std::ranges::any_of(node.children(), [](const auto& child) {
        return dynamic_cast<const TouchDisableLayer*>(child.get()) &&
               !dynamic_cast<const HelpShieldLayer*>(child.get());
    });
}

}  // namespace

// Resumes at the first unfinished step in this order, which is not the order of the ids:
// equipping, 103, is asked about after opening the skills, 106.
void UIStoreLayer::enterTutorial() {
    GameWorld& world = *GameWorld::shared();
    if (store::isPending(kBuyGun)) {
        // Each currency is judged by itself: 4 diamonds become 6, while 5000 coins get nothing
        // added.
        if (world.getZuanValue() < kPoorBelowDiamonds) world.alterZuanShiNum(kGiftDiamonds);
        if (world.getCoinsValue() < kPoorBelowCoins) world.alterCoinsNum(kGiftCoins, true);
        updateCurrencyValue();
        m_pWuqiLayer->getslectGunView()->setY(0);
        showTeaching(kBuyGun);
    } else if (store::isPending(kUpgradeGun)) {
        showTeaching(kUpgradeGun);
    } else if (store::isPending(kOpenSkills)) {
        showTeaching(kOpenSkills);
    } else if (store::isPending(kEquipGun)) {
        teachEquipping();
    } else if (store::isPending(kStartLevel)) {
        showTeaching(kStartLevel);
    }
}

// The player may have turned the tutorial's gun down and bought another.
void UIStoreLayer::teachEquipping() {
    const GameWorld& world = *GameWorld::shared();
    const bool useOwnChoice = !world.isGunHasBuy(kTutorialGun) && !world.m_vBoughtGuns.empty();
    const int item = older_guns::cardOfGun(useOwnChoice ? world.m_vBoughtGuns.back() : kTutorialGun);
    // A gun without a card gives a negative index; there is then nothing to point at, so no
    // spotlight goes up.
    if (item < 0) return;

    SelectGunScrollView& column = *m_pWuqiLayer->getslectGunView();
    // For card 4 the list scrolls to card 3, which puts the target one place below it. The scroll
    // comes before the spotlight, which must find the card in its final place.
    column.scrollToCard(item - 1);  // second from the top, beside the prompt
    showTeaching(kEquipGun, column.getm_pPageLayer()[item]->getm_pBtnBg());
}

// Called by a tab's handler once its page is open. The finished step is marked complete on each
// press while the tutorial runs, whether or not its spotlight was up.
void UIStoreLayer::advanceTutorialByTab(int finished, int next) {
    if (!store::isTeaching()) return;
    removeChildByTag(finished);
    GameWorld::shared()->doCompleteTeachingType(finished);
    if (store::isPending(next)) showTeaching(next);
}

// Runs at the end of every level-up animation during the tutorial, for guns and skills alike. It
// first removes the shield that holdTeaching left up to block touches.
void UIStoreLayer::advanceTutorialByUpgrade() {
    removeChildByTag(kUpgradeGun);
    removeChildByTag(kUpgradeSkill);
    // A skill page without a parent is closed, so the upgrade was not made on it. The prompt to
    // start a level then needs the weapons page open, because its button is there.
    if (store::isPending(kStartLevel) && !m_pJiNengLayer->parent()) {
        if (m_pWuqiLayer->parent() && !isDialogOpen()) showTeaching(kStartLevel);
    } else if (store::isPending(kUpgradeSkill)) {
        GameWorld::shared()->doCompleteTeachingType(kOpenSkills);
        GameWorld::shared()->doCompleteTeachingType(kUpgradeSkill);
        // The lessons above count as done even under an open dialog; only the spotlight is left
        // out, since it would lie over the dialog's buttons.
        if (!isDialogOpen()) showTeaching(kBackToWeapons, m_tabBackgrounds[kWeapons]);
    }
}

eng::Node* UIStoreLayer::teachingTarget(int step, eng::Node* given) const {
    switch (step) {
        case kBuyGun:
            return m_pWuqiLayer->getslectGunView()
                ->getm_pPageLayer()[older_guns::cardOfGun(kTutorialGun)]
                ->getm_pBtnBg();
        case kUpgradeGun: return m_pWuqiLayer->getUpdatePanel()->getm_pBtnHurtUpdate();
        case kStartLevel:
        case kStartAgain: return m_pWuqiLayer->getStartButton();
        case kOpenSkills: return m_tabBackgrounds[kSkills];
        case kUpgradeSkill: return m_pJiNengLayer->getm_pBtnUpdate();
        // kEquipGun and kBackToWeapons have no fixed target here, so their callers must pass the
        // node.
        default: return given;
    }
}

void UIStoreLayer::showTeaching(int step, eng::Node* node) {
    const auto* spotlight = std::ranges::find(kSpotlights, step, &Spotlight::step);
    ENG_REQUIRE(spotlight != std::end(kSpotlights), "no such step in the store's tutorial");
    dismissSpotlight();
    // Selects a gun that can be upgraded, so that the button under the spotlight can be pressed.
    // If there is none, no spotlight goes up, and the previous one is already down.
    if (step == kUpgradeGun && !m_pWuqiLayer->getUpdatePanel()->selectUpgradableGun()) return;

    const auto shield = HelpShieldLayer::create();
    shield->initLayer(teachingTarget(step, node), eng::frames::picture("jx_dianji.png"), spotlight->prompt);
    // The largest depth puts the shield above everything else in the store. The step serves as its
    // tag, which is how the other methods find it or take it down.
    addChild(shield, std::numeric_limits<int>::max(), step);
    shield->addDarkness(spotlight->hole, spotlight->holeCentre);
}

// The shield itself stays in place under its tag until advanceTutorialByUpgrade removes it.
// Without a shield for the step nothing happens.
void UIStoreLayer::holdTeaching(int step) {
    if (auto* shield = dynamic_cast<HelpShieldLayer*>(childByTag(step))) {
        shield->removeAllDelegate();
        shield->removeDarkness();
    }
}

void UIStoreLayer::dismissSpotlight() {
    // Goes by the table, so a step that gets a spotlight must have a row there to be cleared as
    // well.
    for (const Spotlight& spotlight : kSpotlights) removeChildByTag(spotlight.step);
}

bool UIStoreLayer::isDialogOpen() const {
    // The weapons page is searched too, since a dialog may hang from it and not from the store.
    return holdsDialog(*this) || holdsDialog(*m_pWuqiLayer);
}
