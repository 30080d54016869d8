#pragma once

// StageScene is one class over these sources, by concern:
//   StageScene.cpp          its life, and the frame: do_GameRunning ticks everything in a fixed order
//   StageSceneSteering.cpp  the sticks' reports turned into the hero's state and facing
//   StageSceneSkills.cpp    the skills, the timed modes that they and the pick-ups switch on, the buff slots
//   StageSceneEvents.cpp    what area events, spawn commands, bullets and map objects ask of the stage
//   StageSceneCamera.cpp    camera scenes: a chain of pans, each with an optional dialogue, and back
//   StageSceneGuide.cpp     the arrow at the screen's edge that points to a mission's target
//   StageSceneTeaching.cpp  the teaching states, each a reduced frame
//   StageSceneEnding.cpp    losing, reviving and leaving a level

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/Value.h"
#include "level/DropPointInfo.h"
#include "scene/Layer.h"
#include "stage/GameLevelData.h"
#include "stage/SimpleDPadDelegate.h"
#include "stage/StageState.h"
#include "state/GameTypes.h"

class Bullet;
class Enemy;
class EnemyManager;
class GameEventManager;
class Hero;
class HudLayer;
class MissionManager;
class PropManager;
class QTMXTiledMap;
class WeaponManager;
enum class PromptKind : int;

/// One of the three buff slots that drop boxes fill.
struct AutoSkill {
    static constexpr DropGoodsType kEmpty = static_cast<DropGoodsType>(7);

    DropGoodsType m_eType = kEmpty;
    float m_fTimeLeft = 0;
};

/// The level being played. It owns the hero, the map and the managers, and its update is the level's only
/// per-frame callback: everything else is ticked from here, in a fixed order.
/// Nothing in the game calls bleachModeCountTime, doubleAttackCountTime, godModeCountTime, maxSpeedCountTime,
/// onPause, onResume, openDoorByName, rebirth, scene, showPromptOnHero and tileCoordForPosition.
class StageScene : public eng::Layer, public SimpleDPadDelegate, public GameLevelData {
public:
    /// The stage of the running level, or null.
    static inline StageScene* stageScene = nullptr;
    static inline eng::Size winSize;
    static inline float m_FMapWidth = 0;
    static inline float m_FMapHeight = 0;

    static eng::RefPtr<StageScene> create();
    static eng::RefPtr<eng::Scene> scene();
    StageScene();
    ~StageScene() override;
    bool init();

    // The parts of a level, handed over by the loader.
    Hero* getm_pHero() const { return m_pHero.get(); }
    void setm_pHero(eng::RefPtr<Hero> hero) { m_pHero = std::move(hero); }
    QTMXTiledMap* getm_pQTMXTiledMap() const { return m_pQTMXTiledMap.get(); }
    void setm_pQTMXTiledMap(eng::RefPtr<QTMXTiledMap> map) { m_pQTMXTiledMap = std::move(map); }
    HudLayer* getm_pHud() const { return m_pHud.get(); }
    void setm_pHud(eng::RefPtr<HudLayer> hud) { m_pHud = std::move(hud); }
    EnemyManager* getm_pEnemyManager() const { return m_pEnemyManager.get(); }
    void setm_pEnemyManager(std::unique_ptr<EnemyManager> manager);
    PropManager* getm_pPropManager() const { return m_pPropManager.get(); }
    void setm_pPropManager(std::unique_ptr<PropManager> manager);
    WeaponManager* getm_pWeaponManager() const { return m_pWeaponManager.get(); }
    void setm_pWeaponManager(std::unique_ptr<WeaponManager> manager);
    MissionManager* getm_pMissionManager() const { return m_pMissionManager; }
    void setm_pMissionManager(MissionManager* manager) { m_pMissionManager = manager; }
    GameEventManager* getm_pEventManger() const { return m_pEventManger; }
    void setm_pEventManger(GameEventManager* manager) { m_pEventManger = manager; }

