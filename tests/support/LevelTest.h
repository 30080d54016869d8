#pragma once

#include <cmath>
#include <string>

#include "level/LiveLevel.h"
#include "tests/support/FixtureMap.h"
#include "tests/support/GameTest.h"

// Plays a fixture map through the real loader and stage; `live::` then reaches the parts of the level.
class LevelTest : public GameTest {
protected:
    // Makes the map stand in for level 1-1 and the endless level, and gives the first one's path.
    std::string install(const FixtureMap& map);
    // Enters the map with the tutorial behind the player and a hero who never dodges. May be called again.
    void play(const FixtureMap& map, shortcuts::Mode mode = shortcuts::Mode::Story);

    void step(int frames = 1) { game.step(frames); }
    void run(float seconds) { step(framesIn(seconds)); }
    template <class Done>
    [[nodiscard]] bool runUntil(Done done, float seconds) {
        return stepUntil(done, framesIn(seconds));
    }
    // Puts the hero there for one frame, and leaves him there.
    void standAt(eng::Vec2 point);
    // Every enemy that has entered, breakable objects included.
    static void killEnemies();

private:
    static int framesIn(float seconds) { return static_cast<int>(std::lround(seconds * 60)); }

    std::string m_overlay;
};
