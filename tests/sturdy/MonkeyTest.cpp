#include "drive/Monkey.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <limits>

#include "app/ScreenCatalogue.h"
#include "core/Log.h"
#include "desktop/Folders.h"
#include "scene/Director.h"
#include "state/GameWorld.h"
#include "tests/sturdy/Launch.h"

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

/// The monkey at large in this process, for a crash to say how far it got.
const drive::Monkey* g_loose = nullptr;
constexpr std::string_view kFellAt = "the monkey fell at frame ";
/// A start that the processor time given to it cuts short has not fallen.
constexpr std::string_view kOutOfTimeAt = "the monkey ran out of processor time at frame ";

void sayHowFar(std::string_view what = kFellAt) {
    if (g_loose) dprintf(STDERR_FILENO, "%s%d\n", what.data(), g_loose->frame());
}

/// The sanitizers report their faults themselves; without them the signal does.
void onFatalSignal(int signal) {
    sayHowFar(signal == SIGXCPU ? kOutOfTimeAt : kFellAt);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void watchForFalls() {
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback([] { sayHowFar(); });
    const bool sanitized = __sanitizer_set_death_callback != nullptr;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL, SIGALRM, SIGXCPU}) {
        if (!sanitized || signal == SIGALRM || signal == SIGXCPU) std::signal(signal, onFatalSignal);
    }
}

void letLoose(drive::Session& game, unsigned seed, int frames, bool needsWayOut = true) {
    drive::Monkey monkey(game, seed, needsWayOut);
    g_loose = &monkey;
    watchForFalls();
    std::string broken = monkey.play(frames);
    if (broken.empty() && needsWayOut) broken = monkey.findWayOut();
    if (!broken.empty()) sayHowFar();
    EXPECT_EQ(broken, "");
    EXPECT_EQ(eng::missingCount(), 0);
    g_loose = nullptr;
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

/// The progress that a start begins with.
struct Save {
    const char* name;
    void (*make)(const std::string& saves);
    int seedBase;  ///< each start has a seed of its own unless the environment names some
};

const Save kSaves[] = {
    {"Fresh", [](const std::string&) {}, 0},
    {"InTheTutorial", makeTutorialSave, 1000},
    {"InMidGame", [](const std::string& saves) { makeSave(saves, 7); }, 2000},
    {"AtTheEnd", [](const std::string& saves) { makeSave(saves, kStoryLevelCount); }, 3000},
};

int framesForEachStart() {
    const char* frames = std::getenv("QUORVATIDE_FRAMES");
    return frames ? std::atoi(frames) : 400;
}

/// The one line that runs a start again, as the environment and the command line gave it.
std::string repeatLine(const Save& save, const ScreenEntry& screen, unsigned seed, int frames) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const char* resources = std::getenv("QUORVATIDE_RESOURCES");
    return eng::format(
        "QUORVATIDE_RESOURCES=%s QUORVATIDE_SEEDS=%u QUORVATIDE_SCREEN=%s QUORVATIDE_FRAMES=%d %s "
        "--gtest_filter='Saves/MonkeyStarts.FromEveryScreen/%s'",
        resources ? resources : "", seed, screen.name, frames, program.c_str(), save.name);
}

/// " at frame N", from the last line of the launch's log that begins with `saying` and names the frame.
std::string frameSaid(const Outcome& outcome, std::string_view saying) {
    const std::size_t said = outcome.log.rfind(saying);
    int frame = 0;
    if (said == std::string::npos ||
        std::sscanf(outcome.log.c_str() + said + saying.size(), "%d", &frame) != 1)
        return {};
    return eng::format(" at frame %d", frame);
}

/// The frame that the monkey had reached when it broke a rule or the game fell, from what the launch logged.
std::string whereItFell(const Outcome& outcome) {
    return frameSaid(outcome, kFellAt);
}

/// How a start that did not finish ended: the game or the monkey broke, or the start was longer than its
/// processor time.
std::string whatStopped(const Outcome& outcome, int frames) {
    if (!outcome.ranOutOfProcessorTime()) return "the monkey failed";
    return eng::format("a start of %d frames ran out of its %u seconds of processor time%s", frames,
                       processorSeconds(frames), frameSaid(outcome, kOutOfTimeAt).c_str());
}

class MonkeyStarts : public testing::TestWithParam<Save> {};

