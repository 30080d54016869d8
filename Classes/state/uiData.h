#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "state/GameTypes.h"

// One weapon at one level: what reaching the level costs, and what the armoury shows for it.
struct WeaponInfo {
    int m_nRowId = 0;
    std::string m_sText0;  // the row's id
    std::string m_sText1;  // the weapon's name
    std::string m_sText2;  // a line about it
    std::string m_sStuf1;
    int m_nStuf1Num = 0;
    std::string m_sStuf2;
    int m_nStuf2Num = 0;
    int m_nPriceCoins = 0;  // 0 when priced in diamonds
    int m_nPriceZuanshi = 0;
    int m_nStar = 0;
    int m_nAttack = 0;
    int m_nClip = 0;
    int m_nSpeed = 0;
    int m_nInterval = 0;
    double m_fValue5 = 0;  // diamonds for each missing unit of the first material
    double m_fValue8 = 0;  // and of the second
};

using WeaponInfoTable = std::vector<WeaponInfo>;  // three rows for each weapon, by level
using StufNameTable = std::map<std::string, StufName>;

struct WeaponLockEntry {
    enum State : int { kLocked = 0, kUnlocked = 1, kBought = 2 };

    int state = kLocked;
    int level = 0;
};

// The armoury's weapon catalogue, the material names, and which weapons the player has at which level.
// Never destroyed.
class uiData {
public:
    static constexpr int kWeaponCount = 9;  // in the armoury; their indices are GunType values
    static constexpr int kLevelCount = 3;
    static constexpr int kTopLevel = kLevelCount - 1;
    using LockTable = std::array<WeaponLockEntry, 20>;

    static uiData* getInstance();
    // For tests that run one game after another in a process.
    static void resetForTests();

    bool loadStufName(const std::string& file);
    bool loadWeaponInfo(const std::string& file);
    static void loadWeaponLockInfo();

    WeaponInfo getWeapon(int weapon, int level) const;
    StufName getStufIDByName(const std::string& name) const;  // -1 for an unknown name

    // A weapon outside the lock table reads as locked at level 0 and cannot be changed.
    static bool weaponIsUnLock(int weapon);
    static void unLockWeapon(int weapon);
    static bool weanponIsBuy(int weapon);
    static void setWeaponIsBuy(int weapon);
    static int getCurWeaponLevel(int weapon);
    static void upWeaponLevel(int weapon);

    static LockTable weaponLockInfo;

private:
    void requireWholeCatalogue() const;

    static inline uiData* instance = nullptr;

    WeaponInfoTable m_vRows;
    StufNameTable m_stufIds;
};
