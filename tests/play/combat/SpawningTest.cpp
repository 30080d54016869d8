// Spawn names, pools and the two wave drivers.
#include <gmock/gmock.h>

#include "combat/EndlessEnemyCreater.h"
#include "tests/play/combat/CombatTest.h"

using eng::Vec2;

namespace {

class Spawning : public CombatTest {
protected:
    static size_t pooled(EnemyType kind) { return live::enemies().poolOf(kind).getm_pEnemys().size(); }
    static size_t crowd() { return live::enemies().getm_pEnemys().size(); }
    // Gives null when the spawn is dropped. A level scale of 1 leaves the growth to the current
    // level.
    static Enemy* create(const char* name, float hpScale = 1) {
        return live::enemies().createAEnemy(0, name, 0, {300, 300}, 0, hpScale);
    }
};

TEST(SpawnNames, SelectTheFirstKindThatTheyContain) {
    // Several names contain more than one kind: "boy_max_1" also holds "boy", and
    // "normal_girlzombie_1" also holds "normal". The narrower kind has to be tried first, or these
    // would come out as Boy and Normal.
    const std::pair<const char*, std::optional<EnemyType>> cases[] = {
        {"boy_max_1", EnemyType::BoyMax},
        {"boy_1", EnemyType::Boy},
        {"normal_girlzombie_1", EnemyType::Girl},
        {"normal_5", EnemyType::Normal},
        {"boss2_1", EnemyType::Teacher},
        {"boss_2", EnemyType::Boss2},
        {"boss6_2", EnemyType::StoryBoss},
        {"drop_3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(enemyTypeOfName(name), kind) << name;
}

TEST_F(Spawning, PoolsHoldWhatTheAreaWavesNeedAndABusyOneDropsTheSpawn) {
    enterArena(FixtureMap()
                   .waveArea(around({1500, 900}), "ambush")
                   .spawn("ambush1", "commander_zombie", {}, {{"num", 2}})
                   .spawn("ambush1", "boy", {})
                   .spawn("ambush2", "boy", {})
                   .spawn("ambush2", "boss2_1", {}));
    EXPECT_EQ(pooled(EnemyType::Commander), 2U);
    // No spawn above names a shield or spider zombie, yet twenty of each are ready, so the pools
    // are stocked for more than the names in the waves.
    EXPECT_EQ(pooled(EnemyType::Shield), 20U);
    EXPECT_EQ(pooled(EnemyType::Spider), 20U);

    EXPECT_FALSE(create("chef")) << "an empty pool";
    // The name contains "boy" and boys are in the pool, so finding the kind is not enough to get
    // an enemy.
    EXPECT_FALSE(create("boy_without_a_row"));
    EXPECT_FALSE(create("pt_missing"));
    ASSERT_TRUE(create("boy"));
    Enemy* second = create("boy");
    // The pool hands out its boys in turn. With two of them, the next call lands on the first,
    // finds it busy and gives null but still moves on; the call after that reaches the second,
    // which is free again.
    live::enemies().remvoeAEnemy(second);
    EXPECT_FALSE(create("boy")) << "it is the turn of the first, which is still in play";
    EXPECT_EQ(create("boy"), second);
}

TEST_F(Spawning, StatsGrowWithTheLevelExceptTheFirstBosssHP) {
    enterArena();
    GameWorld& world = *GameWorld::shared();
    const auto hpFactor = [&](const char* name, float hpScale) {
        // Enemies created earlier stay in play, so each call adds a new one to the pool to have
        // one to spawn.
        live::enemies().addAEnemyToPool(*enemyTypeOfName(name));
        return static_cast<float>(create(name, hpScale)->m_nHPMAX) / world.getEnemyInfo(name, EnemyStat::Hp);
    };
    EXPECT_NEAR(hpFactor("boss_2", 1), 1.07, 0.01);
    world.m_nCurSmallLevel = 0;
    EXPECT_NEAR(hpFactor("boss_2", 1), 0.2, 0.01) << "the reward mode";
    world.m_nCurBigLevel = 2;
    world.m_nCurSmallLevel = 6;
    EXPECT_NEAR(hpFactor("boss_2", 1), 10.2, 0.01);
    // A scale other than 1 takes the place of the level's growth and is not multiplied with it:
    // the result is 1.5, not 10.2 times 1.5.
    EXPECT_NEAR(hpFactor("boss_2", 1.5F), 1.5, 0.01);
    // This boss ignores both the level set above and the scale. Only the mode switched on next
    // changes his HP, doubling it.
    EXPECT_EQ(hpFactor("boss_1", 1.5F), 1);
    world.m_bDoufuMode = true;
    EXPECT_EQ(hpFactor("boss_1", 1), 2);
    EXPECT_EQ(live::enemies().getm_pEnemys().back()->m_fHurtHPToHero, 1);
}

TEST_F(Spawning, LootWithItsRangeUpsideDownGivesTheMinimum) {
    enterArena();
    Enemy& zombie = spawn("boy", {300, 0});
    // Makes the drop certain, so that the test is about the amount alone.
    zombie.m_nCoinsProbability = 100;
    zombie.m_nCoinsMin = 3;
    zombie.m_nCoinsMax = 2;
    int amount = 0;
    EXPECT_TRUE(EnemyManager::createCoins(&zombie, amount));
    EXPECT_EQ(amount, 3);
}

TEST_F(Spawning, MainWavesFollowOneAnotherToTheWin) {
    enterArena(FixtureMap()
                   .spawn("entry_enemy1", "boy", {}, {{"num", 2}, {"time", 1}})
                   .spawn("entry_enemy2", "boy", {}, {{"num", 3}, {"time", 2}}));
    EnemyWaveManager& waves = *live::enemies().getm_pEnemyWaveManager();
    waves.initEnemysPool();
    // Three, not five: the waves come one after another, so the pool only needs the size of the
    // largest.
    EXPECT_EQ(pooled(EnemyType::Boy), 3U);
    waves.initWaveData();
    // The times fit one clock that runs on across the waves. The first wave, at 1, falls between
    // 0.6 and 1.2 seconds; the second, at 2, falls between 1.8 and 2.4.
    for (const size_t expected : {2, 3}) {
        waves.update(0.6F);
        EXPECT_EQ(crowd(), 0U);
        waves.update(0.6F);
        EXPECT_EQ(crowd(), expected);
        // This only marks the enemies. The step after it takes them out, and the waves need an
        // empty field to go on to the next one or to the win.
        for (const auto& enemy : live::enemies().getm_pEnemys()) enemy->setm_bRemove(true);
        game.step();
    }
    EXPECT_EQ(live::stage().getm_nGameState(), StageState::Won);
}

class EndlessMode : public Spawning {
protected:
    void SetUp() override {
        // Far fewer spawn points than the real map has.
        play(FixtureMap().add("endless", {1400, 800, 0, 0}).add("endless", {1400, 200, 0, 0}),
             shortcuts::Mode::Endless);
        // Keeps the hero alive through the long runs, as a defeat would end the waves.
        live::hero().addOneHeroState(Hero::kInvincible, 1e6F);
    }
    // Also clears the mark on the survivors. The marked ones leave at the next game step. Unused
    // matches no enemy in play, so passing it empties the field.
    static void removeAllBut(EnemyType survivor) {
        for (const auto& enemy : live::enemies().getm_pEnemys())
            enemy->setm_bRemove(enemy->type() != survivor);
    }
};

TEST_F(EndlessMode, WavesKeepTheirRhythm) {
    std::vector<int> frames;
    std::vector<size_t> sizes;
    // Stops after six waves, or after 80 seconds of frames if some fail to come; the check of the
    // sizes then reports it.
    for (int frame = 0; sizes.size() < 6 && frame < 80 * 60; ++frame) {
        game.step();
        if (crowd() == 0) continue;
        frames.push_back(frame);
        sizes.push_back(crowd());
        if (sizes.size() == 5) {
            EXPECT_EQ(alive(EnemyType::Boss1), 1);
        }
        // Clears the wave in the frame it appears, so that it is recorded once and cannot delay
        // the next one.
        removeAllBut(EnemyType::Unused);
    }
    ASSERT_THAT(sizes, testing::ElementsAre(3, 4, 5, 6, 10, 3));
    // The waves come 8 seconds apart, except for 30 after the fifth, the one with the boss. Later
    // waves are measured from the first, which keeps the frames lost on entering out of the tight
    // tolerance.
    const int seconds[] = {10, 18, 26, 34, 42, 72};
    // Entering the level has used up the first frames.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR((frames[i] - frames[0]) / 60.0, seconds[i] - seconds[0], 0.15);
    EXPECT_NEAR(frames[0] / 60.0, seconds[0], 1);
}

TEST_F(EndlessMode, HoldsBackForACrowdAndNeverRunsDry) {
    EndlessEnemyCreater& spawner = *EndlessEnemyCreater::getInstance();
    // No game step runs in between, so nobody leaves. The spawner stops adding at about thirty,
    // and its last wave may overshoot that a little.
    for (int wave = 0; wave < 20; ++wave) spawner.randonCreateEnemy();
    EXPECT_THAT(crowd(), testing::AllOf(testing::Ge(30U), testing::Lt(40U)));

    // Survivors use up the bosses' list and make the dogs' pool drop spawns.
    for (const EnemyType survivor : {EnemyType::Boss1, EnemyType::DogZombie}) {
        for (int wave = 0; wave < 300; ++wave) {
            removeAllBut(survivor);
            game.step();
            spawner.randonCreateEnemy();
        }
    }
    removeAllBut(EnemyType::Unused);
    game.step();
    // Draws from the three lists until all are empty; each draw takes an id out. A total of 80
    // after hundreds of waves shows that dropped spawns and removed enemies gave their ids back.
    int freeIds = 0;
    while (spawner.getANormalEnemyID() || spawner.getABigEnemy() || spawner.getABoss()) ++freeIds;
    EXPECT_EQ(freeIds, 80);
}

}  // namespace
