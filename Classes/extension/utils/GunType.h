#pragma once

// The guns. Values 0 to 8 are also the armoury's weapon indices; the rest are sold by the older store only.
enum class GunType : int {
    Gatling = 0,      // jiateling
    MachineGun1 = 1,  // jiqiang
    Shotgun1 = 2,     // sandan
    MachineGun2 = 3,
    Shotgun2 = 4,
    RocketLauncher1 = 5,  // huojiantong
    Sniper1 = 6,          // juji
    RocketLauncher2 = 7,
    Sniper2 = 8,
    Pistol1 = 9,  // shouqiang
    Pistol2 = 10,
    Pistol3 = 11,
    MachineGun3 = 12,
    Shotgun3 = 13,
    Sniper3 = 14,
    Pistol4 = 15,
    MachineGun4 = 16,
    Shotgun4 = 17,
    Sniper4 = 18,
    None = 23,  // an empty slot
};

inline constexpr int kGunCount = 19;

constexpr bool isGun(GunType gun) {
    return gun >= GunType::Gatling && gun <= GunType::Sniper4;
}

// Keys of GameWorld::m_gunSlots. Keys 2 and 3 are filled by the older menus only.
namespace GunSlot {
enum : int {
    kFirst = 0,
    kSecond = 1,
    kTrialMachineGun = 4,
    kTrialShotgun = 5,
    kTrialSniper = 6,
    kTrialGatling = 7,
    kTrialRocket = 8,
    kCount = 9,
    kButtonCount = 4,  // keys 0 to 3 hold the player's own guns
};
}

// What GameWorld::getValueOfGunAttribute looks up.
enum class GunAttribute : int {
    Hurt = 0,
    Capacity = 1,
    LoadSpeed = 2,  // seconds to fill an empty magazine
    ShootSpeed = 3,
    ShootNum = 4,
    BulletInterval = 5,
    ShuttleInterval = 6,
    Money = 9,
    Zuanshi = 10,
    BulletMoney = 11,
};

// Which number of a graded attribute is wanted.
enum class GunValueMode : int {
    GradeNum = 0,
    Stars = 1,
    Value = 2,
    ReloadRate = 3,  // LoadSpeed only: rounds per frame
};

// A gun slot's shooting attributes, cached for play.
struct GunShootAttribute {
    float hurt = 0;
    float capacity = 0;
    float reloadRate = 0;  // rounds per frame
    float shootSpeed = 0;  // points per frame
    float shootNum = 0;
    float bulletInterval = 0;  // seconds
    float shuttleInterval = 0;
    float rounds = 0;  // in the magazine now
    float reloadTarget = 0;
};