    StageState getm_nGameState() const { return m_nGameState; }
    void setm_nGameState(StageState state) { m_nGameState = state; }
    int getm_nDoZhengPing() const { return m_nDoZhengPing; }
    void setm_nDoZhengPing(int value) { m_nDoZhengPing = value; }
    bool getm_bIsZhengPing() const { return m_bIsZhengPing; }
    void setm_bIsZhengPing(bool shaking) { m_bIsZhengPing = shaking; }
    bool getm_bHasTellPlayerBulletMoneyNotEnoughGoToStore() const {
        return m_bHasTellPlayerBulletMoneyNotEnoughGoToStore;
    }
    void setm_bHasTellPlayerBulletMoneyNotEnoughGoToStore(bool told) {
        m_bHasTellPlayerBulletMoneyNotEnoughGoToStore = told;
    }

    // The frame loop (StageScene.cpp).
    void update(float dt) override;
    void do_GameRunning(float dt);
    /// Sorts a child of the map so that what stands lower on the screen is drawn in front.
    void resetZOrder(QTMXTiledMap* map, eng::Node* node);
    void randomPlayCorpseYell(eng::Node* node);
    void onPause();
    void onResume();
    eng::Vec2 tileCoordForPosition(eng::Vec2 point) const;

    // The sticks' reports (StageSceneSteering.cpp).
    void didChangeDirectionTo(HudLayer* hud, EightDirection direction, float radians) override;
    void isHoldingDirection(HudLayer* hud, EightDirection direction, float radians) override;
    void simpleDPadTouchEnded(HudLayer* hud) override;
    void didChangeShootingDir(HudLayer* hud, eng::Vec2 point) override;
    void isHoldingShooting(HudLayer* hud, eng::Vec2 point) override;
    void stopShooting(HudLayer* hud) override;
    void didChangeShootingDir(HudLayer* hud, float radians) override;
    void isHoldingShooting(HudLayer* hud, float radians) override;

    // Skills, timed modes and buffs (StageSceneSkills.cpp).
    void skillButtonPressed(SillButtonID id);
    void doFullScreenBomb();
    void playOneFullBomb();
    void doFullScreenFrozen();
    /// Unlimited ammunition.
    void doBleachMode(float seconds);
    void doMaxSpeed(float seconds);
    void doGodMode(float seconds);
    /// One missile strike on the hero's position.
    void doDoubleAttack(float seconds);
    /// A full heal.
    void doJiaHP();
    /// The bombardment around the hero.
    void doBoom();
    /// Does nothing: a gold cup ("jinbei") is counted by the HUD.
    void doJinBei() {}
    void addAutoSkill(DropGoodsType kind);
    void updateAutoSkillAI(float dt);
    void updateAutoSkillShow();
    bool isHasAutoSkill(DropGoodsType kind) const;
    void bleachModeCountTime(float dt);
    void godModeCountTime(float dt);
    void maxSpeedCountTime(float dt);
    void doubleAttackCountTime(float dt);
    void showPromptOnHero(PromptKind kind);

    // Services for area events, spawn commands and map objects (StageSceneEvents.cpp).
    /// Opens a drop box in the map's drop point `number`, counted from 1.
    void initDropPoint(int number, int value);
    void do_Tip(const std::string& direction, const eng::Rect& area);
    void do_strongBoom(const eng::Rect& area, bool hurtHero);
    void removeABullet(Bullet* bullet);
    /// Closes every gate of that name.
    void openDoorByName(const std::string& name);
    /// Screen shakes ("zhengping"). One that is asked for while another runs is dropped.
    void doZhengPing();
    void doZhengPingLittle();
    void doZhengPingBig();
    void doZhengPingNormal();
    void zhengpingCallBack();
    void shake();
    /// Freezes and thaws the whole scene, HUD included. What is added in between runs.
    void pauseLevel();
    void resumeLevel();

    // Camera scenes and story dialogue (StageSceneCamera.cpp).
    void doCameraAction(const eng::ValueMap& event);
    void doCameraActionCallBack();
    void showDialogCallBack();
    void showDialogEndCallBack();
    static int getSessionIDByName(const std::string& name);
    void showTextDialog(int id, bool pauseLevel);
    void onEnterDialogHandler() { pauseLevel(); }
    void onExitDialogHandler() { resumeLevel(); }
    // The handlers of a dialogue that leaves the level running.
    void onEnterDialogHandlerNOCotext() {}
    void onExitDialogHandlerNOCotext() {}

