/*
 * Tests the older store by touches at fixed points of the screen: its tutorial, buying, equipping
 * and upgrading guns, the bag, the tasks and the heroes. A test prepares the shared GameWorld with
 * money, guns and finished lessons, visits the store, taps, and reads the result back from the
 * world or from the position of a scrolling node. The order matters, since a visit reads the
 * lessons to choose where the tutorial resumes and can add money. Calling visit again stands for
 * leaving the store and coming back.
 */
#include <algorithm>
#include <array>

#include "combat/Hero.h"
#include "level/LiveLevel.h"
#include "older/store/EquipGunDialog.h"
#include "older/store/GunPictures.h"
#include "older/store/SelectGunItem.h"
#include "older/store/SelectGunScrollView.h"
#include "older/store/StoreKit.h"
#include "older/store/UIStoreLayer.h"
#include "older/store/WuQiLayer.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"
#include "tests/support/GameTest.h"

namespace {

using namespace StoreLesson;
using Slots = std::array<GunType, GunSlot::kButtonCount>;
using enum GunType;

// Taps go to these points whatever is drawn there, so a change of the store's layout must be
// followed here.
constexpr eng::Vec2 kWeaponsTab{71, 446}, kSkillsTab{208, 446}, kHeroesTab{345, 446};
constexpr eng::Vec2 kOk{266, 158}, kCancel{533, 158};
constexpr eng::Vec2 kMainButton{713, 30};  // starts the level, or upgrades the skill
constexpr eng::Vec2 kDamageButton{697, 317};
// An upgrade needs more frames than the 25 of a normal tap before the next lesson's spotlight can
// be checked.
constexpr int kLevelUpFrames = 90;

class OlderStore : public GameTest {
protected:
    void visit() {
        ASSERT_TRUE(game.open("UIStoreLayer"));
        game.step(2);
    }
    // The flag must be set before the visit: with the tutorial running, touches outside its
    // spotlight do nothing.
    void visitUntaught() {
        world.m_bStoreTeachOver = true;
        visit();
    }
    void finish(std::initializer_list<int> lessons) {
        for (const int lesson : lessons) world.doCompleteTeachingType(lesson);
    }
    // Unlocking and buying are separate: a gun that is unlocked but not in m_vBoughtGuns must
    // still be paid for. Nothing here looks for duplicates, so name each gun once.
    void own(std::initializer_list<GunType> guns) {
        for (const GunType gun : guns) {
            world.unClockAGun(gun);
            world.m_vBoughtGuns.push_back(gun);
        }
    }
    void setMoney(int coins, int diamonds) {
        world.setCoinsValue(coins);
        world.setZuanValue(diamonds);
    }
    void setSlots(const Slots& guns) { std::ranges::copy(guns, world.m_gunSlots.begin()); }
    // Copies the four slots into an array, so that a test can compare them all in one go.
    Slots slots() const {
        return {world.m_gunSlots[0], world.m_gunSlots[1], world.m_gunSlots[2], world.m_gunSlots[3]};
    }

    void tap(eng::Vec2 point, int frames = 25) {
        game.tap(point);
        game.step(frames);
    }
    // Looked up at each call, so that it belongs to the store now open and not to one from an
    // earlier visit.
    SelectGunScrollView& column() const {
        return *world.getm_pUIStoreLayer()->getm_pWuqiLayer()->getslectGunView();
    }
    // Converts the button's centre to screen coordinates as the column stands now. Take the point
    // again after the column has scrolled.
    eng::Vec2 buttonOf(GunType gun) const {
        const eng::Node* button = column().getm_pPageLayer()[older_guns::cardOfGun(gun)]->getm_pBtnBg();
        return button->toWorld(button->size().center());
    }
    // Opens the bag from one of the four slots under the weapons, at x = 266, 357, 448 and 539.
    // Any tap in the bag, even between two guns or outside it, is expected to close it.
    void chooseInBag(int slot, eng::Vec2 point) {
        tap(eng::Vec2(266 + 91 * slot, 33));
        ASSERT_TRUE(game.shows("EquipGunDialog"));
        tap(point);
        ASSERT_FALSE(game.shows("EquipGunDialog"));
    }
    // Place 0, at x = 119, empties the slot; the guns owned follow from place 1, 94 points apart.
    static eng::Vec2 bagSlot(int index) { return eng::Vec2(119 + 94 * index, 152); }

