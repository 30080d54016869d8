#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>

#include "core/Log.h"
#include "extension/io/RecordStore.h"
#include "level/LiveLevel.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "state/GameRecord.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"
#include "state/uiData.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "tests/sturdy/Launch.h"
#include "tests/support/ScratchTest.h"
#include "ui/armoury/uiEquip.h"
#include "ui/home/uiHomeScene.h"

namespace {

namespace fs = std::filesystem;

/// Everything that a purchase or a claim moves, in both records: money, goods and the claims made.
std::string holdings() {
    const GameWorld& world = *GameWorld::shared();
    uiTools& menus = *uiTools::getInstance();
    std::ostringstream out;
    const auto row = [&](const char* name, const auto& values) {
        out << name << ":";
        for (const auto& value : values) out << ' ' << static_cast<int>(value);
        out << '\n';
    };
    out << "coins: " << world.getCoinsValue() << "\ndiamonds: " << world.getZuanValue()
        << "\ntickets: " << menus.getSaodangquanNum() << "\nwheel spins: " << menus.m_nWheelSpins << '\n';
    row("materials", world.m_nStufNum);
    row("older guns", world.m_vBoughtGuns);
    row("items", menus.m_nOwnedItem);
    row("skill slots", menus.m_nSkillSlotOpen);
    out << "weapons:";
    for (const WeaponLockEntry& weapon : uiData::weaponLockInfo) out << ' ' << weapon.state << weapon.level;
    out << "\ndaily tasks:";
    for (const auto& task : world.m_dailyTasks) out << ' ' << task.m_nNum;
    out << '\n';
    row("daily claims", menus.m_nDailyTaskClaimed);
    out << "achievements:";
    for (const auto& achievement : menus.m_chengjiu) out << ' ' << achievement.m_nState;
    out << '\n';
    row("online claims", menus.clocks().snapshot().m_nOnlineClaims);
    row("login claims", menus.m_nLoginClaimed);
    return out.str();
}

void pressShown(drive::Session& game, std::string_view name) {
    ASSERT_TRUE(game.press(name)) << name;
    game.step(20);
}

/// For buttons that share their name with others, and for the nodes that hold a button.
void tapOn(drive::Session& game, const eng::Node* node, std::string_view name) {
    ASSERT_TRUE(node && node->isShown()) << name;
    game.tap(node->toWorld(node->size().center()));
    game.step(30);
}
void tapShown(drive::Session& game, std::string_view name) {
    tapOn(game, game.findShown(name), name);
}
void tapNamed(drive::Session& game, std::string_view name) {
    tapOn(game, eng::Director::get().runningScene()->find(name), name);
}

void goHome(drive::Session& game) {
    std::ranges::fill(uiTools::getInstance()->m_nFeatureShown, 1);  // no notices of new modes in the way
    ASSERT_TRUE(game.enterHome());
    game.step(75);
}
void openWeapons(drive::Session& game, int weapon) {
    goHome(game);
    uiHomeScene::showWeapons(weapon);
    game.step(50);
}
void openEquipmentSlot(drive::Session& game, int slot) {
    goHome(game);
    pressShown(game, "Button_home4");
    tapOn(game, uiHomeScene::layerZhangbei->find("Button_" + std::to_string(slot + 1)), "a slot");
}
void openTasks(drive::Session& game, const char* tab) {
    game.step(90);
    pressShown(game, "Button_home9");
    pressShown(game, tab);
}
void confirm(drive::Session& game) {
    pressShown(game, "Button_queding0");
}
void untilShown(drive::Session& game, std::string_view screen) {
    for (int frame = 0; frame < 600 && !game.shows(screen); ++frame) game.step();
    ASSERT_TRUE(game.shows(screen)) << screen;
    game.step(45);
}

constexpr int kMachineGun = 1;
constexpr int kShotgun = 2;
constexpr int kHeldWeapon = 3;  // the save's own, at level 1
constexpr int kBigShotgun = 4;
constexpr int kRocketLauncher = 5;
constexpr int kGunSlot = 5;
constexpr int kSecondSkillSlot = 7;

void buyShownWeapon(drive::Session& game) {
    tapShown(game, "ProjectNode_w_buy");
    confirm(game);
}

/// A purchase or a claim, made through the screens. `ready` comes first and is not a part of it.
struct Trade {
    const char* name;
    bool fresh;  ///< on the first start of a new game, in the tutorial; otherwise after it
    void (*ready)(drive::Session&);
    void (*make)(drive::Session&);
};

const Trade kTrades[] = {
    {"buy", false, [](drive::Session& game) { openWeapons(game, kShotgun); }, buyShownWeapon},
    {"buy in the tutorial", false,
     [](drive::Session& game) {
         openWeapons(game, kShotgun);
         GameWorld::shared()->m_nTeachingStep = TeachStep::kResults;
     },
     buyShownWeapon},
    {"max upgrade", false, [](drive::Session& game) { openWeapons(game, kHeldWeapon); },
     [](drive::Session& game) {
         tapShown(game, "ProjectNode_w_upmax");
         confirm(game);
     }},
    {"forge", false,
     [](drive::Session& game) {
         uiData::unLockWeapon(kBigShotgun);
         std::ranges::fill(GameWorld::shared()->m_nStufNum, 100);
         openWeapons(game, kBigShotgun);
     },
     [](drive::Session& game) { tapShown(game, "ProjectNode_duanzao"); }},
    {"upgrade", false,
     [](drive::Session& game) {
         std::ranges::fill(GameWorld::shared()->m_nStufNum, 100);
         openWeapons(game, kMachineGun);
     },
     [](drive::Session& game) { tapShown(game, "ProjectNode_w_up"); }},
    {"materials", false,
     [](drive::Session& game) {
         std::ranges::fill(GameWorld::shared()->m_nStufNum, 0);
         GameWorld::shared()->setZuanValue(5000);
         openWeapons(game, kRocketLauncher);
         tapShown(game, "ProjectNode_w_up");
     },
     [](drive::Session& game) { pressShown(game, "buttonzuanshi"); }},
    {"gear", false, [](drive::Session& game) { openEquipmentSlot(game, 1); },
     [](drive::Session& game) { pressShown(game, "Button_goumai4"); }},
    {"gun", false, [](drive::Session& game) { openEquipmentSlot(game, kGunSlot); },
     [](drive::Session& game) {
         pressShown(game, "Button_goumai13");
         confirm(game);
     }},
    {"skill slot", false, [](drive::Session& game) { openEquipmentSlot(game, 1); },
     [](drive::Session& game) {
         tapOn(game, uiHomeScene::layerZhangbei->find("Button_" + std::to_string(kSecondSkillSlot + 1)),
               "the second skill slot");
         confirm(game);
     }},
    {"sweep tickets", false,
     [](drive::Session& game) {
         goHome(game);
         pressShown(game, "Button_home6");
     },
     [](drive::Session& game) {
         pressShown(game, "buttongoumai4");
         pressShown(game, "Button_yesAd");
     }},
    {"wheel prize", false,
     [](drive::Session& game) {
         goHome(game);
         pressShown(game, "Button_home8");
         tapNamed(game, "Button_zhuanpan");
     },
     [](drive::Session& game) { game.step(420); }},
    {"daily task", false,
     [](drive::Session& game) {
         goHome(game);
         const DAILYTASK task = uiTools::getInstance()->m_nTodayDailyTask[1];
         GameWorld::shared()->setDailyTaskNum(task, 1000);
         openTasks(game, "Button_101");
     },
     [](drive::Session& game) { tapNamed(game, "lingqu1"); }},
    {"online", false,
     [](drive::Session& game) {
         goHome(game);
         game.wait(600);
         openTasks(game, "Button_102");
     },
     [](drive::Session& game) { tapNamed(game, "lingqu000"); }},
    {"achievement", false,
     [](drive::Session& game) {
         goHome(game);
         uiTools::getInstance()->setChengjiuTaskNum(CHENGJIUTASK::ClearChapter1, 1);
         openTasks(game, "Button_103");
     },
     [](drive::Session& game) { tapNamed(game, "lingqu01"); }},
    {"level results", false,
     [](drive::Session& game) { ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 1)); },
     [](drive::Session& game) {
         live::hud().showGamewinDialog();
         game.step(30);
     }},
    {"login", false, [](drive::Session& game) { untilShown(game, "uidenglu"); },
     [](drive::Session& game) { pressShown(game, "denglubutton0"); }},
    {"login in the tutorial", true, [](drive::Session& game) { untilShown(game, "uidenglu"); },
     [](drive::Session& game) { pressShown(game, "denglubutton0"); }},
};

