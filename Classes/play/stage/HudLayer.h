#pragma once

// HudLayer is one class over these sources, by concern:
//   HudLayer.cpp               its life and its tick: the read-outs, the reload bar, bleach mode, prize clock
//   HudLayerLayout.cpp         building the widgets, at fixed points of the design space
//   HudLayerSticks.cpp         the two sticks: touches in, held flags and angles, the reports to the stage
//   HudLayerGuns.cpp           changing guns, buying bullets, the trial guns' banners, the skills' prices
//   HudLayerMission.cpp        the mission panel: its icon and count, or an escape's clock
//   HudLayerAnnouncements.cpp  what it shows of its own accord, none of which blocks input
//   HudLayerPopups.cpp         the popups over a level, and the effect that ends a won one
//   HudLayerTutorial.cpp       the first level's lessons, the low-health pointer and the teaching prompts
//   HudLayerOlder.cpp          the older in-level controls: the four-button gun row, win and fail dialogs

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

#include "extension/advance/TouchLayer.h"
#include "extension/utils/EightDirection.h"
#include "stage/HudWidgets.h"
#include "stage/StageTags.h"
#include "state/GameProgress.h"

namespace eng {
class Button;
struct FrameEvent;
}  // namespace eng

class SimpleDPadDelegate;
class StageScene;
class uiTeachLayer;

/// What the mission panel shows; the first argument of HudLayer::addTask.
enum class TaskPanelKind {
    TimedEscape = 1,
    Kill = 2,
    Rescue = 3,
    Collect = 4,
    PlantC4 = 5,
    KillBoss = 6,
    Destroy = 7,
    Escape = 8,
};

/// The answers of HudLayer::alertSkillCost.
enum class SkillPayment { Free = -1, Paid = 0, ShortOfCoins = 1, ShortOfDiamonds = 2 };

/// The head-up display of a level: the two sticks, every read-out and button, the announcements and
/// lessons, and the openers of the popups. The stage ticks it; it has no update of its own.
/// Nothing in the game calls getBtnAsGunType, getCurSkillNum, onAddHPPressed, onm_pFirstGunPressed,
/// onm_pFourGunPressed, onm_pSecondGunPressed, onm_pThirdGunPressed, showGameWinDialog, taskHide and
/// teachingLayerColorCallBack; only they call onTeachingExitBtn, pressGunButton, replaceAGun and
/// setGunZheDangPos. Only StageScene::onPause calls onPause.
class HudLayer : public TouchLayer, public HudWidgets {
public:
    static constexpr eng::Vec2 kMoveStickCentre{78, 95};
    static constexpr eng::Vec2 kFireStickCentre{722, 95};
    static constexpr float kStickRadius = 78;
    static constexpr int kGoldCupCount = 15;
    static constexpr eng::Vec2 kSkillButtonPositions[] = {{630, 140}, {683, 188}, {755, 195}};

    /// The move stick is held.
    static inline bool m_bIsHeld = false;
    /// The fire stick is held.
    static inline bool m_bIsShooting = false;

    static eng::RefPtr<HudLayer> create();

    // Life and frame (HudLayer.cpp).
    bool init();
    void onEnter() override;
    void onEnterFinished() override { onEnterTransitionDidFinish(); }
    void onEnterTransitionDidFinish();
    void onExit() override;
    void onPause();
    void onResume();
    void update(float dt) override;
    /// Redraws the health bar after the hero has been healed.
    void showHeroHealth();
    /// Grants more seconds of unlimited ammunition.
    void do_bleachMode(float seconds);
    void bleachModeEnd();

    // Bars that come and go (HudLayerLayout.cpp).
    /// The sticks and buttons that a dialogue's bars and text box would cut through.
    void setControlsVisible(bool visible);
    void bossHpShow();
    void bossHpHide();
    void setBossHpPercent(float fraction);
    /// Moves the hole in a dark map's darkness to a point of the screen.
    void setClippingPosition(eng::Vec2 point);
    /// The gate switch's ring.
    void timerProgressShow();
    void timerProgressHide();
    void setTimerProgress(float percent);
    /// The C4 bar.
    void timerProgressShow1();
    void timerProgressHide1();
    void setTimerProgress1(float percent);