    /// A drag that the game's going to the background cuts short; the finger comes up after its return.
    void dragIntoTheBackground(eng::Vec2 from, eng::Vec2 to) {
        game.down(1, from);
        game.step();
        game.move(1, to);
        game.step();
        game.background();
        game.foreground();
        game.up(1);
    }

    /// The steps whose spotlights are up.
    std::vector<int> spotlights() const {
        std::vector<int> steps;
        for (const auto& child : world.getm_pUIStoreLayer()->children()) {
            // A spotlight carries its lesson as its tag, so the range from kBuyGun to kStartAgain
            // separates spotlights from the layer's other children.
            if (child->tag() >= kBuyGun && child->tag() <= kStartAgain) steps.push_back(child->tag());
        }
        return steps;
    }
    void follow(int step, eng::Vec2 point, int frames = 25) {
        // Checked before the tap: exactly this one spotlight must be up, so a leftover from the
        // previous lesson fails too.
        ASSERT_EQ(spotlights(), std::vector{step});
        tap(point, frames);
    }
    /// Answers the dialog on top, after which the store must take touches again.
    void expectUsableAfter(eng::Vec2 answer) {
        tap(answer);
        // Changing the tab works as the probe: a spotlight or dialog left behind would take this
        // touch.
        tap(kHeroesTab);
        EXPECT_TRUE(game.shows("UIChoosePlayer"));
    }

    void TearDown() override { EXPECT_EQ(eng::missingCount(), 0); }

