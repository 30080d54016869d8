// The achievements: those that follow from the inventory, the list and the claim.
#include <algorithm>

#include "state/SaveRecords.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/rewards/uimDayRenwuLaye.h"
#include "widgets/ScrollView.h"

namespace {

using enum CHENGJIUTASK;

// Indexed by achievement number, so the rows must keep the order of CHENGJIUTASK. The payment, the
// icon and the amount shown all come from here.
constexpr Reward ChengjiuRewardTable[kAchievementCount] = {
    Reward::coins(8000),   // GoldCups
    Reward::coins(1000),   // ClearChapter1
    Reward::coins(3000),   // ClearChapter2
    Reward::coins(5000),   // ClearChapter3
    Reward::coins(2000),   // OpenSkillSlots
    Reward::diamonds(3),   // MaxOneWeapon
    Reward::diamonds(5),   // CoinMagnet
    Reward::diamonds(5),   // CarryTwoGuns
    Reward::diamonds(5),   // Sweeps
    Reward::coins(1000),   // OwnGearSet1
    Reward::coins(3000),   // OwnGearSet2
    Reward::coins(5000),   // OwnGearSet3
    Reward::coins(5000),   // DoufuWins
    Reward::coins(5000),   // AwardWins
    Reward::coins(5000),   // EndlessRuns
    Reward::diamonds(5),   // OwnThreeWeapons
    Reward::diamonds(10),  // OwnFiveWeapons
    Reward::diamonds(15),  // OwnSevenWeapons
    Reward::diamonds(10),  // MaxThreeWeapons
    Reward::diamonds(20),  // MaxFiveWeapons
};

// Both items must be owned at the same check to earn the achievement.
struct GearSet {
    CHENGJIUTASK achievement;
    int items[2];
};
constexpr GearSet kGearSets[] = {{OwnGearSet1, {3, 6}}, {OwnGearSet2, {4, 7}}, {OwnGearSet3, {5, 8}}};

constexpr const char* kList = "ScrollView_1";
constexpr float kRowHeight = 50;
constexpr int kRowsInView = 6;

ChengjiuTaskRecord& recordOf(CHENGJIUTASK achievement) {
    return uiTools::getInstance()->m_chengjiu[toInt(achievement)];
}

// An open achievement's progress follows the count; a reached one stays as it is.
void follow(CHENGJIUTASK achievement, int count) {
    ChengjiuTaskRecord& record = recordOf(achievement);
    if (record.m_nState != ChengjiuTaskRecord::kOpen) return;
    // With a target of 3, a count of 5 is stored as 3 and reaches it; a count that falls while the
    // achievement is open lowers the progress again.
    record.m_nNum = std::min(count, record.m_nTarget);
    if (count >= record.m_nTarget) record.m_nState = ChengjiuTaskRecord::kReached;
}

// One pass over the weapons gives two counts, each shared by three achievements.
void checkWeapons() {
    int bought = 0;
    int maxed = 0;
    for (int weapon = 0; weapon < uiData::kWeaponCount; ++weapon) {
        bought += uiData::weanponIsBuy(weapon);
        maxed += uiData::getCurWeaponLevel(weapon) >= uiData::kTopLevel;
    }
    for (const auto achievement : {OwnThreeWeapons, OwnFiveWeapons, OwnSevenWeapons})
        follow(achievement, bought);
    for (const auto achievement : {MaxOneWeapon, MaxThreeWeapons, MaxFiveWeapons}) follow(achievement, maxed);
}

void checkGunSlots() {
    const int* slots = uiTools::getInstance()->m_nEquipItem;
    // Each comparison adds 0 or 1, so carried runs from 0 to 2.
    const int carried = (slots[EquipSlot::kFirstGun] != EquipItem::kNone) +
                        (slots[EquipSlot::kSecondGun] != EquipItem::kNone);
    // follow changes nothing once the achievement is reached. After that, going from two guns to
    // one leaves the shown 2, while going to none shows 0.
    follow(CarryTwoGuns, carried);
    // Both hands full or both empty shows even after the achievement was reached.
    if (carried != 1) recordOf(CarryTwoGuns).m_nNum = carried;
}

}  // namespace