[[noreturn]] void killed() {
    std::fflush(nullptr);
    kill(getpid(), SIGKILL);
    for (;;) pause();
}

/// Launches on a save of its own: a copy of one played save, or nothing for a new game.
class TradeTest : public testing::Test {
protected:
    static void TearDownTestSuite() { s_played.reset(); }

    // The played save is made in a test, which a launch needs.
    void startFrom(bool fresh) {
        for (const auto& file : fs::directory_iterator(saves.path())) fs::remove_all(file);
        if (fresh) return;
        if (!s_played) {
            s_played = std::make_unique<desktop::TemporaryFolder>();
            makeSave(s_played->path(), 7);
        }
        fs::copy(s_played->path(), saves.path());
    }
    std::string noted(const char* name) const { return bytesOfFile(notes.path() + "/" + name); }
    void note(const char* name, const std::string& text) const { putFile(notes.path() + "/" + name, text); }

    /// Readies the trade, notes what the player holds before and after it, and kills the game there, or at
    /// the moment of saving that `stopAt` names.
    void killAt(const Trade& trade, const std::string& stopAt = {}) {
        const Outcome outcome = launchOn(saves.path(), [&](drive::Session& game) {
            if (!trade.fresh) shortcuts::skipTutorial();
            trade.ready(game);
            note("before", holdings());
            RecordStore::s_probe = [&](std::string_view moment) {
                if (moment != stopAt) return;
                note("after", holdings());
                killed();
            };
            trade.make(game);
            note("after", holdings());
            if (!testing::Test::HasFailure() && stopAt.empty()) killed();
        });
        ASSERT_TRUE(WIFSIGNALED(outcome.status)) << outcome.log;
        ASSERT_NE(noted("after"), noted("before")) << "nothing was traded";
    }