    // The sticks (HudLayerSticks.cpp).
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;
    void TouchEnable(bool enabled) { m_bSticksEnabled = enabled; }
    void doReleaseTouch();
    /// The hero starts a hold at a gate switch or a C4 spot: he stops and holds his fire.
    void onStandNoFireArea();
    void cancelTouchCallBack(eng::Node* node);
    /// Does nothing: the hero reads the move stick himself.
    void heroMove(eng::Vec2) {}
    /// True when a touch on a stick would now reach the sticks, or dismiss a lesson that points at one.
    bool acceptsSticks() const;
    /// True while that touch holds one of the sticks.
    bool holdsTouch(int touchId) const;

    SimpleDPadDelegate* getm_pDelegate() const { return m_pDelegate; }
    void setm_pDelegate(SimpleDPadDelegate* delegate) { m_pDelegate = delegate; }
    EightDirection getm_eDir() const { return m_eDir; }
    void setm_eDir(EightDirection direction) { m_eDir = direction; }
    float getm_fMoveRadians() const { return m_fMoveRadians; }
    void setm_fMoveRadians(float radians) { m_fMoveRadians = radians; }
    float getm_fMoveRadiansCos() const { return m_fMoveRadiansCos; }
    void setm_fMoveRadiansCos(float value) { m_fMoveRadiansCos = value; }
    float getm_fMoveRadiansSin() const { return m_fMoveRadiansSin; }
    void setm_fMoveRadiansSin(float value) { m_fMoveRadiansSin = value; }
    float getm_fShootRadians() const { return m_fShootRadians; }
    void setm_fShootRadians(float value) { m_fShootRadians = value; }
    float getm_fShootRadiansCos() const { return m_fShootRadiansCos; }
    void setm_fShootRadiansCos(float value) { m_fShootRadiansCos = value; }
    float getm_fShootRadiansSin() const { return m_fShootRadiansSin; }
    void setm_fShootRadiansSin(float value) { m_fShootRadiansSin = value; }
    const std::vector<int>& getm_pDirTouch() const { return m_pDirTouch; }
    void setm_pDirTouch(std::vector<int> touches) { m_pDirTouch = std::move(touches); }
    const std::vector<int>& getm_pFireTouch() const { return m_pFireTouch; }
    void setm_pFireTouch(std::vector<int> touches) { m_pFireTouch = std::move(touches); }
    long getm_lStartShootTime() const { return m_lStartShootTime; }
    void setm_lStartShootTime(long time) { m_lStartShootTime = time; }

    // The mission panel (HudLayerMission.cpp).
    void taskShow();
    void taskHide();
    void addTask(TaskPanelKind kind, int current, int target);
    void setCurNum(int number);
    void setTotalNum(int number);
    void removeTask();

    // Guns, ammunition and prices (HudLayerGuns.cpp).
    void onChangeGunButtonPressed(eng::Node* sender, eng::TouchPhase phase);
    /// The reload button: buys bullets for coins.
    void onAndBulletBtnPressed(eng::Node* sender, eng::TouchPhase phase);
    void changeGun(int key);
    void updateAllShow();
    void updateCurAndBulletSpriteShow();
    void updateGunCapacityValue(int key);
    /// The gun key that a level starts with, or -1 when every key is empty.
    static int getDefaultGunID(const GunSlotMap& guns);
    void addTryGunBullet();
    /// The gatling ("jiatelin") pick-up.
    void doHitPropJiatelin();
    void showGunTry(GunType gun);
    void gunTryEnd(GunType gun);
    /// Takes the price of one use of the skill, if the purse holds it.
    SkillPayment alertSkillCost(SillButtonID id);
    int getCurSkillNum(int slot) const;

