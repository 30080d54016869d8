#pragma once

#include <optional>
#include <vector>

#include "drive/bot/Navigator.h"

class Enemy;

namespace drive {

class Session;

/// Plays the running level. It looks at the game's state, but acts only through the two sticks and taps,
/// makes up its mind five times a second, and uses no skill, heal or revive.
class Bot {
public:
    enum class Outcome { Won, Lost, OutOfFrames };

    explicit Bot(Session& game) : m_game(game) {}
    ~Bot();

    /// Follows the route and never shoots at an enemy.
    void holdFire() { m_holdsFire = true; }
    /// Until a results, revive or fail screen shows or the frames run out.
    Outcome play(int frames);

private:
    static constexpr float kAnywhere = 1e6;
    using Foes = std::vector<const Enemy*>;

    /// Answers a dialogue, a message or a lesson; false when there is none.
    bool answerPrompt();

    // Each gives the way to walk: zero to stand still, nothing when it has no opinion.
    eng::Vec2 chooseHeading(const Foes& foes);
    std::optional<eng::Vec2> leaveBlast();
    std::optional<eng::Vec2> fight(const Foes& foes);
    std::optional<eng::Vec2> gather(float range);
    std::optional<eng::Vec2> pursueMission();
    std::optional<eng::Vec2> headFor(const std::vector<eng::Rect>& areas, float longestWay = kAnywhere);
    std::optional<eng::Vec2> headFor(const Navigator::Goal& goal, float longestWay = kAnywhere);
    bool isStalemate(const Foes& foes);
    eng::Vec2 wander() const;
    eng::Vec2 keepDistance(const Foes& foes, const Enemy& target) const;
    bool wantsToFire() const;

    Session& m_game;
    Navigator m_navigator;
    eng::Vec2 m_heading;
    eng::Vec2 m_lastCharge;
    int m_turn = 0;
    int m_blastTurns = 0;
    /// The foes' health at the last look, and the turns for which it has not changed.
    int m_foeHealth = 0;
    int m_stalemateTurns = 0;
    bool m_holdsFire = false;
};

/// If a tutorial tip shows, reads it and taps where its arrow points.
bool followTip(Session& game);

}  // namespace drive
