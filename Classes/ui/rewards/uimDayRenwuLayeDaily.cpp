// The daily tasks: the day's draw, the rows and the claim.
#include <algorithm>

#include "core/Random.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/rewards/uimDayRenwuLaye.h"

namespace {

// levelsNeeded is compared with the count of unlocked levels; 0 lets the task come up from the
// start.
struct DailyTaskRule {
    int levelsNeeded;
    Reward reward;
};
// Indexed by task number, so the rows must keep the order of DAILYTASK.
constexpr DailyTaskRule DailyTaskRewardTable[kDailyTaskCount] = {
    {0, Reward::coins(500)},   // UpgradeWeapon
    {0, Reward::diamonds(5)},  // SpinWheel
    {5, Reward::coins(300)},   // WinAwardRun
    {7, Reward::coins(100)},   // FinishEndlessRun
    {6, Reward::coins(200)},   // WinDoufuLevel
    {5, Reward::coins(200)},   // KillZombies
    {3, Reward::coins(300)},   // KillBoss
    {0, Reward::coins(100)},   // FinishLevels
    {0, Reward::coins(200)},   // PlantC4
    {2, Reward::coins(300)},   // DestroyTargets
    {8, Reward::coins(200)},   // CollectItems
    {0, Reward::coins(200)},   // RescueHostages
    {4, Reward::coins(100)},   // KillDogZombies
    {},                        // KillShieldZombies is never drawn
    {0, Reward::coins(100)},   // KillBulletZombies
    {0, Reward::diamonds(2)},  // UseSkills
    {0, Reward::diamonds(5)},  // SpendDiamonds
    {},                        // SweepLevels is never drawn
};

const Reward& rewardOf(DAILYTASK task) {
    return DailyTaskRewardTable[toInt(task)].reward;
}

bool isClaimed(DAILYTASK task) {
    return uiTools::getInstance()->m_nDailyTaskClaimed[toInt(task)] != 0;
}

// Decides the claim button, the red mark and the payment, so that all three agree on what can be
// claimed.
bool isClaimable(DAILYTASK task) {
    return GameWorld::shared()->getDailyTaskGot(task) && !isClaimed(task);
}

}  // namespace

// Reads m_nUnlockedLevels, which refresh must have set before. With 4 levels, WinAwardRun, which
// needs 5, is refused.
bool uimDayRenwuLaye::checkTiaojian(DAILYTASK task) const {
    return m_nUnlockedLevels >= DailyTaskRewardTable[toInt(task)].levelsNeeded;
}

// Draws until a task passes checkTiaojian, so the range must hold at least one that the player has
// the levels for, or the loop would not end. Both ends can come up, hence the + 1.
DAILYTASK uimDayRenwuLaye::pickTask(DAILYTASK first, DAILYTASK last) const {
    while (true) {
        const auto task = DAILYTASK(toInt(first) + eng::random::below(toInt(last) - toInt(first) + 1));
        if (checkTiaojian(task)) return task;
    }
}

// The three middle rows differ from each other. Their range has three tasks that need no level, so this ends.
void uimDayRenwuLaye::pickTodaysTasks() {
    using enum DAILYTASK;
    uiTools* menus = uiTools::getInstance();
    DAILYTASK* tasks = menus->m_nTodayDailyTask;
    // Clearing the flag makes the draw happen once for each new day; later calls only copy the
    // tasks kept in uiTools.
    if (std::exchange(menus->m_bTasksNewDay, false)) {
        constexpr int kLastRow = kTasksPerDay - 1;
        // UpgradeWeapon and SpinWheel need no level, so this ends.
        tasks[0] = pickTask(UpgradeWeapon, KillZombies);
        for (int row = 1; row < kLastRow; ++row) {
            do {
                // The count below covers the middle rows filled so far. For row 1 that is none, so
                // its first task stands.
                tasks[row] = pickTask(KillZombies, KillDogZombies);
            } while (std::count(tasks + 1, tasks + row, tasks[row]) > 0);
        }
        // No task in this range needs a level, so the first draw is taken.
        tasks[kLastRow] = pickTask(KillBulletZombies, SpendDiamonds);
    }
    // The button handlers look up a row's task in this copy by the button's tag.
    std::copy_n(tasks, kTasksPerDay, m_todaysTasks.begin());
}

// Leaves progress unset, because its text node depends on the task; labelDailyRows must fill it
// before drawDailyRows runs.
void uimDayRenwuLaye::bindDailyRows() {
    for (int i = 0; i < kTasksPerDay; ++i) {
        DailyRow& row = m_dailyRows[i];
        row.claim = bindRow("lingqu", i, &uimDayRenwuLaye::menulingqu0);
        row.goTo = bindRow("qianwang", i, &uimDayRenwuLaye::menuqianwang0);
        row.stamp = m_view.get("yilingqu", i);
        row.bar = m_view.get<eng::ProgressSprite>("TaskBar", i);
    }
}

void uimDayRenwuLaye::labelDailyRows() {
    for (int i = 0; i < kTasksPerDay; ++i) {
        const DAILYTASK task = m_todaysTasks[i];
        const SceneView texts = m_view.part("renwuweizi" + std::to_string(i));
        texts.showOnly("rwn", kDailyTaskCount, toInt(task));
        m_dailyRows[i].progress = texts.get<eng::TextNode>("renwushuzhi", toInt(task));

        const Reward& reward = rewardOf(task);
        m_view.part("jianglijinbi" + std::to_string(i)).setNumber("AtlasLabel_1", reward.amount);
        m_view.get("jinbi", i)->setVisible(reward.kind == Reward::Kind::Coins);
        m_view.get("baoshi", i)->setVisible(reward.kind == Reward::Kind::Diamonds);
        m_view.get("saodang", i)->setVisible(reward.kind == Reward::Kind::Tickets);
    }
}

bool uimDayRenwuLaye::drawDailyRows() {
    const GameWorld* world = GameWorld::shared();
    for (int i = 0; i < kTasksPerDay; ++i) {
        const DAILYTASK task = m_todaysTasks[i];
        const DailyRow& row = m_dailyRows[i];
        // Finishing a task swaps the go-to button for the claim button, and claiming swaps that
        // for the stamp.
        row.claim->setVisible(isClaimable(task));
        row.stamp->setVisible(isClaimed(task));
        row.goTo->setVisible(!world->getDailyTaskGot(task));
        row.progress->setNumber(world->getDailyTaskNum(task));
        fillBar(row.bar, world->getDailyTaskNum(task), world->m_dailyTasks[toInt(task)].m_nTarget);
    }
    // Asked apart from the loop, because any_of may stop at the first hit while each row has to be
    // drawn.
    return std::ranges::any_of(m_todaysTasks, isClaimable);
}

void uimDayRenwuLaye::getDayRenwuJiangli(DAILYTASK task) {
    if (!isClaimable(task)) return;
    // Claims are kept by task, not by row. The mark comes before the payment, so a repeated call
    // returns at the test above.
    uiTools::getInstance()->m_nDailyTaskClaimed[toInt(task)] = 1;
    rewardOf(task).pay();
    records::saveTrade();
}

void uimDayRenwuLaye::menulingqu0(eng::Widget* sender, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    const DAILYTASK task = m_todaysTasks[sender->tag()];
    getDayRenwuJiangli(task);
    // The tasks that can be drawn pay coins or diamonds, so the other branch is coins.
    if (rewardOf(task).kind == Reward::Kind::Diamonds) {
        flyIcon(Reward::Kind::Diamonds, kDiamondCounter);
    } else {
        flyIcon(Reward::Kind::Coins, kCoinCounter);
    }
}
