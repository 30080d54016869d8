#pragma once

/// The messages of uiDialogLayer. Each is the node "wenzi<number>" of "Scene.csb".
enum class DialogTextID : int {
    None = 0,
    NotEnoughDiamonds = 1,
    NotEnoughCoins = 3,
    BuySmallTickets = 4,
    BuyLargeTickets = 5,
    BuyWeapon = 11,   // plus the weapon's index
    MaxUpgrade = 20,  // plus the weapon's index
    UnlockSecondSkillSlot = 44,
    DoufuModeOpened = 60,
    AwardModeOpened = 61,
    EndlessModeOpened = 62,
    GoldCups = 63,
    LevelLocked = 64,  // names uiDialogLayer::level
    UnlockThirdSkillSlot = 65,
};

constexpr DialogTextID buyWeaponText(int weapon) {
    return static_cast<DialogTextID>(static_cast<int>(DialogTextID::BuyWeapon) + weapon);
}
constexpr DialogTextID maxUpgradeText(int weapon) {
    return static_cast<DialogTextID>(static_cast<int>(DialogTextID::MaxUpgrade) + weapon);
}

/// Values of uiTools::isUpdateWeapon, isUpdateEquip and isUpdateShop, by which a screen that binds no
/// callback learns the answer: it sets its word to "asked", and its timer waits for "confirmed".
namespace DialogConfirmHandshake {
enum : int {
    kIdle = 0,
    kAsked = 1,
    kConfirmed = 2,
    kMaxUpgradeAsked = 3,  // the weapon screen only
    kMaxUpgradeConfirmed = 4,
};
/// uiTools::isJifei while no question is open.
inline constexpr int kNoItem = -1;
}  // namespace DialogConfirmHandshake