    /// The holdings after a relaunch on the same day.
    std::string relaunched() const {
        const Outcome outcome =
            launchOn(saves.path(), [&](drive::Session&) { note("relaunched", holdings()); });
        EXPECT_TRUE(outcome.finished());
        return noted("relaunched");
    }

    static inline std::unique_ptr<desktop::TemporaryFolder> s_played;
    const desktop::TemporaryFolder saves;
    const desktop::TemporaryFolder notes;
};

class KillAfterTrade : public TradeTest, public testing::WithParamInterface<Trade> {
protected:
    void SetUp() override { startFrom(GetParam().fresh); }
};

// What the game has shown as paid, it has kept; and it has kept nothing more.
TEST_P(KillAfterTrade, KeepsThePriceAndTheGoodsTogether) {
    killAt(GetParam());
    EXPECT_EQ(relaunched(), noted("after")) << "before the trade:\n" << noted("before");
}

// Both records are written, then listed as due, then renamed one by one.
TEST_F(TradeTest, AKillWhileSavingLeavesBothRecordsOldOrBothNew) {
    const Trade& claim = *std::ranges::find(kTrades, std::string_view("daily task"), &Trade::name);
    const struct {
        const char* moment;
        bool kept;
    } moments[] = {
        {"written", false}, {"listed", true}, {"renamed quorvatide", true}, {"renamed derur", true}};
    startFrom(false);
    const std::string untouched = relaunched();
    for (const auto& [moment, kept] : moments) {
        startFrom(false);
        killAt(claim, moment);
        EXPECT_EQ(relaunched(), kept ? noted("after") : untouched) << "killed at " << moment;
        // Nothing of the save is left half done: the temporary files of a save that was never due are kept
        // aside. The folder's lock file stays, as the host keeps it.
        std::vector<std::string> left;
        for (const auto& file : fs::directory_iterator(saves.path()))
            if (file.path().filename() != "lock") left.push_back(file.path().filename());
        std::ranges::sort(left);
        std::vector<std::string> expected{"derur_db", RecordPair::kLastGoodFile, "quorvatide_db"};
        if (!kept)
            expected = {"derur_db", "derur_db.tmp.unfinished1", RecordPair::kLastGoodFile, "quorvatide_db",
                        "quorvatide_db.tmp.unfinished1"};
        EXPECT_EQ(left, expected) << "killed at " << moment;
    }
}