// Runs at every refresh. The counted achievements can be checked again and again, because follow
// leaves a reached or claimed record's state alone and so never reopens a paid one.
void uimDayRenwuLaye::checkChengjiu() {
    uiTools* menus = uiTools::getInstance();
    if (menus->m_nSkillSlotOpen[0] && menus->m_nSkillSlotOpen[1]) menus->setChengjiuTaskGot(OpenSkillSlots);
    for (const auto& [achievement, items] : kGearSets) {
        if (menus->m_nOwnedItem[items[0]] && menus->m_nOwnedItem[items[1]])
            menus->setChengjiuTaskGot(achievement);
    }
    // Everybody has the magnet, so this is earned by winning a first level with it.
    follow(CoinMagnet, menus->m_bCoinMagnet && menus->unlockedLevelCount() > 1);
    checkGunSlots();
    checkWeapons();
}

void uimDayRenwuLaye::getChengjiuJiangli(CHENGJIUTASK achievement) {
    // A reference, so setting state below changes the record itself.
    int& state = recordOf(achievement).m_nState;
    if (state != ChengjiuTaskRecord::kReached) return;
    // Marked before paying and saved after it: a second call stops at the test above, and both the
    // mark and the payment are in place for the save.
    state = ChengjiuTaskRecord::kClaimed;
    ChengjiuRewardTable[toInt(achievement)].pay();
    records::saveTrade();
}

void uimDayRenwuLaye::menulingqu1(eng::Widget* sender, eng::TouchPhase phase) {
    if (!menu::touchedDown(phase)) return;
    getChengjiuJiangli(CHENGJIUTASK(sender->tag()));
    const Reward::Kind kind = ChengjiuRewardTable[sender->tag()].kind;
    // The table pays only coins and diamonds, so the other case is coins. They fly to kPurse here,
    // not to the kCoinCounter of the daily tasks.
    flyIcon(kind, kind == Reward::Kind::Diamonds ? kDiamondCounter : kPurse);
}

void uimDayRenwuLaye::bindAchievementRows() {
    const SceneView list = m_view.part(kList);
    for (int i = 0; i < kAchievementCount; ++i) {
        // bindRow looks the claim button up from the whole view, while the other nodes are found
        // within the list.
        m_achievementRows[i] = {
            .claim = bindRow("lingqu0", i, &uimDayRenwuLaye::menulingqu1),
            .stamp = list.get("yilingqu0", i),
            .progress = list.get<eng::TextNode>("chengjiunum", i),
            .bar = list.get<eng::ProgressSprite>("AchievementBar", i),
        };
        // The amounts are constant, so they are set once here and not in the redraw.
        list.get<eng::TextNode>("AchievementReward", i)->setNumber(ChengjiuRewardTable[i].amount);
    }
    m_view.get<eng::ScrollView>(kList)->setScrollHandler([this] { menuSTouchCallback(); });
}

bool uimDayRenwuLaye::drawAchievementRows() {
    bool anyClaimable = false;
    for (int i = 0; i < kAchievementCount; ++i) {
        const ChengjiuTaskRecord& record = recordOf(CHENGJIUTASK(i));
        const AchievementRow& row = m_achievementRows[i];
        const bool claimable = record.m_nState == ChengjiuTaskRecord::kReached;
        const bool claimed = record.m_nState == ChengjiuTaskRecord::kClaimed;
        // Gathered over the full loop; returning at the first claimable row would leave the later
        // rows undrawn.
        anyClaimable |= claimable;
        setClaimable(row.claim, claimable);
        row.claim->setVisible(!claimed);
        row.stamp->setVisible(claimed);
        row.progress->setNumber(record.m_nNum);
        fillBar(row.bar, record.m_nNum, record.m_nTarget);
    }
    return anyClaimable;
}

// Puts the first ready row at the top of the view as far as the list's length allows. With 20 rows
// and 6 in view, the last top row is 14: a first of 4 leaves 10 rows and gives -500, while a first
// of 17 is held at 0, the end of the list.
void uimDayRenwuLaye::scrollToFirstReady() {
    constexpr int kLastTopRow = kAchievementCount - kRowsInView;
    int& first = uiTools::getInstance()->m_nFirstReadyAchievement;
    // first is a reference, so a negative value is replaced by 0 in uiTools as well.
    first = std::max(first, 0);
    const int rowsBelowView = std::max(kLastTopRow - first, 0);
    m_view.get<eng::ScrollView>(kList)->setContentPosition({0, -kRowHeight * rowsBelowView});
}

void uimDayRenwuLaye::menuSTouchCallback() {
    menu::playScrollSound();
}
