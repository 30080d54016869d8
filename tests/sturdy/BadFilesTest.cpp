/*
 * Launches the game on spoiled resources and saves and checks how it copes. SpoiledResources
 * mirrors the baked resources as links, so that one file at a time can be replaced or lost and
 * then restored. The Breakage table pairs exact damage with the log line and the ending it must
 * cause, while the Mutated tests derive their damage from seeds and let a monkey play where the
 * file is used. Resources may stop the game if it says why, but a spoiled save record must leave
 * it playable.
 */
#include <sys/wait.h>

#include <filesystem>
#include <optional>
#include <span>

#include "drive/Monkey.h"
#include "scene/Director.h"
#include "state/GameRecord.h"
#include "state/uiRecord.h"
#include "tests/sturdy/Launch.h"
#include "tests/sturdy/Mutation.h"
#include "tests/support/ScratchTest.h"

namespace {

namespace fs = std::filesystem;

/// A file to spoil, and where the game uses it.
struct Victim {
    const char* file;
    const char* screen = nullptr;  ///< null: the story level below
    // Counts from 0 through all chapters, and is read only when `screen` is null.
    int level = 0;
};

/// With a spoiled file a screen may well be useless, so the monkey's verdict is not asked for.
void visit(drive::Session& game, const Victim& victim, unsigned seed) {
    shortcuts::skipTutorial();
    // A screen or level that does not open only skips the drawing; the monkey plays on wherever
    // the game is.
    if (victim.screen ? game.open(victim.screen) : game.enterLevel(shortcuts::Mode::Story, victim.level))
        game.draw();
    std::ignore = drive::Monkey(game, seed).play(victim.screen ? 400 : 900);
}

/// The baked resources, as links, among which a few files can be spoiled or lost.
class SpoiledResources {
public:
    // The iterator yields a folder before its contents, so each folder exists by the time links
    // are put into it. Folders are made for real and only files are linked, which lets a file be
    // replaced without touching the baked tree.
    SpoiledResources() {
        for (const auto& entry : fs::recursive_directory_iterator(m_baked)) {
            const fs::path link = path() / entry.path().lexically_relative(m_baked);
            entry.is_directory() ? void(fs::create_directory(link)) : fs::create_symlink(entry, link);
        }
    }