// A spin pays its price at once and its prize some seconds later, when the wheel has stopped.
TEST_F(TradeTest, AKillOrAQuitWhileTheWheelTurnsKeepsThePriceAndThePrize) {
    enum class End { Paid, Killed, Quit };
    const auto spin = [&](End end) {
        return launchOn(saves.path(), [&](drive::Session& game) {
            shortcuts::skipTutorial();
            uiTools::getInstance()->m_nWheelSpins = 1;  // the second spin of the day has a price
            goHome(game);
            pressShown(game, "Button_home8");
            note("before", holdings());
            tapNamed(game, "Button_zhuanpan");
            if (end == End::Killed) killed();
            if (end == End::Quit) return;
            game.step(420);
            note("paid", holdings());
            dropDead();
        });
    };
    startFrom(false);
    ASSERT_TRUE(spin(End::Paid).finished());
    const std::string paid = noted("paid");
    ASSERT_NE(paid, noted("before"));

    startFrom(false);
    ASSERT_TRUE(WIFSIGNALED(spin(End::Killed).status));
    EXPECT_EQ(relaunched(), paid) << "killed; before the spin:\n" << noted("before");
    startFrom(false);
    ASSERT_TRUE(spin(End::Quit).finished());
    EXPECT_EQ(relaunched(), paid) << "quit; before the spin:\n" << noted("before");
}

// The slot machine of the older menus takes its price at the press and pays its prize when its frame stops,
// seconds later. Stopped at any moment, the game keeps the price with the prize.
TEST_F(TradeTest, TheSlotMachineKeepsThePriceWithThePrizeWhereverItIsStopped) {
    enum class End { Killed, Quit };
    const auto spin = [&](int frames, End end) {
        return launchOn(saves.path(), [&](drive::Session& game) {
            shortcuts::skipTutorial();
            ASSERT_TRUE(game.open("SlotMachinesLayer"));
            game.step(30);
            note("before", holdings());
            game.tap({397, 191});
            game.step(frames);
            note("stopped", holdings());
            if (end == End::Killed) killed();
        });
    };
    constexpr int kLanded = 400;
    startFrom(false);
    ASSERT_TRUE(WIFSIGNALED(spin(kLanded, End::Killed).status));
    const std::string paid = noted("stopped");
    ASSERT_NE(paid, noted("before"));
    EXPECT_EQ(relaunched(), paid) << "killed once it landed; before the spin:\n" << noted("before");

    const struct {
        int frames;
        End end;
    } moments[] = {{5, End::Killed}, {150, End::Killed}, {5, End::Quit}};
    for (const auto& [frames, end] : moments) {
        startFrom(false);
        const Outcome outcome = spin(frames, end);
        const std::string stopped =
            eng::format("%s after %d frames", end == End::Killed ? "killed" : "quit", frames);
        ASSERT_TRUE(end == End::Killed ? WIFSIGNALED(outcome.status) : outcome.finished()) << stopped;
        EXPECT_EQ(relaunched(), paid) << stopped << "; before the spin:\n" << noted("before");
    }
}

