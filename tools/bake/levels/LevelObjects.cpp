/*
 * Places the things that a layout names, each as an object in the map and mostly also as something
 * the route knows: a barrier that closes the way, an obstacle, or a stop to be reached. Stops may
 * carry a goal, which missions count later, and the names of barriers that they open. Doors and
 * barrels are remembered in members, because switches and charges look them up in a later pass.
 */
#include <algorithm>

#include "core/Text.h"
#include "levels/Level.h"

namespace bake::levels {
namespace {

// The sizes that the objects are drawn in, in points.
constexpr Point kOneCell{kCell, kCell};
constexpr Point kPad{2 * kCell, 2 * kCell};
constexpr Point kLandingArea{3 * kCell, 3 * kCell};
constexpr Point kToxicBarrel{48, 72};
constexpr int kGateSpan = 4 * kCell;
constexpr int kWoodenDoorSpan = 3 * kCell;

/// A little less than a charge's blast, to be sure of what it hits.
constexpr int kBlastSide = 330;
/// How near the hero comes before a trap wakes.
constexpr int kTrapAlert = 6 * kCell;
/// The shortest range of a gun, less a margin.
constexpr int kGunReach = 120;

const std::map<std::string, int> kLaserDirections = {{"up", 1}, {"down", 2}, {"left", 3}, {"right", 4}};

// A box without a size, for objects of which only the place matters.
Box pointAt(Point place) {
    return {place.x, place.y, 0, 0};
}

}  // namespace

// Returns at least one box or fails, so callers may take the front.
std::vector<Box> Level::claim(const Line& line, size_t firstArgument, Point size) {
    line.allowOnly({});
    std::vector<Box> boxes;
    // Runs at least once, so a line that lists no place still asks for its first one.
    for (size_t i = firstArgument; i == firstArgument || i < line.args.size(); ++i) {
        const Point centre = readPlace(line, line.arg(i));
        // Tests 2 by 2 points at the centre, not the whole object, which may therefore reach over
        // the edge of an obstacle.
        if (!m_route.isFree(around(centre, 2, 2))) line.fail(line.arg(i) + " is not on open ground");
        boxes.push_back(around(centre, size.x, size.y));
        m_claimed.push_back(boxes.back());
    }
    return boxes;
}

Box Level::doorway(const Line& line, size_t argument, int span) {
    const Box box = readArea(line, line.arg(argument));
    const Point size{box.width, box.height};
    // With a span of 4 cells, 160 by 80 and 40 by 160 points pass. The size is compared in points,
    // so a fraction of a cell too much fails.
    if (size != Point{span, 2 * kCell} && size != Point{kCell, span}) {
        line.fail(format("this kind of door is %d by 2 cells, or 1 by %d", span / kCell, span / kCell));
    }
    // The extra cell adds to the spacing of clutter, which so stays 40 + 44 = 84 points away from
    // a door.
    m_claimed.push_back(grown(box, kCell));
    return box;
}

const Level::Gate& Level::gateNamed(const std::string& name, const Line& user) const {
    if (!m_gates.contains(name)) user.fail("there is no gate \"" + name + "\"");
    // Gates may share a name; the one added first answers for them.
    return m_gates.lower_bound(name)->second;
}

void Level::start(const Line& line) {
    for (const Box& box : claim(line, 0, kPad)) {
        m_starts.push_back(centreOf(box));
        m_map.addNumbered("hero", "out", pointAt(centreOf(box)));
    }
}

void Level::gate(const Line& line) {
    line.allowOnly({"open"});
    const std::string& name = line.arg(0);
    const Box box = doorway(line, 1, kGateSpan);
    const bool open = line.flag("open");
    m_gates.emplace(name, Gate{m_map.add("colidegate", box, {{"gatename", name}, {"open", open ? "1" : "0"}}),
                               box, open});
    // An open gate is no barrier. A closed one goes by its name in the layout, since that is what
    // the stop of its switch lists as opened.
    if (!open) m_route.addBarrier({name, box});
}

// Has no name in the layout, so the name of its map object identifies the barrier. charge() lists
// it among what a blast opens.
void Level::ironDoor(const Line& line) {
    const Box box = doorway(line, 0, kGateSpan);
    m_ironDoors.push_back({m_map.add("tiedoor", box), box});
    m_route.addBarrier(m_ironDoors.back());
}

void Level::woodenDoor(const Line& line) {
    const Box box = doorway(line, 0, kWoodenDoorSpan);
    const char* kind = box.width > box.height ? "door_canbroken" : "door_ce";
    const std::string name = m_map.add("collect", box, {{"objectname", kind}, {"bindcolide", "1"}});
    m_route.addBarrier({name, box});
    // The hero breaks this door himself, so its stop opens its own barrier. The stop reaches half
    // a cell beyond the door and can be touched from outside.
    m_route.addStop({&line, grown(box, kCell / 2), Goal::None, {name}});
}

void Level::breakable(const Line& line) {
    for (const Box& box : claim(line, 1, kOneCell)) {
        m_map.add("collect", box, {{"objectname", line.arg(0)}, {"bindcolide", "1"}});
    }
}

void Level::toxicBarrel(const Line& line) {
    for (const Box& box : claim(line, 0, kToxicBarrel)) {
        m_map.add("biochemistry", box);
        // Only the lower half blocks: for a barrel 72 high, the 36 points at its foot.
        m_fixtures.push_back({box.x, box.y + box.height / 2, box.width, box.height / 2});
        m_toxicBarrels.push_back(centreOf(box));
    }
}

void Level::turret(const Line& line) {
    for (const Box& box : claim(line, 1, kPad)) {
        const Point centre = centreOf(box);
        m_map.addNumbered("paota_point", "pt_", pointAt(centre), {{"plist", line.arg(0)}});
        place(m_kit.scenery.find("turret-base", line), centre, line);
        // 60 by 40 points block, while the stop below is 240 by 240: the hero has to come within
        // range, not up to the turret.
        m_route.addObstacle(around(centre, kCell + kCell / 2, kCell));
        m_route.addStop({&line, around(centre, 2 * kGunReach, 2 * kGunReach), Goal::Turret});
    }
}

void Level::spikes(const Line& line) {
    for (const Box& box : claim(line, 0, kPad)) addTrap(box, "dici", 0);
}

void Level::laser(const Line& line) {
    // direction() fails for words other than the four keys, so at() finds its entry.
    const int facing = kLaserDirections.at(direction(line, line.arg(0)));
    for (const Box& box : claim(line, 1, kOneCell)) addTrap(box, "laser", facing);
}

// Adds two objects that are tied by the trap's name: the trap, and the larger area that wakes it.
// For spikes of 80 by 80 the area is 560 by 560.
void Level::addTrap(const Box& box, const std::string& type, int direction) {
    // Traps are found by a part of their name; the last letter keeps trap 1 apart from trap 10.
    const std::string name = type + m_map.nextNumber("traps") + "x";
    m_map.addNumbered("traps", "trap", box,
                      {{"objecttype", type}, {"objectname", name}, {"direction", std::to_string(direction)}});
    m_map.add("trapkey", grown(box, kTrapAlert), {{"trapname", name}});
}

// The area extends up and to the right of the place given. For 400,400 it covers 400 to 520 across
// and 280 to 400 down.
void Level::hostage(const Line& line) {
    for (const Box& box : claim(line, 0, kPad)) {
        // A hostage stands at the south-west corner of the area in which the hero picks her up.
        const Box area{centreOf(box).x, centreOf(box).y - kLandingArea.y, kLandingArea.x, kLandingArea.y};
        m_map.add("npcget", area, {{"npcname", "hostage" + m_map.nextNumber("npcget")}});
        m_route.addStop({&line, area, Goal::Hostage});
    }
}

void Level::rescueArea(const Line& line) {
    for (const Box& box : claim(line, 0, kLandingArea)) {
        m_map.add("npcsave", box);
        m_route.addStop({&line, box});
    }
}

void Level::pickUp(const Line& line) {
    for (const Box& box : claim(line, 1, kOneCell)) {
        m_map.addNumbered("drops", "drop", box, {{"dropname", line.arg(0)}});
        // Only the drop called "collect" counts for a mission; others are merely stops.
        m_route.addStop({&line, box, line.arg(0) == "collect" ? Goal::Sample : Goal::None});
    }
}

// Claims nothing and does not ask for open ground, so an effect may also sit on a wall or under
// clutter.
void Level::effect(const Line& line) {
    for (size_t i = 1; i < line.args.size(); ++i) {
        m_map.add("sceneanimation", pointAt(readPlace(line, line.arg(i))), {{"type", line.arg(0)}});
    }
}

void Level::exitArea(const Line& line) {
    // Kept for the "escape" mission, whose task is given this area.
    m_exit = claim(line, 0, kLandingArea).front();
    place(m_kit.scenery.find("exit-pad", line), centreOf(m_exit), line);
    m_route.addStop({&line, m_exit, Goal::Exit});
}

void Level::gateSwitch(const Line& line) {
    const Box box = claim(line, 1, kPad).front();
    m_map.add("gateswitch", box, {{"gatename", gateNamed(line.arg(0), line).object}, {"need", "1"}});
    place(m_kit.scenery.find("switch-pad", line), centreOf(box), line);
    // Opens the barriers by the layout's name for the gate, while the map object above refers to
    // the gate's object.
    m_route.addStop({&line, box, Goal::None, {line.arg(0)}});
}

// Needs the complete lists of iron doors and toxic barrels, hence its place in the pass after
// them.
void Level::charge(const Line& line) {
    for (const Box& box : claim(line, 0, kPad)) {
        m_map.add("boomarea", box, {{"myname", "charge" + m_map.nextNumber("boomarea")}});
        // A square, so a door or barrel is hit if its centre is within about 165 points both
        // across and down.
        const Box blast = around(centreOf(box), kBlastSide, kBlastSide);
        Route::Stop stop{&line, box};
        for (const Route::Barrier& door : m_ironDoors) {
            if (holds(blast, centreOf(door.box))) stop.opens.push_back(door.name);
        }
        // A barrel is struck off by the first charge that reaches it and is not counted twice.
        // What is left after all charges makes build() fail. Iron doors stay listed, so two
        // charges may open the same one.
        const size_t barrels =
            std::erase_if(m_toxicBarrels, [&](Point barrel) { return holds(blast, barrel); });
        if (barrels == 0 && stop.opens.empty()) line.fail("the blast hits no barrel and no iron door");
        m_route.addStop(stop);
        // One stop for each barrel, placed at the charge, where the hero has to go. A charge that
        // hits two barrels and a door adds three stops: one that opens the door and two that
        // count.
        for (size_t i = 0; i < barrels; ++i) m_route.addStop({&line, box, Goal::Barrel});
    }
}

}  // namespace bake::levels
