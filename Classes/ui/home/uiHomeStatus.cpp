/*
 * Keeps the home map's currency labels, clocks and red dots up to date. buildStatus looks the
 * widgets up once and schedules myTimer0, which redraws them from the saved progress. The checks
 * behind the dots do more than answer: they also leave the task tab, the weapon mark and the first
 * ready achievement in members for others to read.
 */
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/common/MenuKit.h"
#include "ui/common/Prices.h"
#include "ui/home/uiHome.h"
#include "ui/rewards/uimDayRenwuLaye.h"

namespace {

using TaskTab = uimDayRenwuLaye::Tab;
using enum TaskTab;

// The highest unlocked weapon that the weapon screen has not shown yet, or 0.
int newestUnseenWeapon() {
    // Runs downward, so the first hit is the highest such weapon.
    for (int weapon = uiData::kWeaponCount - 1; weapon >= arsenal::kFirstEarnedWeapon; --weapon) {
        if (uiData::weaponIsUnLock(weapon) && !uiTools::getInstance()->m_nWeaponViewed[weapon]) return weapon;
    }
    return 0;
}

}  // namespace

void uiHome::buildStatus() {
    const auto label = [this](const char* name) { return m_view.get<eng::TextNode>(name); };
    m_wheelClock = {label("jianglishijian0"), label("jianglishijian1")};
    m_awardClock = {label("jianglifen"), label("jianglimiao")};
    m_pCoins = label("AtlasLabel_1888");
    m_pDiamonds = label("AtlasLabel_1_1001");

    m_pTasksDot = m_view.part("Button_home9").get("ProjectNode_13");
    m_pWeaponsDot = m_view.part("Button_home5").get("ProjectNode_12");
    for (eng::Node* dot : {m_pTasksDot, m_pWeaponsDot}) menu::playLooping(dot, "Node_Gantanhao.csb");
    // Needs both dot pointers set, and gives the dots their right state before the timer first
    // runs.
    drawRedDots();

    schedule("myTimer0", 0, [this](float dt) { myTimer0(dt); });
}

void uiHome::myTimer0(float) {
    // One snapshot serves both clocks, so they show the same moment.
    const ClockState clocks = uiTools::getInstance()->clocks().snapshot();
    menu::showClock(m_wheelClock.minutes, m_wheelClock.seconds, clocks.m_wheelClock);
    menu::showClock(m_awardClock.minutes, m_awardClock.seconds, clocks.m_awardClock);

    menu::rollCurrencies(m_pCoins, m_pDiamonds);
    drawLevels();
    drawRedDots();
    for (const LevelSpot& spot : m_levels) spot.doufuMark->setVisible(false);
    scheduleHighlight();
}

void uiHome::drawRedDots() {
    m_pTasksDot->setVisible(checkRenwuNum() > 0);
    m_nWeaponMark = newestUnseenWeapon();
    // checkWuqi is asked only when no unseen weapon has already lit the dot.
    m_pWeaponsDot->setVisible(m_nWeaponMark != 0 || checkWuqi());
}

// Counts what can be claimed and sets m_nTaskTab and m_nFirstReadyAchievement on the way. With
// achievements 3 and 7 reached and one online reward ready, it returns 3, leaves kOnlineTab and
// stores 3 as the first achievement. With nothing ready it returns 0 and leaves kDailyTab and -1.
int uiHome::checkRenwuNum() {
    uiTools* menus = uiTools::getInstance();
    int count = 0;
    m_nTaskTab = kDailyTab;
    // The last kind found wins the tab: daily tasks before online rewards before achievements.
    const auto found = [&](TaskTab tab) {
        m_nTaskTab = tab;
        ++count;
    };

    menus->m_nFirstReadyAchievement = -1;
    for (int i = 0; i < kAchievementCount; ++i) {
        if (menus->m_chengjiu[i].m_nState != ChengjiuTaskRecord::kReached) continue;
        // The count is still 0 only at the first achievement found, which holds because this loop
        // runs before the other two.
        if (count == 0) menus->m_nFirstReadyAchievement = i;
        found(kAchievementTab);
    }
    const ClockState clocks = menus->clocks().snapshot();
    for (int i = 0; i < kOnlineRewardCount; ++i) {
        if (clocks.isOnlineClaimable(i)) found(kOnlineTab);
    }
    for (const DAILYTASK task : menus->m_nTodayDailyTask) {
        const bool claimed = menus->m_nDailyTaskClaimed[toInt(task)] == 1;
        if (GameWorld::shared()->getDailyTaskGot(task) && !claimed) found(kDailyTab);
    }
    return count;
}

bool uiHome::checkWuqi() {
    return firstPayableWeapon().has_value();
}

bool uiHome::checkHuangjimg() {
    const uiTools* menus = uiTools::getInstance();
    const int levels = menus->unlockedLevelCount();
    // With weapon 0 not bought and no unseen weapon, 3 unlocked levels give false and 4 give true;
    // from 5 on, the kAwardMode flag decides.
    if (uiData::weanponIsBuy(0) || newestUnseenWeapon() != 0 || levels <= 3) return false;
    return levels < 5 || menus->m_nFeatureShown[Feature::kAwardMode] != 0;
}
