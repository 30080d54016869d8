/*
 * Shows seven days of login rewards and pays today's once. init builds a button for each table
 * row, with only the one at m_nLoginDay enabled, and menuLingqu uses that button's tag to find the
 * row to pay. Claim marks, owned items and owned shop rows live in uiTools, so buildDay reads
 * there what menuLingqu and pay write.
 */
#include "ui/rewards/uidenglu.h"

#include <iterator>

#include "actions/Actions.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/common/MenuKit.h"
#include "ui/rewards/Reward.h"

namespace {

constexpr int kNoShopRow = -1;

// A day gives its item, if it has one that the player lacks, and otherwise its reward.
struct LoginDay {
    Reward reward;
    int item = EquipItem::kNone;
    const char* itemPicture = nullptr;
    const char* rewardPicture = nullptr;
    int shopRow = kNoShopRow;  // marked as owned along with the item
    // Marks the shop row even when the item was owned already and the reward is paid instead.
    bool alwaysMarksShopRow = false;
};
constexpr LoginDay LoginRewardTable[] = {
    {Reward::coins(1888)},
    {Reward::diamonds(20), EquipItem::kFirstGun + 2, "jinbi2", "jinbi1"},
    {Reward::diamonds(18)},
    {Reward::diamonds(30), EquipItem::kFirstGun + 5, "jinbi5", "jinbi4", 1},
    {Reward::diamonds(28)},
    {Reward::diamonds(40), 4, "jinbi8", "jinbi7"},
    {Reward::diamonds(30), EquipItem::kFirstGun + 6, "jinbi10", "jinbi9", 2, true},
};

constexpr const char* kStampFamily = "yilin";
constexpr const char* kHighlight = "ProjectNode_2";
constexpr int kShadeOpacity = 180;
constexpr int kTagShade = 199;
constexpr float kCloseDelay = 0.6f;

bool givesItem(const LoginDay& day) {
    // kNone is ruled out first, so it never serves as an index.
    return day.item != EquipItem::kNone && !uiTools::getInstance()->m_nOwnedItem[day.item];
}

void grantItem(int item) {
    uiTools* menus = uiTools::getInstance();
    menus->m_nOwnedItem[item] = 1;
    // An item numbered below kFirstGun gives a negative weapon and skips the arsenal.
    if (const int weapon = item - EquipItem::kFirstGun; weapon >= 0) {
        arsenal::grant(weapon, uiData::getCurWeaponLevel(weapon));
    }
    menus->checkHeroInfo(item);
}

void pay(const LoginDay& day) {
    // Read once, before anything is granted: grantItem marks the item as owned, after which
    // givesItem would answer false.
    const bool withItem = givesItem(day);
    if (day.shopRow != kNoShopRow && (withItem || day.alwaysMarksShopRow)) {
        uiTools::getInstance()->m_nShopRowOwned[day.shopRow] = 1;
    }
    if (withItem) {
        grantItem(day.item);
    } else {
        day.reward.pay();
    }
}

}  // namespace

bool uidenglu::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    m_view = SceneView::load(this, "Scene_denglujiangli.csb");
    m_view.bind("Button_quedingle", this, &uidenglu::menuBackCallback);
    for (int day = 0; day < std::ssize(LoginRewardTable); ++day) buildDay(day);
    menu::playLooping(m_view.get(kHighlight), "Node_kuangzi5888.csb");
    return true;
}

void uidenglu::buildDay(int day) {
    const uiTools* menus = uiTools::getInstance();
    const bool isToday = day == menus->m_nLoginDay;
    eng::Button* button = m_view.bind("denglubutton" + std::to_string(day), this, &uidenglu::menuLingqu);
    button->setTag(day);
    button->setEnabled(isToday);
    if (isToday) {
        uiTools::moveNodeTo(m_view.root(), kHighlight, button, 1);
        button->setNormalPicture("animation/Common/dljldi_2.png");
    }
    // Days gone by are stamped whether or not they were claimed; today's stamp follows its claim
    // mark, and later days have none.
    m_view.get(kStampFamily, day)
        ->setVisible(isToday ? menus->m_nLoginClaimed[day] != 0 : day < menus->m_nLoginDay);

    const LoginDay& row = LoginRewardTable[day];
    // Rows without an item have null picture names, so they stop here.
    if (row.item == EquipItem::kNone) return;
    m_view.show(row.itemPicture, givesItem(row));
    m_view.show(row.rewardPicture, !givesItem(row));
}

void uidenglu::onEnter() {
    // The tag keeps a second entry from adding a second shade.
    if (!childByTag(kTagShade)) menu::addShade(this, kShadeOpacity, -1)->setTag(kTagShade);
}

void uidenglu::uiEefect() {
    menu::unfold(this);
}

void uidenglu::menuLingqu(eng::Widget* sender, eng::TouchPhase phase) {
    if (!menu::touchedDown(phase)) return;
    uiTools* menus = uiTools::getInstance();
    const int day = sender->tag();
    // The mark is set and its old value tested in one step, so a second touch returns before pay.
    if (std::exchange(menus->m_nLoginClaimed[day], 1)) return;

    pay(LoginRewardTable[day]);
    m_view.get(kStampFamily, day)->setVisible(true);
    // Comes after the claim mark and the payment, so that both are in place when it saves.
    records::saveTrade();
    if (menus->m_bLoginFromTitle) runAction(eng::act::after(kCloseDelay, [this] { uidengluxiaoshi(); }));
}

void uidenglu::menuBackCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) removeFromParent();
}

void uidenglu::menuRepalyCallback(eng::Widget*, eng::TouchPhase phase) {
    menu::touchedDown(phase);
}
