/*
 * Runs the game in a forked child under limits on processor time and wall clock time, and hands
 * back its wait status with the end of its log. The test results that the child records stay in
 * its own memory, so its exit code tells whether an expectation failed and the log carries the
 * text. The makers of saves are plays on top of launch: they change the game's state in the child,
 * and the record files left in the folder carry the result back.
 */
#include "tests/sturdy/Launch.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <numeric>

#include "core/Log.h"
#include "desktop/Folders.h"
#include "drive/bot/Career.h"
#include "state/GameRecord.h"
#include "state/GameWorld.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"

namespace {

// Processor time tells a loop from a busy machine; the clock on the wall catches a deadlock.
constexpr unsigned kProcessorSeconds = 120;
// The sanitizers' build plays a frame of the monkey in about 0.6 ms of processor time, on the screens
// measured; this leaves room for busier ones.
constexpr double kProcessorSecondsPerFrame = 0.002;
constexpr unsigned kWallSeconds = 800;
// For each second of processor time given to frames, as the two limits above stand to each other.
constexpr unsigned kWallPerProcessorSecond = 6;
constexpr std::size_t kLongestLog = 1 << 16;

/// Keeps the end of a long text.
std::string readAll(int file) {
    std::string text;
    char block[4096];
    for (ssize_t count; (count = read(file, block, sizeof block)) > 0;) {
        text.append(block, count);
        // Cutting at twice the limit spares a shift of the text on each read. At 131,073 bytes,
        // say, the first 65,536 go, so a long log keeps at least its last 64 KiB.
        if (text.size() > 2 * kLongestLog) text.erase(0, kLongestLog);
    }
    return text;
}

int failureCount() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

// The child inherits the results of the running test, so it notes the count at its start: failures
// from before the fork must not fail the launch.
int g_failuresBeforeLaunch = 0;

}  // namespace

bool Outcome::ranOutOfProcessorTime() const {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU;
}

unsigned processorSeconds(int frames) {
    // The fraction is dropped: 400 frames add 0.8 and so nothing, 4000 add 8 and give 128 seconds.
    // A negative count is taken as 0.
    return kProcessorSeconds + static_cast<unsigned>(std::max(frames, 0) * kProcessorSecondsPerFrame);
}

testing::AssertionResult Outcome::finished() const {
    if (status == 0) return testing::AssertionSuccess();
    const std::string end =
        WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : eng::format("exit code %d", WEXITSTATUS(status));
    return testing::AssertionFailure() << "the launch ended with " << end << ":\n" << log;
}

testing::AssertionResult Outcome::finishedOrSaidWhy() const {
    // An exit with any code passes if the log says why; a death by signal does not, even after
    // such a line.
    return WIFEXITED(status) && logged("fatal: ") ? testing::AssertionSuccess() : finished();
}

Outcome launch(const drive::Options& options, const Play& play, const std::function<void()>& prepare,
               int frames) {
    int output[2];
    ENG_REQUIRE(pipe(output) == 0, "no pipe for the game's log");
    // Text still buffered here would be copied by the fork and come out again in the child's log.
    std::fflush(nullptr);
    const pid_t child = fork();
    ENG_REQUIRE(child >= 0, "no process for the game");
    if (child == 0) {
        g_failuresBeforeLaunch = failureCount();
        dup2(output[1], STDOUT_FILENO);
        dup2(output[1], STDERR_FILENO);
        const unsigned seconds = processorSeconds(frames);
        // The soft limit sends SIGXCPU, which a handler can use to report; five seconds later the
        // hard limit kills outright.
        const rlimit processor{seconds, seconds + 5};
        setrlimit(RLIMIT_CPU, &processor);
        // For 4000 frames this is 800 + 8 * 6 = 848 seconds.
        alarm(kWallSeconds + (seconds - kProcessorSeconds) * kWallPerProcessorSecond);
        if (prepare) prepare();
        {
            // The block destroys the session before dropDead, whose _exit runs no destructors.
            drive::Session game(options);
            play(game);
        }
        dropDead();
    }
    // The parent's own copy of the writing end must go, or readAll would never see the end of the
    // pipe.
    close(output[1]);
    // Reading comes before waitpid: a child that fills the pipe blocks until it is read, and each
    // would wait for the other.
    Outcome outcome{.status = 0, .log = readAll(output[0])};
    close(output[0]);
    waitpid(child, &outcome.status, 0);
    return outcome;
}

