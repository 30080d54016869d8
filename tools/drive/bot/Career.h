#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

class Session;

/// How one story level went.
struct LevelReport {
    int level = 0;
    std::string missions;
    std::string gun;
    int enemies = 0;
    int attempts = 0;
    int seconds = 0;  ///< this and the next two are of the winning attempt
    int hits = 0;
    int lowestHealthPercent = 0;
    int coinsEarned = 0;
    int coinsSpent = 0;  ///< in the armoury, before the level
};

/// Plays the story from the title screen as a player would: by touch, through the tutorial and the menus,
/// buying only with what it has earned. It never replays a level that it has won.
class Career {
public:
    explicit Career(Session& game) : m_game(game) {}

    /// Plays until `levels` story levels are won, and ends on the home map. False, with failure() set, when
    /// it gets stuck or loses one level three times.
    [[nodiscard]] bool playThrough(int levels);
    const std::vector<LevelReport>& reports() const { return m_reports; }
    const std::string& failure() const { return m_failure; }

private:
    /// Follows tips and closes whatever is open, until the home map or a level is at rest.
    bool settle();
    bool dismissTopmost();
    void visitArmoury();
    void improve(int weapon);
    bool startLevel(int level);
    bool playLevel(LevelReport& report);
    /// Taps a widget if it is on show, and lets what it opens come to rest.
    bool press(std::string_view name);
    bool fail(const std::string& why);

    Session& m_game;
    std::vector<LevelReport> m_reports;
    std::string m_failure;
};

/// The table of docs/balance.md.
std::string balanceTable(const std::vector<LevelReport>& reports);

}  // namespace drive
