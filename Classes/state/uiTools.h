#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "state/MenuClocks.h"
#include "state/MenuProgress.h"

namespace eng {
class Node;
class Timeline;
struct FrameEvent;
}  // namespace eng

// Values of uiTools::m_nHomeNotice: a newly opened mode is first announced, then highlighted.
namespace HomeNotice {
enum : int {
    kNone = 0,
    kAwardOpened = 1,
    kDoufuOpened = 2,
    kEndlessOpened = 3,
    kAwardHighlight = 4,
    kDoufuHighlight = 5,
    kEndlessHighlight = 6,
};
}

// The menus' state (saved, see MenuProgress), the flags by which the screens signal each other, and the
// helpers for nodes built from scene files. Never destroyed: the timer thread keeps using its clocks.
// Nothing in the game calls getChengjiuTaskNum, getcurrTimeH, getcurrTimeSen, getTimeLineAni,
// isBigLevelUnLock, movePositionTo, playAction, seekNodeByTag, stopAction, uiExitEffect, uiOpenEffect and
// unlockBigLevel; only they call playTimeLineAni.
class uiTools : public MenuProgress {
public:
    using NodeCallback = std::function<void(eng::Node*)>;

    static uiTools* getInstance();
    // No instance and fresh clocks, for tests that run one game after another in a process; the clocks
    // stay the same object, because the timer thread holds on to them and ticks them between the games.
    static void resetForTests();

    static MenuClocks& clocks();

    // Local time.
    static int getcurrTime();  // the minute
    static int getcurrTimeH();
    static int getcurrTimeDay();
    static int getcurrTimeSen();

    // Achievements (chengjiu) and daily tasks.
    int getChengjiuTaskNum(CHENGJIUTASK task) const;
    bool setChengjiuTaskNum(CHENGJIUTASK task, int amount);  // adds; true on the call that reaches the target
    bool getChengjiuTaskGot(CHENGJIUTASK task) const;
    void setChengjiuTaskGot(CHENGJIUTASK task);
    bool isThisMatch(DAILYTASK task) const;  // one of today's five

    // Sweep tickets (saodangquan).
    int getSaodangquanNum() const { return m_nSaodangquan; }
    void setsaodangquanNum(int delta);  // adds

    // Equipment (zhuangbei).
    void initWuqiInfo();
    void checkHeroInfo(int itemId);  // equips gear or a gun
    void setZhuangbei(int gunSlot, int weapon);
    bool isHaveZhuangbei(int weapon) const;

    // Levels.
    int unlockedLevelCount() const;
    int getlevelDengji(int index) const;  // dengji: grade
    void setLevleDengji(int index, int grade);
    bool isBigLevelUnLock(int) const;  // of m_nCurChapter
    void unlockBigLevel(int);

    bool getuiMode() const { return m_bUiMode; }
    void setuiMode(bool mode) { m_bUiMode = mode; }

    // Depth-first searches that start with the root itself; null when nothing matches.
    static eng::Node* seekNodeByName(eng::Node* root, std::string_view name);
    static eng::Node* seekNodeByTag(eng::Node* root, int tag);
    static void moveNodeTo(eng::Node* root, std::string_view name, eng::Node* newParent, int depth);
    static void movePositionTo(eng::Node* root, std::string_view name, eng::Node* target);

    // Timelines of scene files. The node keeps a timeline only while it plays: hold a RefPtr to pause one.
    static eng::Timeline* playTimeLineAni(eng::Node* node, const std::string& sceneFile);   // loops
    static void playTimeLineAni(eng::Node* node, const std::string& sceneFile, int frame);  // holds the frame
    static eng::Timeline* getTimeLineAni(eng::Node* node, const std::string& sceneFile);
    static void stopAction(eng::Node* node, eng::Timeline* timeline);
    static void playAction(eng::Node* node, eng::Timeline* timeline);

    // Popup effects and the task-complete banner.
    static void uiOpenEffect(eng::Node* node, NodeCallback done, float seconds);
    static void uiExitEffect(eng::Node* node, NodeCallback done);
    void showdonghua(eng::Node* layer);
    void onFrameEvent(const eng::FrameEvent& event);

    // The confirmation handshake with the message dialog: the item asked about, and a word for each screen.
    static inline int isJifei = -1;
    static inline int isUpdateWeapon = 0;
    static inline int isUpdateEquip = 0;
    int isUpdateShop = 0;

    // The coins and diamonds on show, which roll toward the real values.
    static inline int gameMoney = 0;
    static inline int gameBaoshi = 0;

    // Not saved.
    int m_nCurChapter = 0;
    int m_nCurLevelIndex = 0;
    int m_nHomeNotice = HomeNotice::kNone;
    int m_nFirstReadyAchievement = 0;  // -1: none
    int m_nItemFlag[EquipItem::kCount] = {};
    bool m_bDoufuMode = false;      // the home map shows the doufu levels
    bool m_bEndlessPanel = false;   // the mode panel shows the endless mode, not the reward mode
    bool m_bScreenTouched = false;  // a finger went down since the last scroll sound, and one is still down
    int m_nScreenFingers = 0;       // the fingers down, as each uiBaseLayepp that heard them counts them
    bool m_bHomeButtonDown = false;
    bool m_bMaterialsChanged = false;
    bool m_bGunGranted = false;  // a gun was given outside the armoury
    bool m_bLoginFromTitle = false;
    bool m_bLeftLevel = false;
    bool m_bWonLevel = false;
    bool m_bFailedLevel = false;

private:
    uiTools();
    void putWeapon(int slot, int weapon);

    static inline uiTools* instance = nullptr;

    bool m_bUiMode = false;
};