    // The end of a level (StageSceneEnding.cpp).
    void do_GameFailed();
    void do_GameWin();
    void rebirthHero();
    /// Restarts the level in place.
    void rebirth();
    /// Every way out of the level comes here first: it ends all that runs in the level, and then drops its
    /// pictures.
    void doSmtFromGameToUI();

    // The teaching states (StageSceneTeaching.cpp).
    void do_GameTeaching(float dt);
    void do_GameTeachingMove(float dt);
    void do_GameTeachingKillAEnemy(float dt);
    void do_GameTeachingFillDanJia(float dt);
    void do_GameTeachingBombKill(float dt);
    void do_GameTeachingUseJiQiang(float dt);

    // The arrow that points to a mission target off the screen (StageSceneGuide.cpp).
    eng::Rect getHeroInMapRect() const;
    void updateNearestOut(eng::Vec2 target);
    void updateNearestTurret();
    void updateNearestNpc();
    void updateNearestBiochemstry();
    void updateNearestEnemyDir();
    void setDirPos(eng::Vec2 edge, eng::Vec2 target);

    // The timed modes; whatever shows a mode's time clears its flag when that runs out.
    bool m_bBleachMode = false;
    bool m_bGodMode = false;
    bool m_bMaxSpeed = false;
    bool m_bDoubleAttack = false;

    /// A camera scene holds the level still; the map clears this when it has panned back.
    bool m_bCameraActing = false;
    /// The point that the camera returns to after a scene.
    eng::Vec2 m_vCameraBackPos;

private:
    void updateBombRounds(float dt);
    void hurtEnemyFromBombCallBack();
    static void fullScreenBombCallBack(eng::Node* glow) { glow->removeFromParent(); }
    /// Does nothing: the bombs bring their own explosions.
    void playBombEffect() {}
    void doBoomCallBack();
    void pushBackEnemiesAroundHero();
    void runShake(float seconds, float strengthX, float strengthY);
    void restoreHero();
    void updateMissionGuide();
    void showGuide(bool visible);
    /// Hides the guide when there is no target.
    void pointGuideAt(std::optional<eng::Vec2> target);
    void guideToRescueArea();
    /// How a lesson's frame begins and ends.
    void tickHeroAndHud(float dt);
    void tickPropsAndDepth(float dt);
    /// Ticks the map's zombie of that tag; true when that was its last frame.
    bool tickLessonZombie(int tag, float dt);

    eng::RefPtr<Hero> m_pHero;
    eng::RefPtr<QTMXTiledMap> m_pQTMXTiledMap;
    eng::RefPtr<HudLayer> m_pHud;
    std::unique_ptr<EnemyManager> m_pEnemyManager;
    std::unique_ptr<PropManager> m_pPropManager;
    std::unique_ptr<WeaponManager> m_pWeaponManager;
    MissionManager* m_pMissionManager = nullptr;
    GameEventManager* m_pEventManger = nullptr;

    StageState m_nGameState = StageState::NotStarted;
    int m_nDoZhengPing = -1;
    bool m_bIsZhengPing = false;
    bool m_bHasTellPlayerBulletMoneyNotEnoughGoToStore = false;

    float m_fBleachModeTime = 0;
    float m_fGodModeTime = 0;
    float m_fMaxSpeedTime = 0;
    float m_fDoubleAttackTime = 0;

    eng::ValueMap m_mCameraEvent;
    eng::WeakPtr<Enemy> m_pCameraEnemy;
    eng::Node* m_pYellNode = nullptr;

    bool m_bFullScreenBomb = false;
    int m_nBombRound = 0;
    float m_fBombTime = 0;
    int m_nBombRoundMax = 0;
    float m_fBombInterval = 0;

    std::array<AutoSkill, 3> m_mAutoSkill;
};