    // Announcements (HudLayerAnnouncements.cpp).
    void showBigWaveComming();
    void showManySSCome();
    void showTaskComplete();
    void showDropGoodsTishi();
    /// Flies a diamond ("zuanshi") from a point of the map across the screen.
    void showHasGotAZuanShi(eng::Vec2 mapPoint);
    /// Counts and announces a gold cup ("jinbei").
    void showDropJinBei();
    void addEndlessModeKillNum(int kills);
    void onFrameEvent(const eng::FrameEvent& event);

    // Popups and the end of a level (HudLayerPopups.cpp).
    void onPauseGamePressed();
    void onPauseCloseCallback();
    void onStorePressed();
    /// Resumes the level and releases both sticks: the close action of most popups.
    void onShopCloseCallBack();
    /// The level-complete effect, which ends in the results.
    void showBossDie();
    void allEnemyDie();
    void showGamewinDialog();
    void showGameFailedDialog();
    void showJinBeiTip();

    // Lessons (HudLayerTutorial.cpp).
    void taskShowCallBack();
    void showTeachFire();
    void showGateTeach();
    void showGateTeachOver();
    void showTeachSkill();
    void doSkillButtonOut();
    void pauseEventManager();
    void resumeEventManager();
    /// The low-health pointer at the blast button.
    void showTouchMe();
    void stopShowTouchMe();
    /// Removes those of the tagged children that exist.
    void removePrompts(std::initializer_list<int> tags);
    void onExitDialogHandler_ShowMOFENG1();
    void onExitDialogHandler_ShowMOFENG2();

    // Handlers of the older gun row, dialogs and controls overlay (HudLayerOlder.cpp).
    void onm_pFirstGunPressed();
    void onm_pSecondGunPressed();
    void onm_pThirdGunPressed();
    void onm_pFourGunPressed();
    void replaceAGun(int key);
    void setGunZheDangPos(int key);
    /// Does nothing: every gun's button has the one picture.
    void giveGunBtnSprite() {}
    eng::RefPtr<SpriteButton> getBtnAsGunType(GunType gun) const;
    bool getm_bNextPressGunIsReplace() const { return m_bNextPressGunIsReplace; }
    void setm_bNextPressGunIsReplace(bool replace) { m_bNextPressGunIsReplace = replace; }
    GunType getm_eWillReplaceGunType() const { return m_eWillReplaceGunType; }
    void setm_eWillReplaceGunType(GunType gun) { m_eWillReplaceGunType = gun; }
    void onAddHPPressed();
    void onGameFailedDialogRebirthPressed(eng::Node* button);
    void onGameFailedDialogChongShiPressed(eng::Node* button);
    void onGameFailedDialogNextLevelPressed();
    void onGameWinDialogChongShiPressed();
    void onGameWinDialogNextLevelPressed();
    void showGameWinDialog();
    void teachingLayerColorCallBack();
    void onTeachingExitBtn();

    /// For each gun key, whether its magazine is being refilled.
    std::array<bool, GunSlot::kCount> m_pReloadState{};
    int m_nEndlessKillNum = 0;
    /// Coins and diamonds picked up in this level.
    int m_nLevelCoinsGot = 0;
    int m_nLevelZuanGot = 0;

private:
    /// What a drag of the fire finger reports: the point that it touches, or the stick's angle.
    enum class FireStickKind { Point, Stick };

    /// The stage that this HUD belongs to. It exists before the HUD is built.
    static StageScene& stage();
    static bool aimsByHand();

    // HudLayer.cpp
    void updatePrizeClock(float dt);
    void updateBleachMode(float dt);
    void updateReload(float dt);
    void updateReadouts();

    // HudLayerLayout.cpp
    void initUI();
    void addMenuButtons();
    void addHealthAndPurse();
    void addSticks();
    void addSkillButton(int slot);
    void addAmmunition();
    void initClippingNode();
    void initBleachModeLabel();
    void initBossHp();
    void addTimerProgress();
    void addTimerProgress1();
    eng::ProgressSprite& bar(HudChildTag tag) const;