/// Every screen of the catalogue, opened on the save and left to the monkey. QUORVATIDE_SCREEN keeps one.
TEST_P(MonkeyStarts, FromEveryScreen) {
    const Save& save = GetParam();
    const desktop::TemporaryFolder start;
    save.make(start.path());
    const int frames = framesForEachStart();
    const char* onlyScreen = std::getenv("QUORVATIDE_SCREEN");
    const bool seedsGiven = std::getenv("QUORVATIDE_SEEDS") != nullptr;
    const auto& screens = ScreenCatalogue::all();
    for (unsigned index = 0; index < screens.size(); ++index) {
        const ScreenEntry& screen = screens[index];
        if (onlyScreen && screen.name != std::string_view(onlyScreen)) continue;
        for (const unsigned seed : seedsGiven ? seeds(1) : std::vector{save.seedBase + index}) {
            const desktop::TemporaryFolder saves;
            std::filesystem::copy(start.path(), saves.path());
            const Outcome outcome = launch(
                {.saves = saves.path(), .resources = {}, .seed = seed},
                [&](auto& game) {
                    ASSERT_TRUE(game.open(screen.name));
                    // A screen that stands on an empty scene may have nowhere to go.
                    letLoose(game, seed, frames, screen.over != ScreenEntry::Over::Nothing);
                },
                {}, frames);
            EXPECT_TRUE(outcome.finished())
                << whatStopped(outcome, frames) << " from " << screen.name << " on the save " << save.name
                << " with seed " << seed << whereItFell(outcome) << "; to repeat:\n"
                << repeatLine(save, screen, seed, frames) << "\n";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyStarts, testing::ValuesIn(kSaves),
                         [](const auto& save) { return std::string(save.param.name); });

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

TEST(Monkey, NoticesAScreenWithNoWayOutADebtAndAPressThatPaysTwice) {
    const Outcome outcome = launchOn("", [](drive::Session& game) {
        const auto scene = eng::Scene::create();
        eng::Director::get().replaceScene(scene);
        EXPECT_TRUE(drive::Monkey(game, 1).findWayOut().starts_with("a screen with no way out"));
        EXPECT_EQ(drive::Monkey(game, 1, false).play(13'000), "");

        // Every finger that ends on it pays, as a button would that took a second finger for a press.
        eng::TouchListener* till = scene->add(eng::Layer::create())->listenToTouches(false);
        till->onBegan = [](const eng::Touch&) { return true; };
        till->onEnded = [](const eng::Touch&) { GameWorld::shared()->alterCoinsNum(1); };
        EXPECT_THAT(drive::Monkey(game, 1, false).play(13'000), testing::HasSubstr("paid at "));

        GameWorld::shared()->m_nStufNum[3] = -1;
        EXPECT_TRUE(drive::Monkey(game, 1).play(1).starts_with("a negative currency"));
    });
    EXPECT_TRUE(outcome.finished());
}

TEST(Monkey, SaysWhenItRunsOutOfProcessorTimeRatherThanThatItFell) {
    const Outcome outcome = launchOn("", [](drive::Session& game) {
        rusage used{};
        getrusage(RUSAGE_SELF, &used);
        const auto second = static_cast<rlim_t>(used.ru_utime.tv_sec + used.ru_stime.tv_sec + 2);
        const rlimit cut{second, second + 5};
        setrlimit(RLIMIT_CPU, &cut);
        letLoose(game, 1, std::numeric_limits<int>::max(), false);
    });
    EXPECT_TRUE(outcome.ranOutOfProcessorTime()) << outcome.log;
    EXPECT_EQ(whereItFell(outcome), "") << outcome.log;
    EXPECT_THAT(whatStopped(outcome, 1000),
                testing::MatchesRegex("a start of 1000 frames ran out of its [0-9]+ "
                                      "seconds of processor time at frame [0-9]+"));
}

TEST(Monkey, SaysHowFarItGotWhenTheGameFalls) {
    const Outcome outcome = launchOn("", [](drive::Session& game) {
        drive::Monkey monkey(game, 1);
        g_loose = &monkey;
        watchForFalls();
        EXPECT_EQ(monkey.play(30), "");
        std::raise(SIGALRM);
    });
    EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == SIGALRM) << outcome.log;
    int frame = 0;
    EXPECT_EQ(std::sscanf(whereItFell(outcome).c_str(), " at frame %d", &frame), 1) << outcome.log;
    EXPECT_GE(frame, 30);
}

}  // namespace
