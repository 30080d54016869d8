// Several fingers on the controls that the older screens, the HUD and the lessons share: a pressed button
// belongs to its finger, a modal layer keeps each finger's delegates apart, and a lesson's tip lets through
// the first finger on its target only.
#include <functional>
#include <vector>

#include "combat/SkillButton.h"
#include "extension/advance/SpriteButton.h"
#include "level/LiveLevel.h"
#include "older/menus/GeneralDialog.h"
#include "older/menus/Slide.h"
#include "older/store/EquipGunDialog.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "stage/GamingDialogLayer.h"
#include "stage/HudLayer.h"
#include "stage/StoryDialogue.h"
#include "state/GameWorld.h"
#include "tests/support/GameTest.h"

namespace {

using eng::Vec2;

/// What one finger does in a frame.
struct Act {
    enum Kind { Down, Move, Up } kind;
    int finger;
    Vec2 at{};
};
constexpr Act down(int finger, Vec2 at) {
    return {Act::Down, finger, at};
}
constexpr Act move(int finger, Vec2 at) {
    return {Act::Move, finger, at};
}
constexpr Act up(int finger) {
    return {Act::Up, finger};
}

/// How many times the press that a case makes has acted.
using Count = std::function<int()>;

class Fingers : public GameTest {
protected:
    GameWorld& world = *GameWorld::shared();

    void settle(std::string_view screen, int frames) {
        ASSERT_TRUE(game.open(screen)) << screen;
        game.step(frames);
    }
    /// A message box over the main menu whose two buttons count their presses.
    Count message(std::string& presses) {
        settle("UIMainMenuLayer", 60);
        GeneralDialog::open(eng::Director::get().runningScene())
            ->initCannotGamingWithoutGunDialog([&](eng::Node*) { presses += 'o'; },
                                               [&](eng::Node*) { presses += 'c'; },
                                               GeneralDialog::Prompt::NoGun);
        game.step(60);
        return [&] { return static_cast<int>(presses.size()); };
    }
    /// A lesson's tip over the home map, pointing at the button that opens the equipment screen.
    Count tippedButton() {
        settle("uiTeachLayer", 90);
        return [this] { return game.shows("uiEquip") ? 1 : 0; };
    }
};

// The dialogue's text box, where a line is shown; the dialogue has four lines.
constexpr Vec2 kDialogue{400, 240};
constexpr Vec2 kBesideDialogue{420, 250};
constexpr Vec2 kSkill{400, 330};
constexpr Vec2 kHeal{254, 448};
constexpr Vec2 kOk{266, 158};
constexpr Vec2 kCancel{533, 158};
constexpr Vec2 kSlideButton{200, 240};
constexpr Vec2 kEmptySlot{119, 153};
constexpr Vec2 kFirstGunSlot{213, 153};
// The equipment button of the home map, where the lesson's tip points.
constexpr Vec2 kTipTarget{249, 67};

/// The lines of the story dialogue on show so far; all of them once it has closed.
int linesShown() {
    const std::vector<std::string> keys = story::lineKeys(story::kStoryBossDialogue);
    for (const auto& child : live::hud().children()) {
        if (!dynamic_cast<GamingDialogLayer*>(child.get())) continue;
        constexpr int kTagText = 100;
        const auto* label = dynamic_cast<eng::Label*>(child->childByTag(kTagText));
        for (int line = 0; label && line < std::ssize(keys); ++line) {
            if (label->text() == GameWorld::shared()->getText(keys[line])) return line;
        }
        return 0;
    }
    return static_cast<int>(keys.size());
}

TEST_F(Fingers, EachPressActsOnceWhateverTheOtherFingersDo) {
    struct Case {
        const char* what;
        std::function<Count(std::string&)> arrange;
        std::vector<Act> fingers;
        int acts;
    };
    const Case cases[] = {
        {"a skill button under two fingers",
         [this](std::string&) -> Count {
             settle("HudLayer", 60);
             // The slots of the HUD come from the equipment screen; this one is the HUD's own kind.
             live::hud()
                 .add(SkillButton::createSkillButton(0, "44.png", "44.png", "44.png", SillButtonID::TopSpeed))
                 ->setPosition(kSkill);
             world.setCoinsValue(100'000);
             game.step(10);
             return [this] { return (100'000 - world.getCoinsValue()) / 2000; };
         },
         {down(1, kSkill), down(2, kSkill), up(1), up(2)},
         1},
        {"the heal under three fingers",
         [this](std::string&) -> Count {
             world.setZuanValue(100);
             settle("HudLayer", 60);
             return [this] { return (100 - world.getZuanValue()) / 20; };
         },
         {down(1, kHeal), down(2, kHeal), down(3, kHeal), up(1), up(2), up(3)},
         1},
        {"the story dialogue, tapped beside a resting thumb",
         [this](std::string&) -> Count {
             settle("GamingDialogLayer", 90);
             return linesShown;
         },
         {down(2, kBesideDialogue), down(1, kDialogue), up(1), down(1, kDialogue), up(1), down(1, kDialogue),
          up(1), up(2)},
         1},
        {"OK under two fingers",
         [this](std::string& presses) { return message(presses); },
         {down(1, kOk), down(2, kOk), up(1), up(2)},
         1},
        {"OK held while Cancel is tapped",
         [this](std::string& presses) { return message(presses); },
         {down(1, kOk), down(2, kCancel), up(2)},
         1},
        {"a slide's delegate held while another finger drags the slide",
         [this](std::string& presses) -> Count {
             settle("UIMainMenuLayer", 10);
             auto* slide = eng::Director::get().runningScene()->add(Slide::create(), 100);
             // Beneath the slide, the delegate hears its touches only from the slide.
             auto* button = slide->add(
                 SpriteButton::createWithPicture("an_fanhui02.png", [&](SpriteButton*) { presses += 'b'; }),
                 -1);
             button->setPosition(kSlideButton);
             slide->addDelegate(button);
             return [&] { return static_cast<int>(presses.size()); };
         },
         {down(1, kSlideButton), down(2, {600, 240}), move(2, {500, 240}), up(2), up(1)},
         1},
        {"the gun strip, a slot held while another is tapped",
         [this](std::string&) -> Count {
             world.m_vBoughtGuns = {GunType::Pistol1};
             settle("EquipGunDialog", 60);
             EquipGunDialogScrollView::m_nCurSelectItem = -1;
             return [] { return EquipGunDialogScrollView::m_nCurSelectItem; };
         },
         {down(1, kFirstGunSlot), down(2, kEmptySlot), up(1), up(2)},
         1},
        {"a lesson's tip on a button, two fingers on its target, the first lifted first",
         [this](std::string&) { return tippedButton(); },
         {down(1, kTipTarget), down(2, kTipTarget), up(1), up(2)},
         1},
        {"a lesson's tip on a button, two fingers on its target, the second lifted first",
         [this](std::string&) { return tippedButton(); },
         {down(1, kTipTarget), down(2, kTipTarget), up(2), up(1)},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string presses;
        const Count acted = c.arrange(presses);
        for (const Act& act : c.fingers) {
            if (act.kind == Act::Down) game.down(act.finger, act.at);
            if (act.kind == Act::Move) game.move(act.finger, act.at);
            if (act.kind == Act::Up) game.up(act.finger);
            game.step();
        }
        game.step(40);
        EXPECT_EQ(acted(), c.acts);
        for (int id = 1; id <= 3; ++id) game.up(id);
    }
}

}  // namespace