    fs::path path() const { return m_folder.path(); }
    std::string baked(const std::string& file) const { return bytesOfFile(m_baked / file); }
    /// Null bytes lose the file.
    void spoil(const std::string& file, const std::optional<std::string>& bytes) const {
        // The link has to go before the new bytes are written, since writing through it would
        // change the baked file itself. A name that does not exist fails here, which catches a
        // misspelt victim.
        ASSERT_TRUE(fs::remove(path() / file)) << file << " is not baked";
        if (bytes) putFile(path() / file, *bytes);
    }
    // Works for a lost file too: removing nothing is no error, whereas creating a link over an
    // existing file would throw.
    void restore(const std::string& file) const {
        fs::remove(path() / file);
        fs::create_symlink(m_baked / file, path() / file);
    }

private:
    const desktop::TemporaryFolder m_folder;
    // Absolute, because a relative link target is resolved from the folder of the link and not
    // from the working directory.
    const fs::path m_baked = fs::absolute(desktop::resourceFolder());
};

/// Each seed spoils or loses one of the files, in turn, among links to all the other resources.
void survive(std::span<const Victim> victims) {
    const SpoiledResources resources;
    for (const unsigned seed : seeds(victims.size())) {
        const Victim& victim = victims[seed % victims.size()];
        // With three victims, seed 14 picks the last one (14 % 3 = 2) and loses it (14 % 11 = 3);
        // seed 15 picks the first and mutates it. No list here has a length divisible by 11, so
        // the loss is not tied to one victim.
        const bool isLost = seed % 11 == 3;
        resources.spoil(victim.file,
                        isLost ? std::nullopt : std::optional(mutated(resources.baked(victim.file), seed)));
        const Outcome outcome = launch({.saves = {}, .resources = resources.path()},
                                       [&](drive::Session& game) { visit(game, victim, seed); });
        // An expectation and not an assertion, so that a failure still restores the file and goes
        // on to the remaining seeds.
        EXPECT_TRUE(outcome.finishedOrSaidWhy()) << victim.file << ", seed " << seed;
        resources.restore(victim.file);
    }
}

// Changes the first match only. If there is none, the test fails and the text comes back
// unchanged, so the launch then runs on a sound file.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// One broken file, where the game meets it, and what must come of it: the start stops and names the file and
/// the object, or the game falls back to something sound, says so in the log and plays on.
struct Breakage {
    const char* file;
    // Gets the baked bytes and returns those to use instead; nothing means that the file is lost.
    std::optional<std::string> (*spoil)(std::string baked);
    const char* logged;
    // True demands an exit with status 1; false demands a normal finish without a "fatal: " line.
    bool stops;
    void (*play)(drive::Session&);
};

// Opens every element before closing any: a depth of 2 with "dict" gives
// <dict><dict></dict></dict>. The tags balance, so depth is the only thing wrong with the text.
std::string nested(int depth, std::string_view element) {
    std::string text;
    for (int level = 0; level < depth; ++level) text.append("<").append(element).append(">");
    for (int level = 0; level < depth; ++level) text.append("</").append(element).append(">");
    return text;
}

std::optional<std::string> lost(std::string) {
    return std::nullopt;
}

std::optional<std::string> cutInHalf(std::string bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

void toTitle(drive::Session& game) {
    game.step(60);
    game.draw();
}

void toHome(drive::Session& game) {
    ASSERT_TRUE(game.enterHome());
    game.draw();
}

void toArmoury(drive::Session& game) {
    ASSERT_TRUE(game.open("uiWeapon"));
    game.step(60);
}

void toFirstLevel(drive::Session& game) {
    shortcuts::skipTutorial();
    ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 0));
    game.step(300);
}

// Waits up to 150 frames for the start button, then measures its first child. A caption wider than
// 40 shows that text is still laid out although the display font is broken.
void titleTextIsSet(drive::Session& game) {
    const eng::Node* start = nullptr;
    for (int frame = 0; frame < 150 && !start; ++frame) {
        game.step();
        start = game.findShown("Button_kaishi00");
    }
    ASSERT_TRUE(start && !start->children().empty());
    EXPECT_GT(start->children().front()->size().width, 40) << "the button's caption";
}

// The callback runs while the level is being entered and has to step the game itself. It looks for
// the notice on every call and remembers a sighting, because the notice may be gone by the time
// entering fails.
void refusedLevelLeavesForTheMenus(drive::Session& game) {
    shortcuts::skipTutorial();
    bool told = false;
    EXPECT_FALSE(shortcuts::enterLevel(shortcuts::Mode::Story, 0, [&] {
        game.step();
        const eng::Node* notice = eng::Director::get().overlay().find("LevelRefused");
        told |= notice && notice->isShown();
    }));
    EXPECT_TRUE(told) << "the player hears why the level did not start";
    game.step(200);
    EXPECT_TRUE(game.shows("uiHome"));
}

