#pragma once

// GameWorld is one class over these sources, by concern:
//   GameWorld.cpp        its life, the currencies and materials, and the skills
//   GameWorldGuns.cpp    gun slots, owned guns, grades and shooting attributes
//   GameWorldLevels.cpp  level progress, win grades and tutorials
//   GameWorldTasks.cpp   the daily tasks of the menus and the today tasks of the older menus
//   GameWorldScenes.cpp  the scene switches, through the table of state/SceneTable.h, and the sheet swaps
// and, beside the classes that they fill in the layer above, combat/GameWorldEnemies.cpp: the enemy table's
// stats handed to enemies and turrets, which only a level asks for.

#include <functional>
#include <memory>
#include <string>

#include "core/Ref.h"
#include "state/GameProgress.h"

namespace eng {
class Node;
class Scene;
class Sprite;
}  // namespace eng

class Enemy;
class EnemyInfoTable;
class SkillUpdateTable;
class TextTable;
class Turret;
class UIStoreLayer;
class WeaponSystemTable;

// The in-level copy of an armoury weapon's level.
struct GunLevelEntry {
    int m_nUnlockCount = 0;
    int m_nLevel = 0;
};

// What GameWorld::getEnemyInfo looks up.
enum class EnemyStat : int {
    CoinsMax = 0,
    CoinsMin = 1,
    CoinsProbability = 2,
    Huojiantong = 3,
    Jiatelin = 4,
    SunshineProbability = 6,
    Hp = 7,
    HurtHPToHero = 8,
    SunshineMax = 9,
    SunshineMin = 10,
    MoveSpeed = 11,
    AttackDistance = 12,
};

// The global game state: the player's progress (saved, see GameProgress), the level being played and the
// tables read at start. Main thread only.
// Nothing in the game calls getEnemyInfo, getGunLevel, getGunUnlock, isAllGunHasUnLock, replaceToGameCG_1,
// replaceToGaming, runBeforeGameCG_1, runHelloWorld, runMainMenu, setDailyTaskGot, setEndlessModeRecord,
// setGunLevel, unClockAllLevel, unClockAndBuyAllGun, unLockAllGun and updateGunAllAttribute.
class GameWorld : public GameProgress {
public:
    static constexpr int kGunLevelCount = 20;

    static GameWorld* shared();
    static void purgeShared();
    ~GameWorld();

    // Currencies and materials. Changes stop at 0 and at the largest int.
    int getCoinsValue() const;
    void setCoinsValue(int value);
    void alterCoinsNum(int delta, bool = false);
    int getZuanValue() const;
    void setZuanValue(int value);
    void alterZuanShiNum(int delta);
    int getStufNum(StufName id) const;
    bool alertStufNum(StufName id, int delta);  // false, and no change, when too few are held

    // Gun slots.
    void equipGun(int index, GunType gun);
    GunType getGun(int index) const;
    GunType getGunTypeOfID(int key) const;
    bool isGunHasEquip(GunType gun) const;
    void equipAGun(GunType gun);
    void unloadAGun(GunType gun);
    void paddingGunAttribute();  // refills m_gunShootAttribute, which also loads every magazine

    // Bought and unlocked guns.
    bool isGunHasBuy(GunType gun) const;
    int getBigestGunHasBuy() const;
    bool isGunHasUnClock(GunType gun) const;
    void unClockAGun(GunType gun);
    void unLockAllGun();
    bool isAllGunHasUnLock() const;
    void unClockAndBuyAllGun();

    // Gun attributes, grades and levels.
    float getValueOfGunAttribute(GunType gun, GunAttribute attr,
                                 GunValueMode mode = GunValueMode::Value) const;
    std::string getValueOfGunAttributeCString(GunType gun, GunAttribute attr, GunValueMode mode) const;
    int getGradeOfGunAttribute(GunType gun, GunAttribute attr) const;
    void updateGunAttributeOnce(GunType gun, GunAttribute attr);
    void updateGunAllAttribute(GunType gun);
    int getGunLevel(int weapon) const;
    void setGunLevel(int weapon);
    bool getGunUnlock(int weapon) const;
    void setGunUnlock(int weapon);

    // Skills. `id` is a row of the skill table (see SkillValue); grades count from 1.
    void equipSkill(int index, SillButtonID id);
    SillButtonID getSkill(int index) const;
    bool isSkillUnLocked(int id) const;
    int getGradeOfSkillUpdate(int id) const;
    void updateGradeOfSkillUpdate(int id);
    float getSkillUpdateInfo(int id, SkillInfo what, int grade) const;
    std::string getSkillUpdateInfoStrOfCURVALUE(int id, SkillInfo what, int grade) const;
    float getCurSkillUpdateValue(int id) const;

    // Enemy stats, by full spawn name, and display texts.
    bool hasEnemyInfo(const std::string& name) const;
    bool setEnemyInfo(const std::string& name, Enemy* enemy) const;  // false, and reported, without a row
    bool setTurretInfo(const std::string& name, Turret* turret) const;
    float getEnemyInfo(const std::string& name, EnemyStat what) const;
    std::string getText(const std::string& id) const;  // empty for an unknown id

