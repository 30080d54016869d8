/*
 * Plays story levels in order, and works the menus between them by pressing widgets and stepping
 * frames. Each attempt in playThrough() first lets the menus settle, then visits the armoury,
 * starts the level and hands it to a Bot until it is won or lost. The steps share the list of
 * reports and one failure text. A false result from playLevel() may mean a lost attempt or a dead
 * end, and only the failure text tells them apart. Coins are read before and after each stage, so
 * the reports hold differences and not prices.
 */
#include "drive/bot/Career.h"

#include <algorithm>

#include "combat/EnemyType.h"
#include "combat/Entry_info.h"
#include "combat/Hero.h"
#include "core/Log.h"
#include "drive/Report.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/armoury/Arsenal.h"
#include "ui/common/Prices.h"

namespace drive {
namespace {

// The pause after each press and between two looks at the menus. With four quiet turns, the home
// map must stay untouched for 200 frames.
constexpr int kSettleFrames = 50;
/// The home map takes no touches at first, and makes its announcements after a pause.
constexpr int kQuietTurns = 4;
constexpr int kMostAttempts = 3;
// Ten minutes at 60 frames a second.
constexpr int kLongestLevel = 10 * 60 * 60;  // frames

// It keeps to the two machine guns, which fire for nothing.
constexpr int kFirstWeapon = toInt(GunType::MachineGun1);
constexpr int kBetterWeapon = toInt(GunType::MachineGun2);

// The item number serves both as the index into the owned items and as the end of the buy button's
// name.
constexpr struct {
    int item;
    int diamonds;
} kArmour[] = {{4, 50}, {5, 90}};

/// For each screen that is in the way, the button that leads on.
constexpr struct {
    std::string_view screen;
    std::string_view button;
} kWaysOn[] = {
    {"uiMain", "Button_kaishi00"},
    {"uidenglu", "denglubutton0"},
    {"uiDialogLayer", "Button_gunexitExit00"},
    {"uiWinLaye", "Button_xiayiguan0"},
    {"uiGameTipLayer", "continue"},
    {"uiFuhuoLaye", "Button_39"},
    {"uiFailLaye", "Button_back0"},
    {"uiJiesuo", "Button_6"},
    {"uiSelectGunLayer", "Button_gunClose"},
    {"uiGuankaLaye", "Button_6_0"},
    {"uiwujingLayer", "Button_6_0"},
    {"uiWeapon", "Button_Back"},
    {"uiEquip", "Button_Back"},
};

int coins() {
    return GameWorld::shared()->getCoinsValue();
}

int weaponInHand() {
    return uiTools::getInstance()->m_nEquipIndex[EquipSlot::kFirstGun];
}

bool canImprove(int weapon) {
    // The order matters: the price row is looked up only for an unlocked weapon that still has a
    // step to go.
    return uiData::weaponIsUnLock(weapon) && !arsenal::isAtTopLevel(weapon) &&
           canPayWeaponStep(arsenal::stepRow(weapon));
}

void describeLevel(LevelReport& report) {
    const QTMXTiledMap& map = live::map();
    report.missions.clear();
    for (const eng::ValueMap& mission : map.getLevelMission()) {
        report.missions += (report.missions.empty() ? "" : ", ") + mission.get("missiontype").asString();
    }
    report.enemies = 0;
    for (const Event_create_area& area : map.getCreateEnemy()) {
        for (const auto& wave : map.getEventWaveInfo(area.entryname)) {
            // Entries whose monster name yields no enemy type count as 0.
            for (const Entry_info& entry : wave)
                report.enemies += enemyTypeOfName(entry.monster) ? entry.num : 0;
        }
    }
    // Levels are stored from 0 and shown from 1.
    report.gun = eng::format("%s %d", arsenal::currentRow(weaponInHand()).m_sText1.c_str(),
                             uiData::getCurWeaponLevel(weaponInHand()) + 1);
}

}  // namespace

bool Career::playThrough(int levels) {
    // Starts after the reports already there, so a later call with a higher number carries on from
    // the last level.
    for (int level = static_cast<int>(m_reports.size()); level < levels; ++level) {
        LevelReport& report = m_reports.emplace_back();
        report.level = level;
        for (bool won = false; !won;) {
            // Counted before playing, so the fourth try is refused and three are played.
            if (++report.attempts > kMostAttempts) return fail("lost too often");
            if (!settle()) return false;
            const int before = coins();
            // The tutorial leads into the first level by itself.
            if (!StageScene::stageScene) visitArmoury();
            // Added up over all attempts at the level, since the armoury may be visited before
            // each.
            report.coinsSpent += before - coins();
            if (!StageScene::stageScene && !startLevel(level)) return fail("the level did not start");
            // A lost attempt leaves the failure text empty and goes round again; a set text ends
            // the whole run.
            won = playLevel(report);
            if (!m_failure.empty()) return false;
        }
    }
    return settle();
}

bool Career::settle() {
    // A level that is on show now is the one being left.
    bool leaving = m_game.shows("HudLayer");
    for (int turn = 0, quiet = 0; turn < 100; ++turn) {
        m_game.step(kSettleFrames);
        // Once the old level's display has gone, this stays false, so the next one to appear
        // counts as a new level.
        leaving &= m_game.shows("HudLayer");
        if (!leaving && m_game.shows("HudLayer")) return true;
        const bool acted = followTip(m_game) || dismissTopmost();
        // Any action, or any layer besides the home map, starts the count again. Announcements
        // that come after a pause are caught this way.
        quiet = !acted && m_game.layers() == std::vector<std::string>{"uiHome"} ? quiet + 1 : 0;
        if (quiet == kQuietTurns) return true;
    }
    return fail("stuck in the menus");
}

bool Career::dismissTopmost() {
    const auto layers = m_game.layers();
    for (const auto& [screen, button] : kWaysOn) {
        // Only the topmost layer is considered. If its button is not on show yet, the turn counts
        // as idle and settle() tries again later.
        if (!layers.empty() && layers.back() == screen) return press(button);
    }
    return false;
}

void Career::visitArmoury() {
    const auto affords = [](const auto& armour) {
        return !uiTools::getInstance()->m_nOwnedItem[armour.item] &&
               GameWorld::shared()->getZuanValue() >= armour.diamonds;
    };
    // Saves the trip through the menus when nothing can be bought.
    if (!canImprove(kBetterWeapon) && !canImprove(weaponInHand()) && std::ranges::none_of(kArmour, affords))
        return;
    press("Button_home4");
    m_game.tap({74, 345});  // the armour's slot
    m_game.step(kSettleFrames);
    for (const auto& armour : kArmour) {
        // Affordability is asked again for each piece, so the second is weighed against the
        // diamonds left after the first.
        if (affords(armour)) press("Button_goumai" + std::to_string(armour.item));
    }
    press("Button_Weapon");
    // The better gun has first call on the coins. The first one is improved only while it is still
    // in hand.
    improve(kBetterWeapon);
    if (weaponInHand() == kFirstWeapon) improve(kFirstWeapon);
    settle();
}

void Career::improve(int weapon) {
    // The bound on steps ends the loop even if a press changes nothing.
    for (int step = 0; step < uiData::kLevelCount && canImprove(weapon); ++step) {
        press("Button_weapon" + std::to_string(weapon + 1));
        press(uiData::weanponIsBuy(weapon) ? "ProjectNode_w_up" : "ProjectNode_duanzao");
    }
    // Goes on to equip the weapon only if it is owned and not already in hand.
    if (weapon == weaponInHand() || !uiData::weanponIsBuy(weapon)) return;
    for (const char* button : {"ProjectNode_zhuanbei", "Button_xuanqiang0", "Button_gunClose"}) press(button);
}

bool Career::startLevel(int level) {
    const uiTools& menus = *uiTools::getInstance();
    // Turns one chapter page at a time towards the wanted one, and gives up after as many turns as
    // there are chapters.
    for (int turn = 0; turn < kChapterCount && menus.m_nCurChapter != level / kLevelsPerChapter; ++turn) {
        press(menus.m_nCurChapter < level / kLevelsPerChapter ? "Button_Right00" : "Button_left253");
    }
    for (int taps = 0; taps < 2 && !m_game.shows("uiGuankaLaye"); ++taps)
        press("Button_level" + std::to_string(level + 1));
    // settle() also succeeds on the home map, so the level index is checked to prove that the
    // wanted level has started.
    return press("Button_kaishi0") && settle() && GameWorld::shared()->curStoryLevelIndex() == level;
}

bool Career::playLevel(LevelReport& report) {
    describeLevel(report);
    const int coinsBefore = coins();
    const auto start = m_game.frame();
    report.lowestHealthPercent = 100;
    Bot::Outcome outcome = Bot::Outcome::OutOfFrames;
    // One bot lives through the whole attempt and so keeps its state between slices of 60 frames.
    // OutOfFrames only means that the slice is used up.
    for (Bot bot(m_game); outcome == Bot::Outcome::OutOfFrames;) {
        if (m_game.frame() - start > kLongestLevel) return fail("stuck in the level");
        outcome = bot.play(60);
        const Hero& hero = live::hero();
        // Sampled after each slice and rounded down, so 45.9 percent is reported as 45.
        report.lowestHealthPercent = std::min(report.lowestHealthPercent,
                                              static_cast<int>(100 * hero.getm_fHP() / hero.getm_fMaxHP()));
        report.hits = hero.getm_nHasGetHurtNum();
    }
    report.seconds = static_cast<int>((m_game.frame() - start) / 60);
    m_game.step(2 * kSettleFrames);
    if (outcome == Bot::Outcome::Won && !followTip(m_game)) press("Button_Wubeijingali0");
    // Unlike time and hits, earnings add up over lost attempts too.
    report.coinsEarned += coins() - coinsBefore;
    return outcome == Bot::Outcome::Won;
}

bool Career::press(std::string_view name) {
    if (!m_game.press(name)) return false;
    m_game.step(kSettleFrames);
    return true;
}

bool Career::fail(const std::string& why) {
    // The first reason is kept, because later failures tend to follow from it. The result is
    // always false, so callers can return it directly.
    if (m_failure.empty()) m_failure = why + ": " + stateJson(m_game);
    return false;
}

std::string balanceTable(const std::vector<LevelReport>& reports) {
    std::string table =
        "| level | missions | enemies | gun | tries | time | hits taken | lowest health | coins earned | "
        "coins spent |\n"
        "|---|---|--:|---|--:|--:|--:|--:|--:|--:|\n";
    for (const LevelReport& r : reports) {
        // Levels are shown as chapter and place, both from 1, so level 0 is 1-1. A time of 125
        // seconds reads 2:05.
        table += eng::format("| %d-%d | %s | %d | %s | %d | %d:%02d | %d | %d%% | %d | %d |\n",
                             r.level / kLevelsPerChapter + 1, r.level % kLevelsPerChapter + 1,
                             r.missions.c_str(), r.enemies, r.gun.c_str(), r.attempts, r.seconds / 60,
                             r.seconds % 60, r.hits, r.lowestHealthPercent, r.coinsEarned, r.coinsSpent);
    }
    return table;
}

}  // namespace drive