// Each row runs in a launch of its own. Several search strings quote the baked files literally, so
// a change to those files can require a change here.
const Breakage kBreakages[] = {
    {"fonts/display.ttf", cutInHalf, "fonts/display.ttf: is cut short in its table", false, titleTextIsSet},
    {"fonts/text.ttf", cutInHalf, "fatal: fonts/text.ttf: is cut short in its table", true, toHome},
    {"anim/normal_zombie.dat", lost, "fatal: anim/normal_zombie.dat: the animation file is missing", true,
     toFirstLevel},
    {"anim/normal_zombie.dat", cutInHalf, "fatal: anim/normal_zombie.dat: is cut short", true, toFirstLevel},
    {"anim/normal_zombie.plist",
     [](std::string sheet) -> std::optional<std::string> {
         return replaced(sheet, "<key>normal_zombie#0<", "<key>normal_zombie#0x<");
     },
     R"(fatal: anim/normal_zombie.dat: "walk_up" shows the picture "normal_zombie#0", which anim/normal_zombie.plist)",
     true, toFirstLevel},
    {"Scene_Home.csb", lost, "fatal: Scene_Home.csb: the scene file is missing", true, toHome},
    {"Scene_Fengmian1.csb",
     [](std::string scene) -> std::optional<std::string> {
         return replaced(scene, R"("size":[200,68])", R"("size":[1e300,68])");
     },
     "fatal: Scene_Fengmian1.csb: ProjectNode_kaishi/StartPulse/Button_kaishi00 has the size 1e+300", true,
     toTitle},
    {"map/1_1f.tmx",
     [](std::string map) -> std::optional<std::string> {
         // The line break ties the match to the start of a row, which is why the message can name
         // column 0.
         return replaced(map, "\n60,62,64,", "\n99999,62,64,");
     },
     R"(map/1_1f.tmx: layer "background" has the tile 99999 at column 0, row 0, which no tile set holds)",
     false, refusedLevelLeavesForTheMenus},
    {"json_weapon.json",
     [](std::string table) -> std::optional<std::string> {
         return replaced(table, ",80000,0,", ",-80000,0,");
     },
     R"(fatal: json_weapon.json: jiateling_0 has -80000 in "coins", outside 0 to 10000000)", true, toArmoury},
    {"plist/weaponSystem.plist",
     [](std::string table) -> std::optional<std::string> {
         return replaced(table, "<key>money</key><integer>1000<", "<key>money</key><integer>-1000<");
     },
     "fatal: plist/weaponSystem.plist: /jiqiang_1/money must not be negative", true, toTitle},
    // Nested deep enough to overflow the parser's stack, and far beyond any file of its kind.
    {"plist/weaponSystem.plist",
     [](std::string table) -> std::optional<std::string> {
         return replaced(table, "<plist version=\"1.0\"><dict>",
                         "<plist version=\"1.0\">" + nested(50000, "dict"));
     },
     "plist/weaponSystem.plist: line 2: elements nest more than 128 deep", true, toTitle},
    {"plist/weaponSystem.plist",
     [](std::string table) -> std::optional<std::string> {
         // Spaces before the closing tag keep the list well formed and bring it to exactly 9 << 20
         // = 9437184 bytes, so that only the size limit can refuse it.
         return table.insert(table.rfind("</plist>"), std::string((9 << 20) - table.size(), ' '));
     },
     "plist/weaponSystem.plist: it is 9437184 bytes, and a property list may have 8 MiB at most", true,
     toTitle},
    {"map/1_1f.tmx",
     [](std::string map) -> std::optional<std::string> {
         // The inserted text has no line breaks, so all of it sits on the line of the first object
         // group. The line number in the message therefore depends on the baked map.
         return map.insert(map.find(" <objectgroup"), nested(50000, "objectgroup"));
     },
     "map/1_1f.tmx: line 222: elements nest more than 128 deep", false, refusedLevelLeavesForTheMenus},
    {"map/1_1f.tmx", cutInHalf, "map/1_1f.tmx: is cut short: it ends at line", false,
     refusedLevelLeavesForTheMenus},
    {"plist/weaponSystem.plist", cutInHalf, "plist/weaponSystem.plist: is cut short: it ends at line", true,
     toTitle},
};

TEST(BadFiles, AreRefusedByNameOrFallBackAndSaySo) {
    const SpoiledResources resources;
    for (const Breakage& breakage : kBreakages) {
        // The bytes come from the baked folder and not from the links, so no earlier row's damage
        // is carried over.
        resources.spoil(breakage.file, breakage.spoil(resources.baked(breakage.file)));
        const Outcome outcome = launch({.saves = {}, .resources = resources.path()}, breakage.play);
        SCOPED_TRACE(breakage.logged);
        EXPECT_TRUE(outcome.logged(breakage.logged)) << outcome.log;
        if (breakage.stops) {
            // A crash ends by a signal and not by an exit, so it fails here even if the right line
            // was logged.
            EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 1) << outcome.status;
        } else {
            EXPECT_TRUE(outcome.finished());
            EXPECT_FALSE(outcome.logged("fatal: "));
        }
        resources.restore(breakage.file);
    }
}

