// A skill button's price and cool-down.
#include "combat/SkillButton.h"

#include <algorithm>

#include "extension/advance/SpriteButton.h"
#include "tests/play/combat/CombatTest.h"

namespace {

class SkillButtons : public CombatTest {
protected:
    static constexpr eng::Vec2 kSpot{400, 330};
    static constexpr float kCoolDown = 3;

    // Enters the arena itself, so a test calls it once and first. The button's opening wait runs
    // from here.
    SkillButton& addButton(SillButtonID skill) {
        enterArena();
        auto* button =
            live::hud().add(SkillButton::createSkillButton(kCoolDown, "44.png", "44.png", "44.png", skill));
        button->setPosition(kSpot);
        return *button;
    }
    // Judges a press only by whether the coins went down, so the player needs enough of them for a
    // ready button to show.
    bool pressIsCharged() {
        const int before = GameWorld::shared()->getCoinsValue();
        game.tap(kSpot);
        return GameWorld::shared()->getCoinsValue() < before;
    }
};

TEST_F(SkillButtons, WaitAThirdOfTheirCoolDownAtFirstAndAllOfItAfterAUse) {
    addButton(SillButtonID::TopSpeed);
    // With a cool-down of 3, the first round is refused at 0.8 seconds and charged at 1.1. The
    // second counts from that use: refused at 2.8, charged at 3.1. A refused press must not
    // restart the wait.
    for (const float wait : {kCoolDown / 3, kCoolDown}) {
        run(wait - 0.2F);
        EXPECT_FALSE(pressIsCharged()) << wait;
        run(0.3F);
        EXPECT_TRUE(pressIsCharged()) << wait;
        EXPECT_TRUE(live::stage().m_bMaxSpeed);
    }
}

TEST_F(SkillButtons, StayReadyWhenThePlayerCannotPay) {
    addButton(SillButtonID::TopSpeed);
    run(kCoolDown);
    GameWorld::shared()->setCoinsValue(1);
    EXPECT_FALSE(pressIsCharged());
    EXPECT_FALSE(live::stage().m_bMaxSpeed);

    GameWorld::shared()->setCoinsValue(100'000);
    // No time passes after the refusal, so this press can only succeed if the unpaid one started
    // no cool-down.
    EXPECT_TRUE(pressIsCharged());
}

TEST_F(SkillButtons, ALockedSlotStaysDisabledAndNeverZooms) {
    const SkillButton& locked = addButton(SillButtonID::None);
    run(kCoolDown);
    EXPECT_FALSE(locked.isReady());
    const auto pressable = std::ranges::find_if(
        locked.children(), [](const auto& child) { return dynamic_cast<const SpriteButton*>(child.get()); });
    ASSERT_NE(pressable, locked.children().end());
    // The finger is held for 0.2 seconds, because a zoom would only show while the button is
    // pressed.
    game.down(1, kSpot);
    run(0.2F);
    EXPECT_EQ((*pressable)->scaleX(), 1);
    game.up(1);
    EXPECT_FALSE(pressIsCharged());
}

}  // namespace