    GameWorld& world = *GameWorld::shared();
};

TEST_F(OlderStore, TheTutorialRunsByTouchesAlone) {
    setMoney(0, 3);
    setSlots({Pistol1, None, None, None});
    visit();
    // The visit has topped the purse up to what the lessons cost: 3 diamonds became 5, not 8.
    EXPECT_EQ(world.getCoinsValue(), 2000);
    EXPECT_EQ(world.getZuanValue(), 5);

    // Neither a tap elsewhere nor a flick that starts on the lit button may get past the
    // spotlight.
    tap(kHeroesTab);
    EXPECT_FALSE(game.shows("UIChoosePlayer"));
    game.drag(buttonOf(MachineGun1), {100, 400});
    game.step(90);
    EXPECT_EQ(column().y(), 0) << "the card in the spotlight was flicked away";

    follow(kBuyGun, buttonOf(MachineGun1));
    tap(kOk);
    follow(kEquipGun, buttonOf(MachineGun1));
    follow(kUpgradeGun, kDamageButton, kLevelUpFrames);
    EXPECT_EQ(slots(), (Slots{Pistol1, MachineGun1, None, None}));
    EXPECT_EQ(world.getGradeOfGunAttribute(MachineGun1, GunAttribute::Hurt), 1);
    // One frame is enough here, as the store is about to be replaced and the wait below covers the
    // change.
    follow(kStartLevel, kMainButton, 1);
    ASSERT_TRUE(stepUntilShown("StageScene", 2000));
    game.step(90);

    visit();
    follow(kOpenSkills, kSkillsTab);
    follow(kUpgradeSkill, kMainButton, kLevelUpFrames);
    // Skills start at grade 1, gun attributes at 0, so one upgrade gives 2 here and 1 above.
    EXPECT_EQ(world.m_nSkillGrade[0], 2);
    follow(kBackToWeapons, kWeaponsTab);
    follow(kStartAgain, kMainButton, 1);
    EXPECT_TRUE(world.m_bStoreTeachOver);
}

TEST_F(OlderStore, TheTutorialsPurchaseCanBeCancelledWhenItIsTooDear) {
    visit();
    // Set after the visit, which would otherwise top the purse up again.
    setMoney(999, 0);
    follow(kBuyGun, buttonOf(MachineGun1));
    tap(kOk);
    tap(kOk);  // the notice
    EXPECT_FALSE(world.isGunHasBuy(MachineGun1));
    EXPECT_EQ(world.getCoinsValue(), 999);
    expectUsableAfter(kCancel);
}

TEST_F(OlderStore, NoRefusalLeavesASpotlightOverItsDialog) {
    own({MachineGun1});
    finish({kBuyGun, kConfirmPurchase, kEquipGun});
    setMoney(0, 0);
    visit();
    follow(kUpgradeGun, kDamageButton);  // resumed with the gatling selected, which is not bought
    // A refused upgrade still completes the lesson, though the grade stays 0; otherwise the
    // tutorial would halt at something the player can't afford.
    EXPECT_TRUE(world.isThisTeachingComplete(kUpgradeGun));
    EXPECT_EQ(world.getGradeOfGunAttribute(MachineGun1, GunAttribute::Hurt), 0);
    expectUsableAfter(kOk);

    visit();
    follow(kOpenSkills, kSkillsTab);
    follow(kUpgradeSkill, kMainButton);
    EXPECT_EQ(world.m_nSkillGrade[0], 1);
    expectUsableAfter(kOk);

    // With no gun in any slot, starting a level raises a question. Cancel returns to the store,
    // and OK opens the bag.
    setSlots({None, None, None, None});
    visit();
    follow(kStartLevel, kMainButton);
    expectUsableAfter(kCancel);
    tap(kWeaponsTab);
    follow(kStartAgain, kMainButton);
    tap(kOk);
    EXPECT_TRUE(game.shows("EquipGunDialog"));
}

TEST_F(OlderStore, AResumedTutorialPointsAtWhatCanBePressed) {
    own({Shotgun3});
    // Equipping is left out on purpose. The first visit passes over it to the skills, and the
    // second comes back to it.
    finish({kBuyGun, kConfirmPurchase, kUpgradeGun});
    setMoney(5000, 20);
    visit();
    follow(kOpenSkills, kSkillsTab);
    follow(kUpgradeSkill, kMainButton, kLevelUpFrames);  // although the level was never started
    follow(kBackToWeapons, kWeaponsTab);

    visit();
    follow(kEquipGun, buttonOf(Shotgun3));
    EXPECT_TRUE(world.isGunHasEquip(Shotgun3));
    EXPECT_TRUE(spotlights().empty());
}

TEST_F(OlderStore, AGunIsPaidForOnceThenEquippedAndUnloadedFromItsCard) {
    world.unClockAGun(Shotgun1);
    setSlots({Pistol1, None, None, None});
    setMoney(6000, 0);
    visitUntaught();
    // Scrolls the column to its start before buttonOf is asked, so that the point lies on the
    // screen.
    column().setY(0);
    tap(buttonOf(Shotgun1));
    // No frames are stepped after this tap, so the next one reaches the dialog in the act of
    // closing. Two purchases would leave 0 coins, one leaves 3000.
    game.tap(kOk);
    tap(kOk);  // again, while the dialog fades
    EXPECT_EQ(world.getCoinsValue(), 3000);
    EXPECT_EQ(world.m_vBoughtGuns, (std::vector{Pistol1, Shotgun1}));

    // The same button now equips into the first free slot, and pressed again it empties that slot.
    tap(buttonOf(Shotgun1));
    EXPECT_EQ(slots(), (Slots{Pistol1, Shotgun1, None, None}));
    tap(buttonOf(Shotgun1));
    EXPECT_EQ(slots(), (Slots{Pistol1, None, None, None}));
}

TEST_F(OlderStore, TheBagMovesSwapsReplacesAndUnloads) {
    own({MachineGun1, Sniper1});
    visitUntaught();
    const struct {
        int slot;
        eng::Vec2 point;
        Slots after;
    } cases[] = {
        {1, bagSlot(2), {Pistol1, MachineGun1, None, None}},
        {0, bagSlot(2), {MachineGun1, None, None, Pistol1}},
        {0, bagSlot(1), {Pistol1, None, None, MachineGun1}},
        {3, bagSlot(3), {Pistol1, None, None, Sniper1}},
        {0, bagSlot(0), {None, None, None, MachineGun1}},
        {0, {166, 152}, {Pistol1, None, None, MachineGun1}},  // between two slots
        {0, {400, 350}, {Pistol1, None, None, MachineGun1}},  // outside the bag
    };
    for (const auto& each : cases) {
        // Restored for every case, so that none depends on the one before.
        setSlots({Pistol1, None, None, MachineGun1});
        chooseInBag(each.slot, each.point);
        EXPECT_EQ(slots(), each.after) << each.point.x;
    }
}

TEST_F(OlderStore, TheBagGlidesSidewaysWithinItsEndsAndStillTakesATap) {
    for (int item = 1; item < older_guns::kCardCount; ++item) own({older_guns::gunOfCard(item)});
    visitUntaught();
    tap({266, 33});
    eng::Node* row = nullptr;
    // The scrolling row has no getter, so it is found by its type among the grandchildren of the
    // weapons layer.
    for (const auto& part : world.getm_pUIStoreLayer()->getm_pWuqiLayer()->children()) {
        for (const auto& child : part->children()) {
            if (dynamic_cast<EquipGunDialogScrollView*>(child.get())) row = child.get();
        }
    }
    ASSERT_NE(row, nullptr);

    // A drag cut short by the background settles within the ends as one that stopped does.
    dragIntoTheBackground({400, 152}, {1100, 152});
    game.step(40);
    ASSERT_TRUE(game.shows("EquipGunDialog"));
    EXPECT_NEAR(row->x(), 0, 0.1);

    constexpr float kFarEnd = -1136;  // nineteen slots
    const struct {
        // Each flick starts where the last one came to rest, so the order counts. A flick of 200
        // points in 4 frames travels 1000 in all: 0 to -1000, then -2000 cut to -1136, then -136,
        // and -1136 again.
        float by, rest;
    } cases[] = {{200, 0}, {-200, -1000}, {-200, kFarEnd}, {200, kFarEnd + 1000}, {-200, kFarEnd}};
    for (const auto& each : cases) {
        game.drag({400, 152}, {400 + each.by, 152}, 4);
        game.step(40);
        ASSERT_TRUE(game.shows("EquipGunDialog"));
        EXPECT_NEAR(row->x(), each.rest, 0.1);
    }

    // Place 0 holds no gun, so the last card is at place kCardCount. With 18 cards its x is 119 +
    // 94 * 18 - 1136 = 675.
    tap(bagSlot(older_guns::kCardCount) + eng::Vec2(kFarEnd, 0));
    EXPECT_EQ(slots()[0], RocketLauncher1);
    EXPECT_FALSE(game.shows("EquipGunDialog"));
}

TEST_F(OlderStore, AnUnknownHeroStateLeavesTheButtonsPicture) {
    // Neither number is a known hero state, so the button must keep its picture instead of failing
    // to find one.
    world.m_nPlayInfo[0] = -1000000;
    world.m_nPlayInfo[1] = 1000000;
    visitUntaught();
    tap(kHeroesTab);
    EXPECT_NE(game.findShown("an_ycz.png"), nullptr);
}

TEST_F(OlderStore, TheColumnGlidesAfterADragAndStopsAtItsEnds) {
    visitUntaught();
    EXPECT_EQ(column().y(), 1026);
    const struct {
        float start, by;
        int frames;
        float rest;
    } cases[] = {{0, 200, 20, 500}, {0, 200, 4, 1000}, {1500, 200, 4, 1715}, {300, -100, 4, 0}};
    // From 0, the slow drag rests near 500 and the quick one at 1000. From 1500 the quick one
    // would reach 2500 and is stopped at 1715. The slow glide gets the wider tolerance of 60.
    for (const auto& each : cases) {
        column().setY(each.start);
        game.drag({70, 200}, {70, 200 + each.by}, each.frames);
        game.step(120);
        EXPECT_NEAR(column().y(), each.rest, each.frames > 10 ? 60 : 0.1) << each.start;
    }

    // A drag cut short by the background settles within the ends as one that stopped does.
    column().setY(0);
    dragIntoTheBackground({70, 200}, {70, 2200});
    game.step(120);
    EXPECT_NEAR(column().y(), 1715, 0.1);
}

TEST_F(OlderStore, UpgradesStopAtTheTopGradeAndTheLastGunTakesNone) {
    own({Sniper4});
    setMoney(0, 100);
    // The selection is static, so it can be chosen before a store exists.
    SelectGunScrollView::m_nCurSelectItemGunType = Pistol1;
    visitUntaught();
    // Five presses but three grades: 100 - 3 = 97 shows that a press at the top grade costs
    // nothing.
    for (int press = 0; press < 5; ++press) tap(kDamageButton);
    EXPECT_EQ(world.getGradeOfGunAttribute(Pistol1, GunAttribute::Hurt), 3);
    EXPECT_EQ(world.getZuanValue(), 97);

    // A point 50 above the button selects the card without pressing its button.
    tap(buttonOf(Sniper4) + eng::Vec2(0, 50));
    ASSERT_EQ(SelectGunScrollView::m_nCurSelectItemGunType, Sniper4);
    tap(kDamageButton);
    EXPECT_EQ(world.getZuanValue(), 97);
}

TEST_F(OlderStore, AFinishedTaskPaysOnce) {
    // Called before the tasks are written, so that anything it sets up on creation comes first.
    GameTask::shared();
    world.m_todayTasks[0] = {0, TodayTask::kActive, 12, 500, 500, 0};
    world.m_todayTasks[1] = {1, TodayTask::kReached, 1000, 1000, 1000, 2};
    setMoney(0, 0);
    visitUntaught();
    ASSERT_TRUE(game.press("an_xrwdc01.png"));
    game.step(25);
    // The first tap asks for the active task's reward and gets nothing; the next two ask twice for
    // the reached one, which pays once.
    for (const float y : {334.f, 274.f, 274.f}) tap({656, y});
    EXPECT_EQ(world.getCoinsValue(), 1000);
    EXPECT_EQ(world.getZuanValue(), 2);

    tap({706, 443});
    EXPECT_FALSE(game.shows("UITaskLayer"));
    EXPECT_EQ(game.findShown("an_xrwdc01.png"), nullptr);
}

TEST_F(OlderStore, TheSecondHeroCosts88DiamondsAndHasAFifthMoreHealth) {
    constexpr eng::Vec2 kSecondHeroButton{400, 45};
    // One short of the price. The second kOk dismisses the refusal.
    setMoney(0, 87);
    visitUntaught();
    tap(kHeroesTab);
    for (const eng::Vec2 point : {kSecondHeroButton, kOk, kOk}) tap(point);
    EXPECT_EQ(world.m_nPlayInfo[1], HeroState::kLocked);

    world.alterZuanShiNum(1);
    for (const eng::Vec2 point : {kSecondHeroButton, kOk}) tap(point);
    EXPECT_EQ(world.m_nPlayInfo[1], HeroState::kOwned);
    EXPECT_EQ(world.getZuanValue(), 0);
    // Buying alone does not choose the hero. This tap does, and the first hero falls back to
    // merely owned.
    tap(kSecondHeroButton);
    EXPECT_EQ(world.m_nPlayInfo[0], HeroState::kOwned);

    tap(kWeaponsTab);
    tap(kMainButton);
    ASSERT_TRUE(stepUntilShown("StageScene", 2000));
    EXPECT_FLOAT_EQ(live::hero().getm_fMaxHP(), 1.2f * world.getCurSkillUpdateValue(SkillValue::kHeroMaxHp));
}

}  // namespace