    // The level being played.
    int curStoryLevelIndex() const;  // 0 to 17, or -1 when no story level is being played
    bool getEndlessMode() const { return m_bEndlessMode; }
    void setEndlessMode(bool endless) { m_bEndlessMode = endless; }
    int getEndlessModeRecord() const { return m_nEndlessRecord; }
    void setEndlessModeRecord(int score);
    static int getWinIndex(int hurtCount);
    static void setWinSpriteFromHeroHurt(eng::Sprite* sprite, int hurtCount);
    void doGameWin();

    // The older menus' levels: difficulty, big level and small level, all counted from 0.
    bool isDifficultLevelUnClock(int difficulty) const;
    void unClockDifficultLevel(int difficulty);
    bool isBigLevelUnClock(int difficulty, int big) const;
    void unClockBigLevel(int difficulty, int big);
    bool isLittleLevelUnClock(int difficulty, int big, int small) const;
    void unClockLittleLevel(int difficulty, int big, int small);
    void setLettleLevelHeroHurtNum(int difficulty, int big, int small, int hurt);
    int getHeroHurtNumOfLittleLevel(int difficulty, int big, int small) const;
    bool isLittleLevelHasGiveJiangli(int difficulty, int big, int small) const;
    void setLittleLevelHasGiveJiangli(int difficulty, int big, int small);
    int getNearestDiffLevel() const;
    int getNearestBigLevelID(int difficulty) const;
    int getNearestSmallLevelID(int difficulty, int big) const;
    void unClockAllLevel();
    static GunType getUnClockGunFromLevel(int difficulty, int big, int small);
    static void unClockGunNeedLevelM(GunType gun, int* difficulty, int* big,
                                     int* small);  // big, small from 1

    // Tutorials.
    bool isThisTeachingComplete(int id) const;
    void doCompleteTeachingType(int id);
    void abandonLevelTutorial();  // leaving the first level half taught starts its lessons again

    // Daily tasks.
    int getDailyTaskNum(DAILYTASK task) const;
    bool setDailyTaskNum(DAILYTASK task, int amount);  // adds; true on the call that reaches the target
    void resetDailyTaskNum();
    bool getDailyTaskGot(DAILYTASK task) const;
    void setDailyTaskGot(DAILYTASK task);

    // The older menus' today tasks.
    void resetAllTask();
    void resetATask(int slot, bool firstPool);
    void fillTaskInfo(int slot, int type);
    bool getm_bIsShowGameTask() const { return m_bIsShowGameTask; }
    void setm_bIsShowGameTask(bool show) { m_bIsShowGameTask = show; }

    // Scene switches. Each goes through switchScene, which notes the id only when the Director takes the
    // change. One asked for while another is under way builds nothing and leaves the id of the scene that is
    // coming. The scenes come from the table of state/SceneTable.h, which app fills at launch.
    void switchScene(CurSceneId id, const std::function<eng::RefPtr<eng::Scene>()>& scene);
    void replaceToLoading();        // builds a level
    void replaceToLittleLevelUI();  // goes back to the menus

    // Scene switches of the older screens.
    void replaceToMainMenu();
    void runMainMenu();
    void replaceToBigLevelUI();
    void replaceToUIStore();
    void replaceToGaming();
    void runBeforeGameCG_1();
    void replaceToGameCG_1();
    void replaceToGameCG_2();
    void replaceToGameCG_3();
    void replaceToGameCG_4();
    void runUILoadingGameLayer();
    void runHelloWorld();

    // Sprite-sheet swaps.
    void releaseAndRetainFrameCache_UI2Game();
    void releaseAndRetainFrameCache_Game2UI();
    void retainFrameCache_Game2UI();
    void retainCGFrameCache();

    // Older screens that register themselves while they are open.
    UIStoreLayer* getm_pUIStoreLayer() const { return m_pUIStoreLayer; }
    void setm_pUIStoreLayer(UIStoreLayer* layer) { m_pUIStoreLayer = layer; }
    eng::Node* getm_pBuyGunGiftReplaceGun() const { return m_pBuyGunGiftReplaceGun; }
    void setm_pBuyGunGiftReplaceGun(eng::Node* dialog) { m_pBuyGunGiftReplaceGun = dialog; }

    // Not saved.
    CurSceneId m_nCurSceneId = CurSceneId::OlderMainMenu;
    int m_nGameMode = ControlMode::kAutoAim;
    int m_nCurDifficulty = 0;
    int m_nCurBigLevel = 0;    // chapter, from 0
    int m_nCurSmallLevel = 0;  // from 1 in a story level, 0 in the other modes; the older menus count from 0
    bool m_bEndlessMode = false;
    bool m_bAwardMode = false;
    bool m_bDoufuMode = false;
    int m_nTryGunClips = 0;  // spare magazines of the trial gun in hand
    GunShootAttribute m_gunShootAttribute[GunSlot::kCount];
    GunLevelEntry m_gunLevelInfo[kGunLevelCount];

    std::unique_ptr<const WeaponSystemTable> m_pWeaponSystem;
    std::unique_ptr<const SkillUpdateTable> m_pSkillUpdate;
    std::unique_ptr<const EnemyInfoTable> m_pEnemyInfo;
    std::unique_ptr<const TextTable> m_pTextTable;

private:
    GameWorld();
    void initGameData();

    UIStoreLayer* m_pUIStoreLayer = nullptr;
    eng::Node* m_pBuyGunGiftReplaceGun = nullptr;
    bool m_bIsShowGameTask = false;
};