TEST(Mutated, Animations) {
    constexpr Victim kVictims[] = {{"anim/hero_1.dat"}, {"anim/normal_zombie.dat"}, {"anim/guns_1.dat"}};
    survive(kVictims);
}

TEST(Mutated, Maps) {
    // The level index counts six levels to a chapter: 2_3 is 1 * 6 + 2 = 8, and 3_5 is 2 * 6 + 4 =
    // 16. A wrong index would play a level that does not use the spoiled map.
    constexpr Victim kVictims[] = {{"map/1_1f.tmx"},
                                   {"map/1_6f.tmx", nullptr, 5},
                                   {"map/2_3f.tmx", nullptr, 8},
                                   {"map/3_2f.tmx", nullptr, 13},
                                   {"map/3_5f.tmx", nullptr, 16}};
    survive(kVictims);
}

TEST(Mutated, PropertyListsAndTables) {
    // Files without a screen are tried in the first story level, the others on the screen named
    // beside them.
    constexpr Victim kVictims[] = {{"plist/weaponSystem.plist"},    {"plist/enemyInfo.plist"},
                                   {"plist/skillUpdate.plist"},     {"plist/chinese.plist"},
                                   {"anim/hero_1.plist"},           {"particle/embers.plist", "uiMain"},
                                   {"json_weapon.json", "uiWeapon"}};
    survive(kVictims);
}

TEST(Mutated, SceneFiles) {
    constexpr Victim kVictims[] = {{"Scene_Fengmian1.csb", "uiMain"},
                                   {"Scene_Home.csb", "uiHome"},
                                   {"Scene_Weapon.csb", "uiWeapon"},
                                   {"Scene_Equip.csb", "uiEquip"},
                                   {"Scene_Meirirenwu.csb", "uimDayRenwuLaye"},
                                   {"Scene_Zhandoushengli.csb", "uiWinLaye"},
                                   {"Scene_Youxizanting2.csb", "uiPauseLayer"}};
    survive(kVictims);
}

TEST(Mutated, PicturesFontsAndSounds) {
    constexpr Victim kVictims[] = {{"kit/logo.png", "uiMain"},
                                   {"kit/backdrop.jpg", "uiHome"},
                                   {"fonts/display.ttf", "uiMain"},
                                   {"raw/music_ui.mp3", "uiMain"},
                                   {"anim/hero_1.png"},
                                   {"anim/prop.xml"}};
    survive(kVictims);
}

// Unlike a resource, a spoiled record must leave a game that can be played.
TEST(Mutated, SaveRecords) {
    const desktop::TemporaryFolder sound;
    // Made once and copied for each seed, so that damage does not add up between launches.
    makeSave(sound.path(), 7);
    for (const unsigned seed : seeds(6)) {
        const desktop::TemporaryFolder saves;
        fs::copy(sound.path(), saves.path());
        // Odd seeds spoil the game's record and even seeds the menus' record; the other one stays
        // sound.
        const std::string record = recordPath(saves.path(), seed % 2 ? GameRecord::kName : uiRecord::kName);
        putFile(record, mutated(bytesOfFile(record), seed));
        const Outcome outcome = launchOn(saves.path(), [&](drive::Session& game) {
            ASSERT_TRUE(game.enterHome());
            EXPECT_EQ(drive::Monkey(game, seed).play(900), "");
            ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 1));
            // Kept in a variable because the same monkey must afterwards find its way out of the
            // level. An empty answer means that it has nothing to complain about.
            drive::Monkey monkey(game, seed);
            EXPECT_EQ(monkey.play(400), "");
            EXPECT_EQ(monkey.findWayOut(), "");
        });
        // Stricter than for resources: stopping with a reason does not count as a pass.
        EXPECT_TRUE(outcome.finished()) << "seed " << seed;
    }
}

}  // namespace