// A sweep's picture fills for 100 frames before the results pay. Until then it has taken nothing, so that a
// kill or a quit at any frame keeps the ticket and the reward together: both, or neither.
TEST_F(TradeTest, ASweepStoppedAtAnyMomentKeepsTheTicketAndTheRewardTogether) {
    enum class End { Killed, Quit };
    const struct {
        int frames;
        End end;
        bool paid;
    } moments[] = {
        {30, End::Killed, false}, {70, End::Killed, false}, {95, End::Killed, false},
        {70, End::Quit, false},   {140, End::Killed, true},
    };
    startFrom(false);
    const std::string untouched = relaunched();
    for (const auto& [frames, end, paid] : moments) {
        startFrom(false);
        const Outcome outcome = launchOn(saves.path(), [&](drive::Session& game) {
            shortcuts::skipTutorial();
            goHome(game);
            pressShown(game, "Button_level7");
            if (!game.shows("uiGuankaLaye")) pressShown(game, "Button_level7");
            note("before", holdings());
            ASSERT_TRUE(game.press("Button_saodang0"));
            game.step(frames);
            ASSERT_EQ(game.shows("uiWinLaye"), paid);
            note("after", holdings());
            if (end == End::Killed) killed();
        });
        const std::string stopped =
            eng::format("%s after %d frames", end == End::Killed ? "killed" : "quit", frames);
        if (end == End::Killed) {
            ASSERT_TRUE(WIFSIGNALED(outcome.status)) << stopped << "\n" << outcome.log;
        } else {
            ASSERT_TRUE(outcome.finished()) << stopped;
        }
        if (paid) {
            EXPECT_NE(noted("after"), noted("before")) << stopped;
        } else {
            EXPECT_EQ(noted("after"), noted("before")) << stopped;
        }
        // A save while the picture filled keeps what the home map had raised meanwhile, and only that.
        if (paid) {
            EXPECT_EQ(relaunched(), noted("after")) << stopped;
        } else {
            EXPECT_THAT(relaunched(), testing::AnyOf(noted("after"), untouched)) << stopped;
        }
    }
}

// The first day's login reward may be claimed on the title screen, before the tutorial has begun.
TEST_F(TradeTest, TheLoginRewardIsPaidOnceInTheTutorial) {
    for (int launch = 0; launch < 3; ++launch) {
        const Outcome outcome = launchOn(saves.path(), [&](drive::Session& game) {
            for (int frame = 0; frame < 600 && !game.shows("uidenglu"); ++frame) game.step();
            note("offered", game.shows("uidenglu") ? "yes" : "no");
            if (game.shows("uidenglu")) {
                game.step(45);
                EXPECT_TRUE(game.press("denglubutton0"));
                game.step(60);
            }
            note("coins", std::to_string(GameWorld::shared()->getCoinsValue()));
            EXPECT_EQ(GameWorld::shared()->m_nTeachingStep, TeachStep::kEquip);
        });
        ASSERT_TRUE(outcome.finished());
        EXPECT_EQ(noted("offered"), launch == 0 ? "yes" : "no") << "launch " << launch;
        EXPECT_EQ(noted("coins"), "1888") << "launch " << launch;
    }
    EXPECT_EQ(fs::file_size(recordPath(saves.path(), GameRecord::kName)), 3108 + 4);  // "MTg4OA==" for "0"
    EXPECT_EQ(fs::file_size(recordPath(saves.path(), uiRecord::kName)), 1281);
}

INSTANTIATE_TEST_SUITE_P(Trades, KillAfterTrade, testing::ValuesIn(kTrades),
                         [](const testing::TestParamInfo<Trade>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
