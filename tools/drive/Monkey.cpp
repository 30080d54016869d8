#include "drive/Monkey.h"

#include <algorithm>

#include "core/Clock.h"
#include "core/Log.h"
#include "drive/Report.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "extension/advance/SpriteButton.h"
#include "scene/Director.h"
#include "stage/HelpShieldLayer.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "widgets/Widget.h"

namespace drive {
namespace {

enum Finger {
    kTapFinger,
    kMoveFinger,
    kFireFinger,
    kSecondTapFinger,
    kThirdTapFinger,
    kHeldFinger,
    kSpareFinger,
    kFingerCount = 9
};

// How long the game may resist the monkey, in frames, before it counts as having no way out.
constexpr int kLongestOnOneScreen = 12'000;
constexpr int kLongestWithoutLoading = 90'000;
constexpr int kLongestFrozenLevel = 1'800;

// A popup grows in for a fifth of a second, and bounces for about half a second.
constexpr int kPopInFrames = 40;
constexpr std::string_view kLoadingScreens[] = {"uiLodingLaye", "uiLoadingToWin", "UILoadingGameLayer",
                                                "LoadingLayer"};

constexpr int kStickReach = 45;
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;
constexpr int kClockChanges[] = {-31 * kDay, -kDay, -kHour, -59, 59, kHour, kDay, 31 * kDay, 365 * kDay};

bool sticksAnswer() {
    const StageScene* stage = StageScene::stageScene;
    return stage && stage->isRunning() && stage->getm_pHud()->acceptsSticks();
}

bool isButtonAt(const eng::Node& node, eng::Vec2 point) {
    const auto* widget = dynamic_cast<const eng::Widget*>(&node);
    return widget ? widget->accepts(point) : dynamic_cast<const SpriteButton*>(&node) != nullptr;
}

/// What the player holds that a button may pay with or pay out.
using Purse = std::vector<int>;

Purse purse() {
    const GameWorld& world = *GameWorld::shared();
    const uiTools& menus = *uiTools::getInstance();
    Purse held{world.getCoinsValue(), world.getZuanValue(), menus.getSaodangquanNum(), menus.m_nAwardEntries};
    held.insert(held.end(), std::begin(world.m_nStufNum), std::end(world.m_nStufNum));
    return held;
}

bool isInDebt() {
    return std::ranges::min(purse()) < 0;
}

}  // namespace

Monkey::Monkey(Session& game, std::uint32_t seed, bool needsWayOut)
    : m_game(game), m_dice(seed), m_start(game.frame()), m_bNeedsWayOut(needsWayOut) {}

std::string Monkey::play(int frames) {
    return playUntil([this, end = frame() + frames] { return frame() >= end; });
}

std::string Monkey::findWayOut() {
    return playUntil([this] { return sticksAnswer() || m_game.shows("uiLodingLaye"); });
}

std::string Monkey::playUntil(const std::function<bool()>& done) {
    std::string broken;
    while (broken.empty() && !done()) {
        makeMove();
        broken = brokenRule();
    }
    liftFingers();
    if (broken.empty()) return {};
    return eng::format("%s after %d frames: %s", broken.c_str(), frame(), stateJson(m_game).c_str());
}

void Monkey::makeMove() {
    static constexpr struct {
        void (Monkey::*make)();
        int weightInMenus;
        int weightInFights;
        int weightWhileChanging;
    } kMoves[] = {
        {&Monkey::tapButton, 100, 6, 30},
        {&Monkey::tapRepeatedly, 20, 2, 20},
        {&Monkey::tapSeveral, 14, 2, 20},
        {&Monkey::pressTogether, 10, 2, 6},
        {&Monkey::holdAndTap, 8, 1, 10},
        {&Monkey::hurry, 4, 1, 100},  // what a player does while nothing seems to answer
        {&Monkey::tapAnywhere, 30, 6, 10},
        {&Monkey::swipe, 8, 2, 2},
        {&Monkey::moveSpareFinger, 12, 8, 4},
        {&Monkey::fight, 2, 100, 2},
        {&Monkey::playWell, 0, 60, 0},
        {&Monkey::pressBack, 6, 1, 20},
        {&Monkey::leaveAndReturn, 2, 1, 2},
        {&Monkey::setClock, 2, 1, 1},
        {&Monkey::idle, 6, 2, 10},
        {&Monkey::look, 1, 1, 1},
    };
    const bool fighting = sticksAnswer();
    const bool changing = !fighting && isChanging();
    const auto weightOf = [&](const auto& move) {
        return fighting ? move.weightInFights : changing ? move.weightWhileChanging : move.weightInMenus;
    };
    int total = 0;
    for (const auto& move : kMoves) total += weightOf(move);
    int roll = below(total);
    for (const auto& move : kMoves) {
        roll -= weightOf(move);
        if (roll < 0) return (this->*move.make)();
    }
}

void Monkey::tapButton() {
    const eng::Vec2 button = anyButton();
    do tap(button);
    while (oneIn(5));
    m_game.step(below(20));
}

/// Faster than the screen can answer the first tap.
void Monkey::tapRepeatedly() {
    const eng::Vec2 button = anyButton();
    for (int taps = 2 + below(2); taps > 0; --taps) {
        m_game.down(kTapFinger, button);
        m_game.step(below(2));
        m_game.up(kTapFinger);
        m_game.step(below(4));
    }
}

/// Two or three fingers are down before any is let go, so that the later ones act on a screen that the first
/// may have changed, and they leave in any order.
void Monkey::tapSeveral() {
    std::vector<int> fingers{kTapFinger, kSecondTapFinger, kThirdTapFinger};
    fingers.resize(2 + below(2));
    for (const int finger : fingers) {
        m_game.down(finger, oneIn(4) ? anyPoint() : anyButton());
        if (oneIn(3)) m_game.step(1);
    }
    m_game.step(below(2));
    std::ranges::shuffle(fingers, m_dice);
    for (const int finger : fingers) {
        m_game.up(finger);
        m_game.step(oneIn(2) ? 0 : below(40));
    }
}

/// Several fingers on one button make one press, however they leave: a button that pays or rewards does so
/// once. What a finger's down or up does to the purse is seen at once, before any frame.
void Monkey::pressTogether(eng::Vec2 button) {
    std::vector<int> fingers{kTapFinger, kSecondTapFinger, kThirdTapFinger};
    fingers.resize(2 + below(2));
    int acts = 0;
    const auto watch = [&](auto touch) {
        const Purse before = purse();
        touch();
        acts += purse() != before;
    };
    for (const int finger : fingers) {
        watch([&] { m_game.down(finger, button); });
        m_game.step(below(3));
    }
    std::ranges::shuffle(fingers, m_dice);
    for (const int finger : fingers) {
        watch([&] { m_game.up(finger); });
        m_game.step(below(3));
    }
    if (acts > 1)
        m_brokenPress =
            eng::format("one press at (%.0f, %.0f) paid at %d of its touches", button.x, button.y, acts);
}

/// One finger rests on a button, or on a popup beside its buttons, while others tap what opens, and lets go
/// on a screen that may have moved on.
void Monkey::holdAndTap() {
    m_game.down(kHeldFinger, oneIn(2) ? anyButton() : besideButtons());
    m_game.step(1 + below(3));
    for (int taps = 1 + below(4); taps > 0; --taps) {
        tap(anyButton());
        m_game.step(below(60));
    }
    if (oneIn(3)) m_game.move(kHeldFinger, anyPoint());
    m_game.up(kHeldFinger);
    m_game.step(below(30));
}

/// Taps, fingers and the back key frame after frame, as while a screen loads, changes or pops in.
void Monkey::hurry() {
    const auto toggle = [this](int finger, eng::Vec2 point) {
        if (eng::Director::get().input().isDown(finger)) {
            m_game.up(finger);
        } else {
            m_game.down(finger, point);
        }
    };
    for (int frames = 1 + below(40); frames > 0; --frames) {
        switch (below(5)) {
            case 0: m_game.back(); break;
            case 1:
                m_game.down(kTapFinger, anyButton());
                m_game.up(kTapFinger);
                break;
            case 2: toggle(kSecondTapFinger, anyButton()); break;
            case 3: toggle(kThirdTapFinger, anyPoint()); break;
            default: break;
        }
        m_game.step(1);
    }
    m_game.up(kSecondTapFinger);
    m_game.up(kThirdTapFinger);
}

void Monkey::tapAnywhere() {
    if (oneIn(4) && followTip(m_game)) return;
    tap(anyPoint());
}

void Monkey::swipe() {
    const eng::Vec2 from = anyPoint();
    const eng::Vec2 to = anyPoint();
    m_game.drag(from, to, 1 + below(12));
}

/// These fingers stay down across other moves.
void Monkey::moveSpareFinger() {
    const int finger = kSpareFinger + below(kFingerCount - kSpareFinger);
    if (!eng::Director::get().input().isDown(finger)) {
        m_game.down(finger, oneIn(2) ? anyButton() : anyPoint());
    } else if (oneIn(4)) {
        m_game.move(finger, anyPoint());
    } else {
        m_game.up(finger);
    }
    m_game.step(1);
}

/// The sticks stay held afterwards, also under whatever opens next.
void Monkey::fight() {
    for (const auto& [finger, centre] : {std::pair(kMoveFinger, HudLayer::kMoveStickCentre),
                                         std::pair(kFireFinger, HudLayer::kFireStickCentre)}) {
        if (oneIn(2)) {
            m_game.move(finger, centre + anyTilt());
        } else {
            m_game.up(finger);
            if (!oneIn(6)) m_game.down(finger, centre + anyTilt());
        }
    }
    m_game.step(1 + below(45));
    if (!oneIn(12)) return;
    const eng::Vec2 skill =
        HudLayer::kSkillButtonPositions[below(std::size(HudLayer::kSkillButtonPositions))];
    if (oneIn(3)) {
        pressTogether(skill);
    } else {
        tap(skill);
    }
}

/// Chance alone would never get to a gate, a boss or the results.
void Monkey::playWell() {
    Bot(m_game).play(below(360));
}

void Monkey::pressBack() {
    m_game.back();
    m_game.step(oneIn(3) ? 0 : below(20));
}

void Monkey::leaveAndReturn() {
    m_game.background();
    m_game.wait(below(oneIn(8) ? 600 : 10));
    if (oneIn(3)) setClock();
    m_game.step(1);
    m_game.foreground();
}

void Monkey::setClock() {
    eng::clock::jump(kClockChanges[below(std::size(kClockChanges))]);
}

void Monkey::idle() {
    if (oneIn(2)) liftFingers();
    m_game.step(below(120));
}

void Monkey::look() {
    m_game.draw();
}

/// Some taps begin and end within one frame.
void Monkey::tap(eng::Vec2 point) {
    m_game.down(kTapFinger, point);
    m_game.step(below(3));
    m_game.up(kTapFinger);
    m_game.step(below(3));
}

void Monkey::liftFingers() {
    for (int finger = 0; finger < kFingerCount; ++finger) m_game.up(finger);
}

int Monkey::frame() const {
    return static_cast<int>(m_game.frame() - m_start);
}

std::string Monkey::brokenRule() {
    if (auto layers = m_game.layers(); layers != m_layers || sticksAnswer()) {
        m_layers = std::move(layers);
        m_layersSince = frame();
    }
    if (std::ranges::count(m_layers, "uiLodingLaye") > 0) m_lastLoading = frame();
    const bool bareLevel = !m_layers.empty() && m_layers.back() == "HudLayer";
    if (!bareLevel || sticksAnswer()) m_lastUnfrozen = frame();

    if (isInDebt()) return "a negative currency";
    if (!m_brokenPress.empty()) return std::exchange(m_brokenPress, {});
    if (!m_bNeedsWayOut) return {};
    if (frame() - m_layersSince > kLongestOnOneScreen) return "a screen with no way out";
    if (frame() - m_lastLoading > kLongestWithoutLoading) return "a scene with no way out";
    if (frame() - m_lastUnfrozen > kLongestFrozenLevel) return "a level frozen under no popup";
    return {};
}

bool Monkey::isChanging() const {
    const auto loading = [this](std::string_view screen) { return std::ranges::count(m_layers, screen) > 0; };
    return eng::Director::get().isChangingScene() || std::ranges::any_of(kLoadingScreens, loading) ||
           frame() - m_layersSince < kPopInFrames;
}

eng::Vec2 Monkey::anyPoint() {
    const eng::Size window = eng::windowSize();
    return {below(static_cast<int>(window.width)), below(static_cast<int>(window.height))};
}

eng::Vec2 Monkey::anyTilt() {
    return {below(2 * kStickReach + 1) - kStickReach, below(2 * kStickReach + 1) - kStickReach};
}

/// The higher a button lies, the likelier: most of those below are under a popup. What a lesson points at
/// counts as a button, whatever its kind.
eng::Vec2 Monkey::anyButton() {
    std::vector<eng::Vec2> buttons;
    for (const eng::Node* node : m_game.shownNodes()) {
        if (const auto* lesson = dynamic_cast<const HelpShieldLayer*>(node))
            buttons.push_back(lesson->getdelegateMidPos());
        const eng::Vec2 centre = node->toWorld(node->size().center());
        if (eng::Rect({}, eng::windowSize()).contains(centre) && isButtonAt(*node, centre))
            buttons.push_back(centre);
    }
    if (buttons.empty()) return anyPoint();
    const int count = static_cast<int>(buttons.size());
    const int first = below(count);
    return buttons[std::max(first, below(count))];
}

eng::Vec2 Monkey::besideButtons() {
    const std::vector<eng::Node*> shown = m_game.shownNodes();
    const auto onButton = [&](eng::Vec2 point) {
        return std::ranges::any_of(shown, [point](const eng::Node* node) {
            return isButtonAt(*node, point) && node->containsWorldPoint(point);
        });
    };
    eng::Vec2 point = anyPoint();
    for (int tries = 0; tries < 8 && onButton(point); ++tries) point = anyPoint();
    return point;
}

}  // namespace drive
