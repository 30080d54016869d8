#pragma once

// What a pick-up is; also its class id.
enum class PropKind {
    // The boxes of the drop points.
    AttackBox = 0,
    DefenceBox = 1,
    SpeedBox = 2,
    HealBox = 3,
    RocketAmmoBox = 4,
    GatlingAmmoBox = 5,
    CoinBox = 6,

    Coin = 50,
    FallingBomb = 51,
    Diamond = 52,
    Gatling = 53,
    RocketLauncher = 54,
    SkillBomb = 55,

    // These lie until they are collected.
    GoldCup = 62,
    GodMode = 63,
    MaxSpeed = 64,
    DoubleAttack = 65,
    UnlimitedAmmo = 66,
    HealPack = 67,
    MachineGunTrial = 68,
    ShotgunTrial = 69,
    SniperTrial = 70,
    GatlingTrial = 71,
    RocketTrial = 72,
    MissionSample = 73,
};

constexpr bool isBox(PropKind kind) {
    return kind >= PropKind::AttackBox && kind <= PropKind::CoinBox;
}
constexpr bool isLasting(PropKind kind) {
    return kind >= PropKind::GoldCup && kind <= PropKind::MissionSample;
}
constexpr bool isTrialGun(PropKind kind) {
    return kind >= PropKind::MachineGunTrial && kind <= PropKind::RocketTrial;
}
