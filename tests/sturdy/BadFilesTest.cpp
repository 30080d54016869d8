#include <filesystem>
#include <span>

#include "drive/Monkey.h"
#include "state/GameRecord.h"
#include "state/uiRecord.h"
#include "sturdy/Launch.h"
#include "sturdy/Mutation.h"
#include "support/ScratchTest.h"

namespace {

namespace fs = std::filesystem;

/// A file to spoil, and where the game uses it.
struct Victim {
    const char* file;
    const char* screen = nullptr;  ///< null: the story level below
    int level = 0;
};

/// With a spoiled file a screen may well be useless, so the monkey's verdict is not asked for.
void visit(drive::Session& game, const Victim& victim, unsigned seed) {
    shortcuts::skipTutorial();
    if (victim.screen ? game.open(victim.screen) : game.enterLevel(shortcuts::Mode::Story, victim.level))
        game.draw();
    std::ignore = drive::Monkey(game, seed).play(victim.screen ? 400 : 900);
}

/// Each seed spoils or loses one of the files, in turn, among links to all the other resources.
void survive(std::span<const Victim> victims) {
    const desktop::TemporaryFolder resources;
    const fs::path baked = fs::absolute(desktop::resourceFolder());
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
        const fs::path link = resources.path() / entry.path().lexically_relative(baked);
        entry.is_directory() ? void(fs::create_directory(link)) : fs::create_symlink(entry, link);
    }
    for (const unsigned seed : seeds(victims.size())) {
        const Victim& victim = victims[seed % victims.size()];
        const fs::path path = fs::path(resources.path()) / victim.file;
        ASSERT_TRUE(fs::remove(path)) << victim.file << " is not baked";
        const bool isLost = seed % 11 == 3;
        if (!isLost) putFile(path, mutated(bytesOfFile(baked / victim.file), seed));
        const Outcome outcome = launch({.saves = {}, .resources = resources.path()},
                                       [&](drive::Session& game) { visit(game, victim, seed); });
        EXPECT_TRUE(outcome.finishedOrSaidWhy()) << victim.file << ", seed " << seed;
        fs::remove(path);
        fs::create_symlink(baked / victim.file, path);
    }
}

TEST(Mutated, Animations) {
    constexpr Victim kVictims[] = {{"anim/hero_1.dat"}, {"anim/normal_zombie.dat"}, {"anim/guns_1.dat"}};
    survive(kVictims);
}

TEST(Mutated, Maps) {
    constexpr Victim kVictims[] = {{"map/1_1f.tmx"},
                                   {"map/1_6f.tmx", nullptr, 5},
                                   {"map/2_3f.tmx", nullptr, 8},
                                   {"map/3_2f.tmx", nullptr, 13},
                                   {"map/3_5f.tmx", nullptr, 16}};
    survive(kVictims);
}

TEST(Mutated, PropertyListsAndTables) {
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
    makeSave(sound.path(), 7);
    for (const unsigned seed : seeds(6)) {
        const desktop::TemporaryFolder saves;
        fs::copy(sound.path(), saves.path());
        const std::string record = recordPath(saves.path(), seed % 2 ? GameRecord::kName : uiRecord::kName);
        putFile(record, mutated(bytesOfFile(record), seed));
        const Outcome outcome = launchOn(saves.path(), [&](drive::Session& game) {
            ASSERT_TRUE(game.enterHome());
            EXPECT_EQ(drive::Monkey(game, seed).play(900), "");
            ASSERT_TRUE(game.enterLevel(shortcuts::Mode::Story, 1));
            drive::Monkey monkey(game, seed);
            EXPECT_EQ(monkey.play(400), "");
            EXPECT_EQ(monkey.findWayOut(), "");
        });
        EXPECT_TRUE(outcome.finished()) << "seed " << seed;
    }
}

}  // namespace
