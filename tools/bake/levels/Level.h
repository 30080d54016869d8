#pragma once

#include <map>
#include <string>
#include <vector>

#include "levels/Dice.h"
#include "levels/MapFile.h"
#include "levels/Route.h"
#include "levels/Terrain.h"
#include "levels/TilePainter.h"

namespace bake::levels {

/// What the levels of one theme are built from.
struct Kit {
    const Scenery& scenery;
    const Theme& theme;
    TileSet& tiles;
};

/// Builds the map of one layout (docs/levels.md). Pictures and walls come from the same lines, so that what
/// looks solid blocks; a layout that cannot be played through fails.
class Level {
public:
    static MapFile build(const std::string& path, const Lines& layout, const Kit& kit);

private:
    using Command = void (Level::*)(const Line&);
    using Commands = std::map<std::string, Command>;

    struct Gate {
        /// The name of its object in the map.
        std::string object;
        Box box;
        bool open;
    };

    Level(const std::string& path, const Line& header, const Kit& kit);
    void run(const Lines& layout, const Commands& commands);

    // Level.cpp: the ground and what stands on it.
    void fill(const Line& line);
    void finishTerrain();
    void put(const Line& line);
    void place(const Picture& picture, Point centre, const Line& line);
    void stand(const Picture& prop, const Box& foot, const Line& line);
    void addSprite(const Picture& picture, Point corner, bool onFloor);
    void addClutter();
    void addWalls();

    // LevelObjects.cpp: things to use, take, break or keep away from.
    /// A box of that size around each place that the line lists from an argument on. Clutter keeps off them.
    std::vector<Box> claim(const Line& line, size_t firstArgument, Point size);
    /// The area of a gate or door, which must have one of the two sizes that it is drawn in.
    Box doorway(const Line& line, size_t argument, int span);
    const Gate& gateNamed(const std::string& name, const Line& user) const;
    void start(const Line& line);
    void gate(const Line& line);
    void ironDoor(const Line& line);
    void woodenDoor(const Line& line);
    void breakable(const Line& line);
    void toxicBarrel(const Line& line);
    void turret(const Line& line);
    void spikes(const Line& line);
    void laser(const Line& line);
    void addTrap(const Box& box, const std::string& type, int direction);
    void hostage(const Line& line);
    void rescueArea(const Line& line);
    void pickUp(const Line& line);
    void effect(const Line& line);
    void exitArea(const Line& line);
    void gateSwitch(const Line& line);
    void charge(const Line& line);

    // LevelWaves.cpp: enemies.
    void wave(const Line& line);
    /// Adds one round as a wave group, and its enemies to the stop's counts.
    void addRound(const Line& round, const std::string& group, Point fight, const std::vector<Point>& spawns,
                  Route::Stop& stop);
    std::string seal(const std::string& gateName, const Box& trigger, const Line& line);
    std::vector<Point> findSpawns(const Box& area, Point fight, size_t wanted, size_t needed,
                                  const Line& line) const;
    void endlessSpawns(const Line& line);

    // LevelStory.cpp: the camera, hints, missions and awards.
    void scene(const Line& line);
    /// Chains the line's "look" children and gives the name of the first, or "" if it has none.
    std::string addLooks(const Line& line);
    void lockView(const Line& line);
    void hint(const Line& line);
    std::string direction(const Line& line, const std::string& word) const;
    void lesson(const Line& line);
    void missions(const Line& line);
    void award(const Line& line);

    const Kit& m_kit;
    const Line& m_header;
    Dice m_dice;
    Terrain m_terrain;
    TilePainter m_painter;
    Route m_route;
    MapFile m_map;

    std::vector<Point> m_starts;
    std::vector<Box> m_claimed;
    /// What the props' pictures cover.
    std::vector<Box> m_hidden;
    std::vector<Box> m_shotWalls;
    /// Objects that bring their own wall into the game and keep it.
    std::vector<Box> m_fixtures;
    std::multimap<std::string, Gate> m_gates;
    std::vector<Route::Barrier> m_ironDoors;
    /// The barrels that no charge reaches yet.
    std::vector<Point> m_toxicBarrels;
    Box m_exit;
};

}  // namespace bake::levels
