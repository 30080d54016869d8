#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace drive {

class Session;

/// Plays at random as people do: taps, double and triple taps, two and three fingers at once, also on one
/// button, a finger held on a button or resting on a popup while others tap, the sticks, the back key, the
/// lifecycle and the clock, and all the more while a screen loads, changes or pops in. It has its own dice,
/// so the same seed on the same game does the same again.
class Monkey {
public:
    /// A screen opened alone on an empty scene may have nowhere to lead: `needsWayOut` false lets it.
    Monkey(Session& game, std::uint32_t seed, bool needsWayOut = true);

    /// Gives the first rule that the game broke and where, or empty when it has lasted that many frames.
    [[nodiscard]] std::string play(int frames);
    /// Plays on until a level answers its sticks or the loading screen shows. Wherever the game is stuck, it
    /// stays stuck, so this finds a dead end that lay anywhere in the play before it.
    [[nodiscard]] std::string findWayOut();
    /// Counted from the monkey's first.
    int frame() const;

private:
    std::string playUntil(const std::function<bool()>& done);
    void makeMove();
    void tapButton();
    void tapRepeatedly();
    void tapSeveral();
    void pressTogether() { pressTogether(anyButton()); }
    void pressTogether(eng::Vec2 button);
    void holdAndTap();
    void hurry();
    void tapAnywhere();
    void swipe();
    void moveSpareFinger();
    void fight();
    void playWell();
    void pressBack();
    void leaveAndReturn();
    void setClock();
    void idle();
    void look();

    void tap(eng::Vec2 point);
    void liftFingers();
    std::string brokenRule();
    /// A scene change, a loading screen or a popup that has only just come.
    bool isChanging() const;

    int below(int range) { return static_cast<int>(m_dice() % static_cast<unsigned>(range)); }
    bool oneIn(int range) { return below(range) == 0; }
    eng::Vec2 anyPoint();
    eng::Vec2 anyTilt();
    eng::Vec2 anyButton();
    /// On the screen or popup in front, but on none of its buttons where there is such a point.
    eng::Vec2 besideButtons();

    Session& m_game;
    std::mt19937 m_dice;
    std::int64_t m_start;
    bool m_bNeedsWayOut;

    std::vector<std::string> m_layers;
    int m_layersSince = 0;
    int m_lastLoading = 0;
    int m_lastUnfrozen = 0;
    std::string m_brokenPress;
};

}  // namespace drive