Outcome launchOn(const std::string& saves, const Play& play) {
    return launch({.saves = saves, .resources = {}}, play);
}

void winFirstLevel(drive::Session& game) {
    drive::Career career(game);
    EXPECT_TRUE(career.playThrough(1)) << career.failure();
    EXPECT_GE(GameWorld::shared()->m_nTeachingStep, TeachStep::kDone);
    EXPECT_GE(uiTools::getInstance()->unlockedLevelCount(), 2);
}

void dropDead() {
    std::fflush(nullptr);
    // _exit also keeps the child from returning into the test runner and going on with the
    // remaining tests.
    _exit(failureCount() > g_failuresBeforeLaunch ? EXIT_FAILURE : EXIT_SUCCESS);
}

void asPlainUser() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    syscall(SYS_capset, &header, none);
}

void makeSave(const std::string& saves, int levelsWon) {
    const Outcome outcome = launchOn(saves, [&](drive::Session&) {
        if (levelsWon == 0) return;
        GameWorld& world = *GameWorld::shared();
        uiTools& menus = *uiTools::getInstance();
        shortcuts::skipTutorial();
        for (int level = 0; level < levelsWon; ++level) {
            world.m_nLevelWinGrade[level] = kBestGrade + level % kWorstGrade;
            menus.m_nLevelGrade[level] = level % kWorstGrade;
            menus.m_nDoufuUnlock[level] = menus.m_nLevelUnlockShown[level] = 1;
        }
        // One level more than those won is open, up to the last: 7 wins open 8.
        std::fill_n(menus.m_nLevelUnlock, std::min(levelsWon + 1, kStoryLevelCount), 1);

        // Seven wins make 49, hence 49,000 coins, 490 zuan and 12 of each stuff.
        const int wealth = levelsWon * levelsWon;
        world.setCoinsValue(wealth * 1000);
        world.setZuanValue(wealth * 10);
        std::ranges::fill(world.m_nStufNum, wealth / 4);
        menus.setsaodangquanNum(levelsWon);
        // Multiplying first matters, as levelsWon / kStoryLevelCount alone would be 0 until the
        // last win.
        const int bestWeapon = levelsWon * (uiData::kWeaponCount - 1) / kStoryLevelCount;
        arsenal::grant(bestWeapon, 1);
        menus.setZhuangbei(GunSlot::kFirst, bestWeapon);
    });
    ASSERT_TRUE(outcome.finished());
}

void makeTutorialSave(const std::string& saves) {
    const desktop::TemporaryFolder play;
    const Outcome outcome = launchOn(play.path(), [&](drive::Session& game) {
        // Each save logged during this step replaces the copy before it, so the last one written
        // in the step remains, while the play goes on in its own folder.
        eng::setLogListener([&](std::string_view line) {
            if (line != "file isOK" || GameWorld::shared()->m_nTeachingStep != TeachStep::kSecondSkill)
                return;
            for (const char* record : {GameRecord::kName, uiRecord::kName}) {
                std::filesystem::copy_file(recordPath(play.path(), record), recordPath(saves, record),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        });
        winFirstLevel(game);
        eng::setLogListener({});
    });
    ASSERT_TRUE(outcome.finished());
    // A second launch proves that the copies load at the right step, and drops dead so that no
    // quit saves over them.
    ASSERT_TRUE(launchOn(saves, [](drive::Session&) {
                    EXPECT_EQ(GameWorld::shared()->m_nTeachingStep, TeachStep::kSecondSkill);
                    EXPECT_GT(GameWorld::shared()->m_nLevelWinGrade[0], 0);
                    dropDead();
                }).finished());
}

std::vector<unsigned> seeds(unsigned count) {
    unsigned first = 0;
    unsigned last = count - 1;
    if (const char* range = std::getenv("QUORVATIDE_SEEDS")) {
        // A lone "7" gives one seed and "100-499" gives 400; text that does not start with a
        // number leaves 0 to count - 1.
        if (std::sscanf(range, "%u-%u", &first, &last) == 1) last = first;
    }
    std::vector<unsigned> list(last - first + 1);
    std::iota(list.begin(), list.end(), first);
    return list;
}
