#include "drive/Monkey.h"

#include "app/ScreenCatalogue.h"
#include "core/Log.h"
#include "desktop/Folders.h"
#include "scene/Director.h"
#include "state/GameWorld.h"
#include "sturdy/Launch.h"

namespace {

void letLoose(drive::Session& game, unsigned seed, int frames, bool toAWayOut = true) {
    drive::Monkey monkey(game, seed);
    ASSERT_EQ(monkey.play(frames), "");
    EXPECT_EQ(toAWayOut ? monkey.findWayOut() : "", "");
    EXPECT_EQ(eng::missingCount(), 0);
}

/// A few launches on one save, some of them on a new day and some cut short without a quit.
void playWithRestarts(int levelsWon) {
    constexpr int kLaunches = 3;
    constexpr int kFrames = 4000;
    for (const unsigned seed : seeds(1)) {
        const desktop::TemporaryFolder saves;
        makeSave(saves.path(), levelsWon);
        for (unsigned run = seed * kLaunches; run < (seed + 1) * kLaunches; ++run) {
            const std::string time = eng::format("2026-01-%02uT23:58:00", 15 + run / 2 % 14);
            const Outcome outcome =
                launch({.saves = saves.path(), .resources = {}, .seed = run, .time = time}, [&](auto& game) {
                    letLoose(game, run, kFrames);
                    if (run % 2 == 0) dropDead();
                });
            EXPECT_TRUE(outcome.finished()) << "seed " << seed;
            EXPECT_FALSE(outcome.logged("error: ")) << "seed " << seed << '\n' << outcome.log;
        }
        if (levelsWon > 0) continue;
        const Outcome finish = launchOn(saves.path(), [](auto& game) {
            // A login reward may put on a gun whose bullets cost coins, and the bot never changes guns.
            GameWorld::shared()->alterCoinsNum(100'000);
            winFirstLevel(game);
        });
        EXPECT_TRUE(finish.finished()) << "seed " << seed;
    }
}

TEST(Monkey, PlaysAFreshSave) {
    playWithRestarts(0);
}

TEST(Monkey, PlaysAMiddleSave) {
    playWithRestarts(7);
}

TEST(Monkey, PlaysALateSave) {
    playWithRestarts(kStoryLevelCount);
}

TEST(Monkey, StartsFromEveryScreen) {
    for (const unsigned seed : seeds(1)) {
        for (const ScreenEntry& screen : ScreenCatalogue::all()) {
            const Outcome outcome = launch({.saves = {}, .resources = {}, .seed = seed}, [&](auto& game) {
                if (seed % 2 == 0) {
                    GameWorld::shared()->setCoinsValue(500'000);
                    GameWorld::shared()->setZuanValue(5'000);
                }
                ASSERT_TRUE(game.open(screen.name));
                // A screen that stands on an empty scene may have nowhere to go.
                const bool isLong = seed > 0;
                letLoose(game, seed, isLong ? 1500 : 200,
                         isLong && screen.over != ScreenEntry::Over::Nothing);
            });
            EXPECT_TRUE(outcome.finished()) << screen.name << ", seed " << seed;
        }
    }
}

TEST(Monkey, StartsInEveryMode) {
    using enum shortcuts::Mode;
    constexpr shortcuts::Mode kModes[] = {Story, Endless, Reward, Doufu, Story};
    for (const unsigned seed : seeds(std::size(kModes))) {
        const desktop::TemporaryFolder saves;
        const int level = (seed * 7 + 17) % kStoryLevelCount;
        makeSave(saves.path(), std::max(level, 1));
        const Outcome outcome = launchOn(saves.path(), [&](auto& game) {
            ASSERT_TRUE(game.enterLevel(kModes[seed % std::size(kModes)], level));
            letLoose(game, seed, 2000);
        });
        EXPECT_TRUE(outcome.finished()) << "seed " << seed;
    }
}

TEST(Monkey, NoticesAScreenWithNoWayOutAndADebt) {
    const Outcome outcome = launchOn("", [](drive::Session& game) {
        eng::Director::get().replaceScene(eng::Scene::create());
        EXPECT_TRUE(drive::Monkey(game, 1).findWayOut().starts_with("a screen with no way out"));
        GameWorld::shared()->m_nStufNum[3] = -1;
        EXPECT_TRUE(drive::Monkey(game, 1).play(1).starts_with("a negative currency"));
    });
    EXPECT_TRUE(outcome.finished());
}

}  // namespace