    // HudLayerSticks.cpp
    bool takeMoveStick(const eng::Touch& touch);
    bool takeFireStick(const eng::Touch& touch);
    void steer(eng::Vec2 point);
    void doCancelTouch(const eng::Touch& touch);
    void releaseMoveStick();
    void releaseFireStick();
    void updateDirectionForTouchLocation(eng::Vec2 point);
    void setMoveRadians(eng::Vec2 point);
    void setShootRadians(eng::Vec2 point);
    void setLeftTouchSpritePos(eng::Vec2 point, bool animate);
    void setRightTouchSpritePos(eng::Vec2 point, bool animate);

    // HudLayerMission.cpp, HudLayerGuns.cpp
    void initTaskLabel();
    static int currentGunKey();
    void buyBullets(bool topsUpTrialGun);
    eng::Sprite* addTrialBanner(const char* caption, const char* gunPicture, eng::Vec2 gunPosition);

    // HudLayerAnnouncements.cpp
    eng::Node* announce(const char* sceneFile, int lastFrame, eng::Vec2 position, int depth = 0);
    void showDoufuModeTitle();
    void showEndlessModeTitle();
    void showReadyGo();
    void showPrizeModeTime();
    void setPrizeModeTime();
    void doTimeAction();
    /// The flying diamond is at the centre of the screen, where it makes no sound.
    void zuanshiMusicEffectCallBack() {}

    // HudLayerPopups.cpp
    bool allowsMenus() const;
    void pauseLevel();
    void explainGoldCups();
    void runTileAction();
    static void bossDieCallBack();

    // HudLayerTutorial.cpp, HudLayerOlder.cpp
    uiTeachLayer* showTip(const char* picture, eng::Vec2 target, eng::Vec2 figure, bool flipped);
    void showStickTip(const char* picture, eng::Vec2 target, eng::Vec2 figure, bool flipped);
    void startTeachingState();
    void pressGunButton(int key);

    eng::Size m_sWinSize;
    eng::Button* m_pAndBulletBtn = nullptr;
    eng::Button* m_pChangeGunBtn = nullptr;
    NumberLabel* m_pNBCurHP = nullptr;
    NumberLabel* m_pNBMaxHP = nullptr;
    eng::Sprite* m_pTouchMe = nullptr;

    eng::Sprite* m_pTaskTitle = nullptr;
    eng::Sprite* m_pTaskIcon = nullptr;
    NumberLabel* m_pNBTaskCur = nullptr;
    NumberLabel* m_pNBTaskColon = nullptr;
    NumberLabel* m_pNBTaskTotal = nullptr;
    bool m_bTaskHasShown = false;

    // Unlimited ammunition: the seconds left of those granted.
    eng::Node* m_pBleachNode = nullptr;
    eng::Sprite* m_pBleachTimeBar = nullptr;
    float m_fBleachTime = 0;
    float m_fBleachTimeTotal = 0;

    // The reward mode's clock stands at -1 until play starts.
    NumberLabel* m_pPrizeTimeSecLabel = nullptr;
    NumberLabel* m_pPrizeTimeMsLabel = nullptr;
    float m_fPrizeModeTime = -1;
    bool m_bPrizeTimeWarned = false;
    /// Null outside an endless run.
    NumberLabel* m_pEndlessKillLabel = nullptr;

    bool m_bLevelEnding = false;
    int m_nLevelIndex = 0;
    /// The lesson that the next touch on a stick dismisses.
    eng::WeakPtr<eng::Node> m_pStickTip;

    SimpleDPadDelegate* m_pDelegate = nullptr;
    bool m_bSticksEnabled = false;
    std::vector<int> m_pDirTouch;
    std::vector<int> m_pFireTouch;
    EightDirection m_eDir{};
    float m_fMoveRadians = 0;
    float m_fMoveDegrees = 0;  // the same angle, clockwise
    float m_fMoveRadiansCos = 0;
    float m_fMoveRadiansSin = 0;
    float m_fShootRadians = 0;
    float m_fShootRadiansCos = 0;
    float m_fShootRadiansSin = 0;
    FireStickKind m_nFireStickKind = FireStickKind::Stick;
    long m_lStartShootTime = 0;  // kept for callers; no rule reads it

    bool m_bNextPressGunIsReplace = false;
    GunType m_eWillReplaceGunType{};
};
