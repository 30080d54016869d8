#pragma once

/// Children of the HUD that other code finds by tag.
enum HudChildTag : int {
    kTagControlsOverlay = 100,
    kTagGunShield = 110,
    kTagBossBar = 992,
    kTagDarkStencil = 993,
    kTagC4Bar = 994,
    kTagGateBar = 995,
    kTagFirstTaskExtra = 996,
    kTagLastTaskExtra = 999,
    kTagFireArrow = 1114,
    kTagFireText = 1115,
    kTagReloadArrow = 1116,
    kTagReloadText = 1117,
    kTagBombArrow = 1118,
    kTagBombText = 1119,
    kTagStickArrow = 1129,
    kTagStickText = 1130,
    kTagResultsPopup = 1131,
    kTagRevivePopup = 1132,
    kTagShopPopup = 1135,
};

/// Children of the level map that the lessons place and find again.
enum LessonMapTag : int {
    kTagMoveTargetRing = 991,
    kTagMoveLessonRing = 1111,
    kTagMoveLessonArrow = 1112,
    kTagMoveLessonText = 1113,
    kTagFirstBombZombie = 1120,
    kTagLastBombZombie = 1127,
    kTagLessonZombie = 10000,
};

/// The marks that the teaching states leave in the game state's list of completed teachings.
enum TeachingMark : int {
    kTaughtMachineGun = 110,
    kTaughtReload = 111,
    kTaughtBomb = 112,
};

/// Depths among the HUD's children, above its own widgets.
enum HudDepth : int {
    kDepthFlyingPicture = 99,
    kDepthResults = 99,
    kDepthBar = 100,
    kDepthShop = 100,
    kDepthDialogue = 100,
    kDepthPromptArrow = 100,
    kDepthPromptText = 101,
    kDepthSceneDialogue = 1000,
    kDepthTip = 9999,
    kDepthRevive = 9999,
    kDepthCupTip = 10000,
    kDepthPause = 99999,
};
