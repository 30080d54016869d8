/*
 * Checks what goes into a level when it loads and what is left when it is replaced: the map file,
 * the equipment, the revive count and the endless record. The tests write to the shared menus and
 * world, enter a level, and read the new objects. The last two cover a map that is refused and
 * scene changes requested while another is under way.
 */
#include "ingame/uiLodingLaye.h"
#include "level/GameEventManager.h"
#include "state/uiRecord.h"
#include "tests/play/stage/StageTest.h"

using Loader = StageTest;

TEST_F(Loader, TheSelectedLevelChoosesTheMapWhateverPageIsShown) {
    menus().m_nCurChapter = 0;
    // Index 11 counts from zero, and at six levels a chapter it is the sixth of the second,
    // although page 0 is shown.
    menus().m_nCurLevelIndex = 11;
    EXPECT_EQ(uiLodingLaye::selectedMapFile(), "map/2_6f.tmx");
    world().m_bAwardMode = true;
    EXPECT_EQ(uiLodingLaye::selectedMapFile(), "map/award.tmx");
    // The award flag is still set here, so endless mode must take precedence over it.
    world().setEndlessMode(true);
    EXPECT_EQ(uiLodingLaye::selectedMapFile(), "map/endless.tmx");
}

TEST_F(Loader, EquipmentGoesIntoTheLevelButArmourNotInDoufuMode) {
    play(FixtureMap());
    const float health = live::hero().getm_fMaxHP();
    const float speed = live::hero().getm_fWalkSpeed();

    // The plain level before this gives the values to compare with. A -1 leaves its slot empty,
    // which is why the second gun comes out as None.
    const int items[] = {0, 2, 1, 0, 9, -1, 3, -1, 1};
    std::ranges::copy(items, menus().m_nEquipIndex);
    play(FixtureMap());
    EXPECT_EQ(live::hero().getm_fHP(), health + 500);
    EXPECT_EQ(live::hero().m_fBulletPriceRate, 0.5f);
    EXPECT_EQ(world().getGun(0), GunType::RocketLauncher1);
    EXPECT_EQ(world().getGun(1), GunType::None);
    EXPECT_EQ(world().getSkill(0), SillButtonID::GodMode);
    EXPECT_EQ(world().getSkill(2), SillButtonID::TopSpeed);

    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Doufu));
    EXPECT_LE(live::hero().getm_fMaxHP(), health);
    EXPECT_EQ(live::hero().getm_fWalkSpeed(), speed + 52);
}

TEST_F(Loader, ALevelStartsAtTheSecondRevivePriceOnceOneWasBoughtThatDay) {
    menus().m_nReviveCount = 3;
    menus().m_bDailyLevelFlag = true;
    play(FixtureMap());
    EXPECT_EQ(menus().m_nReviveCount, 0);
    // The flag is not set again, and this start gives 1 instead of 0, so the first start must have
    // used it up.
    menus().m_nReviveCount = 3;
    play(FixtureMap());
    EXPECT_EQ(menus().m_nReviveCount, 1);
}

TEST_F(Loader, AReplaySavesTheEndlessBestAndLeavesNothingOfTheOldLevelBehind) {
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Endless));
    live::hud().addEndlessModeKillNum(42);
    // Weak pointers do not keep the old objects alive, so they turn null if the replay has really
    // let go of them.
    const eng::WeakPtr<Hero> oldHero = &live::hero();
    const eng::WeakPtr<HudLayer> oldHud = &live::hud();

    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Endless));
    EXPECT_FALSE(oldHero || oldHud);
    EXPECT_EQ(live::stage().getm_pEventManger(), GameEventManager::getInstance());
    // Clearing the value in memory first means that the 42 can only come from the saved record.
    menus().m_nEndlessBest = 0;
    uiRecord::readRMS();
    EXPECT_EQ(menus().m_nEndlessBest, 42);
}

TEST_F(Loader, ARefusedMapLeadsBackToTheMenus) {
    install(FixtureMap().without("hero"));
    EXPECT_FALSE(game.enterLevel(shortcuts::Mode::Story));
    EXPECT_TRUE(game.shows("uiHome"));
    EXPECT_EQ(StageScene::stageScene, nullptr);
}

TEST_F(Loader, ASecondSceneChangeCannotOvertakeTheFirst) {
    play(FixtureMap());
    world().replaceToLittleLevelUI();
    void (GameWorld::*const switches[])() = {
        &GameWorld::replaceToLoading,    &GameWorld::replaceToMainMenu, &GameWorld::runMainMenu,
        &GameWorld::replaceToBigLevelUI, &GameWorld::replaceToUIStore,  &GameWorld::replaceToGaming,
        &GameWorld::runBeforeGameCG_1,   &GameWorld::replaceToGameCG_1, &GameWorld::replaceToGameCG_2,
        &GameWorld::replaceToGameCG_3,   &GameWorld::replaceToGameCG_4, &GameWorld::runUILoadingGameLayer,
    };
    for (const auto& refusedSwitch : switches) {
        // The index of the switch in the table is its distance from the start. This needs the loop
        // variable to be a reference; a copy would lie outside the table.
        SCOPED_TRACE(&refusedSwitch - switches);
        (world().*refusedSwitch)();
        EXPECT_EQ(world().m_nCurSceneId, CurSceneId::LoadingMenus);
    }
    ASSERT_TRUE(stepUntilShown("uiHome"));
    EXPECT_EQ(StageScene::stageScene, nullptr);
}
