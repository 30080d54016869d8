#pragma once

// The small identifiers and sizes that the game state shares with the whole game.

inline constexpr int kChapterCount = 3;
inline constexpr int kLevelsPerChapter = 6;
inline constexpr int kStoryLevelCount = kChapterCount * kLevelsPerChapter;

// The grades of a won level.
inline constexpr int kBestGrade = 1;
inline constexpr int kWorstGrade = 5;

// An upgrade material, 0 to 16. The names are in "stuf_name.json".
using StufName = int;
inline constexpr int kStufCount = 17;

enum class SillButtonID : int {
    Bomb = 0,
    Freeze = 1,
    UnlimitedAmmo = 2,
    TopSpeed = 3,
    GodMode = 4,
    DoubleAttack = 5,
    Heal = 6,
    Blast = 7,
    None = 8,  // a locked or empty slot
};
inline constexpr int kSkillIdCount = 9;
inline constexpr int kSkillSlotCount = 4;

// The rows of the skill table that play reads. They do not follow the names of SillButtonID.
namespace SkillValue {
enum : int { kBombDamage = 0, kFreezeSeconds = 1, kHeroMaxHp = 3, kFireIntervalCutPercent = 7 };
}

// What GameWorld::getSkillUpdateInfo looks up.
enum class SkillInfo : int { Coins = 0, Zuanshi = 1, Value = 2, GradeNum = 3 };

enum class DAILYTASK : int {
    UpgradeWeapon,
    SpinWheel,
    WinAwardRun,
    FinishEndlessRun,
    WinDoufuLevel,
    KillZombies,
    KillBoss,
    FinishLevels,
    PlantC4,
    DestroyTargets,
    CollectItems,
    RescueHostages,
    KillDogZombies,
    KillShieldZombies,
    KillBulletZombies,
    UseSkills,
    SpendDiamonds,
    SweepLevels,
};
inline constexpr int kDailyTaskCount = 18;
inline constexpr int kTasksPerDay = 5;

// Achievements (chengjiu).
enum class CHENGJIUTASK : int {
    GoldCups,
    ClearChapter1,
    ClearChapter2,
    ClearChapter3,
    OpenSkillSlots,
    MaxOneWeapon,
    CoinMagnet,
    CarryTwoGuns,
    Sweeps,
    OwnGearSet1,
    OwnGearSet2,
    OwnGearSet3,
    DoufuWins,
    AwardWins,
    EndlessRuns,
    OwnThreeWeapons,
    OwnFiveWeapons,
    OwnSevenWeapons,
    MaxThreeWeapons,
    MaxFiveWeapons,
};
inline constexpr int kAchievementCount = 20;

// Values of GameWorld::m_nTeachingStep. Each lesson adds one when it is done.
namespace TeachStep {
enum : int {
    kEquip = 0,
    kMove = 1,  // also the tip that starts the first level
    kFire = 2,
    kGate = 3,
    kSkill = 4,
    kResults = 5,
    kSecondSkill = 6,
    kWeaponScreen = 7,
    kDone = 8,
};
}

// The scene last switched to through the game state.
enum class CurSceneId : int {
    OlderMainMenu = 0,
    LoadingMenus = 2,
    OlderChapterMenu = 3,
    OlderStore = 4,
    LoadingLevel = 5,
    InLevel = 6,
    CutScene = 7,
    OlderStartLoader = 8,
};

// Values of GameWorld::m_nGameMode.
namespace ControlMode {
enum : int { kAutoAim = 0, kManualAim = 1 };
}

// Values of GameWorld::m_nPlayInfo.
namespace HeroState {
enum : int { kLocked = 0, kOwned = 1, kChosen = 2 };
}

// An enumerator as an array index or a table number.
template <class Enum>
constexpr int toInt(Enum value) {
    return static_cast<int>(value);
}
