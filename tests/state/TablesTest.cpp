/*
 * Holds the game's tables against each other and against the names the code looks up, then proves
 * that a damaged table stops the start. The first two tests read the loaded tables through
 * GameWorld::shared() and uiData. The last test copies the tables into its scratch folder, points
 * the resource root there and damages one copy at a time, calling shared() only inside exit tests,
 * whose child processes take the exit.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>

#include "state/GameTask.h"
#include "state/GameWorld.h"
#include "state/uiData.h"
#include "tests/support/ScratchTest.h"

namespace {

using TablesTest = ScratchTest;

TEST_F(TablesTest, TheArmourysBarsFitAndTellTheTruth) {
    const GameWorld* world = GameWorld::shared();
    for (int weapon = 0; weapon < uiData::kWeaponCount; ++weapon) {
        // The stats below are asked for without a level, so they follow the level uiData stores
        // for the weapon. Upgrading in the loop's step keeps that stored level equal to `level`.
        for (int level = 0; level < uiData::kLevelCount; ++level, uiData::upWeaponLevel(weapon)) {
            const WeaponInfo row = uiData::getInstance()->getWeapon(weapon, level);
            const auto value = [&](GunAttribute attr) {
                return world->getValueOfGunAttribute(GunType{weapon}, attr);
            };
            SCOPED_TRACE(row.m_sText0);
            // The row shows the damage of a whole shot: a Hurt of 20 with a ShootNum of 3 must
            // appear as 60.
            EXPECT_EQ(row.m_nAttack, value(GunAttribute::Hurt) * value(GunAttribute::ShootNum));
            EXPECT_EQ(row.m_nClip, value(GunAttribute::Capacity));
            EXPECT_LE(row.m_nAttack, 459);
            EXPECT_LE(row.m_nClip, 210);
            EXPECT_LE(std::max({row.m_nSpeed, row.m_nInterval, row.m_nStar}), 10);
            EXPECT_NE(row.m_sStuf1, row.m_sStuf2);
            EXPECT_GE(std::min(row.m_fValue5, row.m_fValue8), 1);
            // Exactly one price may be set: 80000 coins with 0 diamonds passes, while two prices
            // or none fail.
            EXPECT_NE(row.m_nPriceCoins > 0, row.m_nPriceZuanshi > 0);
        }
    }
}

TEST_F(TablesTest, TheCodesOwnNamesHaveRowsAndAnEmptyPurseCanStillFire) {
    const GameWorld* world = GameWorld::shared();
    for (const char* name : {"normal_zombie", "fenlie_zombie", "dog_zombie", "bullet_zombie",
                             "highspeed_zombie", "shield_zombie", "slowspeed_zombie", "boss_1", "boss6_2",
                             "boy_0", "boy_10", "zhizhu_1", "mbox", "tong"}) {
        EXPECT_GE(world->getEnemyInfo(name, EnemyStat::Hp), 5) << name;
    }
    for (const TodayTaskRow& row : TodayTaskTable) EXPECT_NE(world->getText(row.textId), "") << row.textId;
    EXPECT_EQ(world->getValueOfGunAttribute(GunType::MachineGun1, GunAttribute::BulletMoney), 0);
    // The cast drops a fraction, so a value of 120.5 must read "120 HP".
    EXPECT_EQ(world->getSkillUpdateInfoStrOfCURVALUE(SkillValue::kHeroMaxHp, SkillInfo::Value, 1),
              std::to_string(int(world->getCurSkillUpdateValue(SkillValue::kHeroMaxHp))) + " HP");
}

TEST_F(TablesTest, ABrokenTableStopsTheStartAndSaysWhere) {
    struct Damage {
        const char *file, *find, *replacement, *message;
    };
    // Each message is a regular expression searched for in the error output. It may name another
    // file than the damaged one: renaming Titanium in stuf_name.json is noticed by
    // json_weapon.json, which still needs it.
    const Damage damages[] = {
        {"plist/weaponSystem.plist", ">sandan_3<", ">sandan<", "weaponSystem.plist: /sandan_3 is missing"},
        {"plist/weaponSystem.plist", ">grade_2<", ">x<", "/jiateling/hurt/grade_2 is missing"},
        {"plist/skillUpdate.plist", "<integer>10<", "<integer>99<",
         "skillUpdate.plist: /skill_0/gradeNum must"},
        {"plist/enemyInfo.plist", ">hp</key>", ">hp</key><string>lots</string><key>x</key>",
         "/hp is not a number"},
        {"plist/chinese.plist", "<plist", "<", "chinese.plist"},
        {"stuf_name.json", "[", "{", "stuf_name.json"},
        {"stuf_name.json", "Titanium", "Tin", "json_weapon.json: .* needs \"Titanium\""},
        {"json_weapon.json", "\"Gatling\"", "7", "json_weapon.json: element 1, column 1"},
        // A negative price or count would pay the player; a huge one overflows the sums of a purchase.
        {"json_weapon.json", ",80000,0,", ",-80000,0,",
         "json_weapon.json: jiateling_0 has -80000 in \"coins\""},
        {"json_weapon.json", ",7,18,140,", ",7,18,1e300,",
         "jiateling_0 has 2147483647 in \"clip\", outside 0"},
        {"json_weapon.json", ",10,4,\"Carbon", ",10,-4,\"Carbon", "jiateling_0 has -4 in \"price1\""},
        {"plist/weaponSystem.plist", "<key>money</key><integer>1000<", "<key>money</key><integer>-1000<",
         "weaponSystem.plist: /jiqiang_1/money must not be negative"},
        {"plist/skillUpdate.plist", "<integer>600<", "<integer>-600<",
         "skillUpdate.plist: /skill_0/coins/0 must not be negative"},
    };
    std::filesystem::create_directory(resourcePath("plist"));
    const auto original = [](const char* file) {
        return bytesOfFile(desktop::resourceFolder() + "/" + file);
    };
    for (const Damage& damage : damages) putFile(resourcePath(damage.file), original(damage.file));
    eng::files::setResourceRoot(resourcePath(""));

    for (const Damage& damage : damages) {
        std::string text = original(damage.file);
        // Only the first match changes. Text that is not in the file makes replace throw, so a
        // stale row cannot pass unnoticed.
        putFile(resourcePath(damage.file),
                text.replace(text.find(damage.find), std::strlen(damage.find), damage.replacement));
        EXPECT_EXIT(GameWorld::shared(), testing::ExitedWithCode(1), damage.message);
        std::filesystem::remove(resourcePath(damage.file));
        EXPECT_EXIT(GameWorld::shared(), testing::ExitedWithCode(1), damage.file);
        // Puts the sound copy back, so that the next row meets a single fault.
        putFile(resourcePath(damage.file), original(damage.file));
    }
}

}  // namespace
