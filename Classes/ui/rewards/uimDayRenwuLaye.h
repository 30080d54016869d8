#pragma once

#include <array>

#include "scene/ProgressSprite.h"
#include "state/GameTypes.h"
#include "state/MenuClocks.h"
#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"
#include "ui/rewards/Reward.h"

/// The tasks (renwu) screen: today's five tasks, the rewards for time spent in the game and the achievements,
/// a tab for each. The loader builds it once, and the home map adds it to itself at every opening.
/// Nothing in the game calls teachlayerCloseCallBack.
class uimDayRenwuLaye : public uiBaseLayer {
public:
    enum Tab : int { kDailyTab, kOnlineTab, kAchievementTab, kTabCount };

    static eng::RefPtr<uimDayRenwuLaye> create() { return eng::make<uimDayRenwuLaye>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();
    void onEnter() override;

    /// Unfolds on that tab.
    void uiEefect(int tab);
    /// Catches up with everything that has happened since the last opening.
    void updateView();
    /// Redraws the rows and the tabs' red marks, once a frame.
    void myTimer(float dt);

    void menujiangli0(eng::Widget*, eng::TouchPhase phase) { pressTab(kDailyTab, phase); }
    void menujiangli1(eng::Widget*, eng::TouchPhase phase) { pressTab(kOnlineTab, phase); }
    void menujiangli2(eng::Widget*, eng::TouchPhase phase) { pressTab(kAchievementTab, phase); }
    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);

    // Daily tasks (uimDayRenwuLayeDaily.cpp).
    /// Whether the player has come far enough to be set this task (tiaojian: condition).
    bool checkTiaojian(DAILYTASK task) const;
    /// Pays a finished task's reward (jiangli), once.
    void getDayRenwuJiangli(DAILYTASK task);
    void menulingqu0(eng::Widget* sender, eng::TouchPhase phase);  // lingqu: claim

    // Going to where a task is done (uimDayRenwuLayeGoTo.cpp).
    void qianwang(DAILYTASK task);
    void menuqianwang0(eng::Widget* sender, eng::TouchPhase phase);

    // Online rewards (uimDayRenwuLayeOnline.cpp).
    void menulingqu2(eng::Widget* sender, eng::TouchPhase phase);

    // Achievements, chengjiu (uimDayRenwuLayeAchievements.cpp).
    /// Raises the achievements that follow from what the player owns.
    static void checkChengjiu();
    /// Pays a reached achievement's reward, once.
    static void getChengjiuJiangli(CHENGJIUTASK achievement);
    void menulingqu1(eng::Widget* sender, eng::TouchPhase phase);
    /// The list has scrolled.
    void menuSTouchCallback();

    void teachlayerCloseCallBack();
    void mytime0() {}  // a reward's icon has arrived
    void checkDayRenwu() {}
    void nextUI() {}
    void nextA() {}

private:
    using Handler = void (uimDayRenwuLaye::*)(eng::Widget*, eng::TouchPhase);

    struct DailyRow {
        eng::Button* claim;
        eng::Button* goTo;
        eng::Node* stamp;
        eng::TextNode* progress;
        eng::ProgressSprite* bar;
    };
    struct OnlineRow {
        eng::Button* claim;
        eng::Node* stamp;
        eng::Node* clock;
        eng::TextNode* minutes;
        eng::TextNode* seconds;
    };
    struct AchievementRow {
        eng::Button* claim;
        eng::Node* stamp;
        eng::TextNode* progress;
        eng::ProgressSprite* bar;
    };

    // Where the icons of claimed rewards fly.
    static constexpr const char* kCoinCounter = "Node_66";
    static constexpr const char* kDiamondCounter = "Node_67";
    static constexpr const char* kPurse = "Node_68";

    void refresh();
    void pressTab(Tab tab, eng::TouchPhase phase);
    void showTab(int tab);
    eng::Button* bindRow(const char* family, int row, Handler handler);
    static void setClaimable(eng::Button* claim, bool claimable);
    static void fillBar(eng::ProgressSprite* bar, int progress, int target);
    void flyIcon(Reward::Kind kind, const char* counter);

    // Each draw...Rows is true when one of its rows can be claimed.
    void bindDailyRows();
    void pickTodaysTasks();
    DAILYTASK pickTask(DAILYTASK first, DAILYTASK last) const;
    void labelDailyRows();
    bool drawDailyRows();

    void openLevelPanel(DAILYTASK task);

    void bindOnlineRows();
    bool drawOnlineRows();

    void bindAchievementRows();
    void scrollToFirstReady();
    bool drawAchievementRows();

    SceneView m_view;
    std::array<DAILYTASK, kTasksPerDay> m_todaysTasks{};
    int m_nUnlockedLevels = 0;
    std::array<eng::Node*, kTabCount> m_redMarks{};
    std::array<DailyRow, kTasksPerDay> m_dailyRows{};
    std::array<OnlineRow, kOnlineRewardCount> m_onlineRows{};
    std::array<AchievementRow, kAchievementCount> m_achievementRows{};
};
