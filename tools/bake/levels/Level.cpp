/*
 * Builds a map by going over the layout several times, once for each table of commands, so that
 * later passes can rely on what earlier ones recorded. Ground comes first, then things, controls,
 * clutter, walls, events and missions. Along the way the passes share the terrain, the route with
 * its obstacles, barriers and stops, the claimed boxes that clutter keeps off, and the map that is
 * returned. The pictures of props and the walls under them are added in one step.
 */
#include "levels/Level.h"

#include <algorithm>
#include <array>

namespace bake::levels {
namespace {

constexpr Point kScreenCells{20, 12};
/// A prop's wall reaches this far beyond its foot.
constexpr int kPropReach = 7;
/// Shots are drawn this far above the ground that they fly over.
constexpr int kShotHeight = 26;
/// Clutter leaves this much room to every other thing, and this many cells of floor in front of itself.
constexpr int kClutterSpacing = 44;
constexpr int kClutterGangway = 4;

Point sizeOf(const Line& header) {
    header.allowOnly({"dark"});
    const Point points = readPlace(header, header.arg(0));
    // A fraction of a cell is dropped: 20.5 cells are 820 points, and 820 / 40 is 20.
    const Point cells{points.x / kCell, points.y / kCell};
    if (cells.x < kScreenCells.x || cells.y < kScreenCells.y) header.fail("a map must fill the screen");
    return cells;
}

/// A foot of that size in a cell, pushed against the wall on one side.
Box footAgainst(Point cell, Point side, Point size) {
    const Point centre = centreOf(toPoints({cell.x, cell.y, 1, 1}));
    // Leaves 2 points between foot and wall. For a foot 20 wide against the west side of cell 0,
    // the centre moves from 20 to 12 and the foot starts at 2.
    return around(centre + Point{side.x * (kCell - size.x - 4) / 2, side.y * (kCell - size.y - 4) / 2},
                  size.x, size.y);
}

}  // namespace

// Checks all keywords before it builds anything, then runs the passes in a fixed order. A new
// command goes into the table of the first pass by which everything it looks up exists.
MapFile Level::build(const std::string& path, const Lines& layout, const Kit& kit) {
    static const Commands kGround = {{"fill", &Level::fill}};
    static const Commands kThings = {{"put", &Level::put},
                                     {"start", &Level::start},
                                     {"gate", &Level::gate},
                                     {"iron-door", &Level::ironDoor},
                                     {"wooden-door", &Level::woodenDoor},
                                     {"breakable", &Level::breakable},
                                     {"toxic", &Level::toxicBarrel},
                                     {"turret", &Level::turret},
                                     {"spikes", &Level::spikes},
                                     {"laser", &Level::laser},
                                     {"hostage", &Level::hostage},
                                     {"rescue", &Level::rescueArea},
                                     {"pickup", &Level::pickUp},
                                     {"effect", &Level::effect},
                                     {"exit", &Level::exitArea}};
    static const Commands kControls = {{"switch", &Level::gateSwitch}, {"charge", &Level::charge}};
    static const Commands kEvents = {{"wave", &Level::wave},   {"endless", &Level::endlessSpawns},
                                     {"scene", &Level::scene}, {"lock-view", &Level::lockView},
                                     {"hint", &Level::hint},   {"lesson", &Level::lesson},
                                     {"award", &Level::award}};
    static const Commands kMissions = {{"missions", &Level::missions}};

    if (layout.empty() || layout.front().keyword != "map")
        throw Error({path, 1}, "a layout starts with its \"map\" line");
    for (const Line& line : layout) {
        const auto knows = [&](const Commands* commands) { return commands->contains(line.keyword); };
        // run() passes over keywords that are not in its table, so a misspelt one would go
        // unnoticed without this check. Only the first line may be "map"; a second one is in no
        // table and fails.
        if (&line != &layout.front() &&
            std::ranges::none_of(std::array{&kGround, &kThings, &kControls, &kEvents, &kMissions}, knows)) {
            line.fail("\"" + line.keyword + "\" means nothing in a layout");
        }
    }
    // scene() and missions() take the first start without asking whether there is one.
    for (const char* keyword : {"start", "missions", "award"}) {
        if (std::ranges::count(layout, keyword, &Line::keyword) == 0)
            layout.front().fail(std::string("the layout has no \"") + keyword + "\" line");
    }

    Level level(path, layout.front(), kit);
    level.run(layout, kGround);
    level.finishTerrain();
    // Switches look up gates by name, and charges look for doors and barrels in their blast, so
    // the controls have to wait until all things are placed, wherever their lines stand in the
    // layout.
    level.run(layout, kThings);
    level.run(layout, kControls);
    if (!level.m_toxicBarrels.empty()) layout.front().fail("a toxic barrel is out of reach of every charge");
    // Clutter comes after the lines that claim room, and before the walls are written, because its
    // props add walls of their own.
    level.addClutter();
    level.addWalls();
    level.run(layout, kEvents);
    for (const Point start : level.m_starts) level.m_route.check(start);
    // Missions count the stops on the route, so they run after the events, which add stops too.
    level.run(layout, kMissions);
    level.m_painter.finish(kit.theme, layout.front(), level.m_dice, level.m_map);
    return std::move(level.m_map);
}

// Members are initialised in the order of their declaration, so m_terrain exists by the time
// m_painter is given it. The dice are seeded with the path: the same path gives the same numbers,
// and another path another sequence. Kit and header are held by reference and must outlive the
// level.
Level::Level(const std::string& path, const Line& header, const Kit& kit)
    : m_kit(kit),
      m_header(header),
      m_dice(path),
      m_terrain(sizeOf(header), kit.theme.material(header.arg(1), header)),
      m_painter(m_terrain, kit.tiles),
      m_route(readPlace(header, header.arg(0))) {
    if (header.flag("dark")) m_map.addGroup("dark");
}

// Lines of one table run in the order of the layout; between tables, the order of the calls in
// build() decides.
void Level::run(const Lines& layout, const Commands& commands) {
    for (const Line& line : layout) {
        if (const auto found = commands.find(line.keyword); found != commands.end())
            (this->*found->second)(line);
    }
}

void Level::fill(const Line& line) {
    const Material& material = m_kit.theme.material(line.arg(0), line);
    for (size_t i = 1; i < line.args.size(); ++i) {
        const Box cells = toCells(readArea(line, line.arg(i)));
        // The union with an area inside the map is the map itself. On a map 20 cells wide, an area
        // from 18 with width 3 makes it 21 wide and fails.
        if (m_terrain.bounds().united(cells) != m_terrain.bounds())
            line.fail(line.arg(i) + " is not inside the map");
        m_terrain.fill(material, cells);
    }
}

// Replaces m_shotWalls as a whole, so it must run before stand() appends the cover of a prop.
void Level::finishTerrain() {
    m_terrain.finish(m_dice, m_header);
    for (const Box& wall : m_terrain.walkerWalls()) m_route.addObstacle(wall);
    for (const Box& water : m_terrain.shallows()) m_map.add("waterarea", water);
    m_shotWalls = m_terrain.shotWalls();
}

// A place gets one picture, an area is filled with rows of them.
void Level::put(const Line& line) {
    line.allowOnly({"every"});
    const Picture& picture = m_kit.scenery.find(line.arg(0), line);
    const Point size = picture.isProp() ? picture.foot : Point{picture.view.width, picture.view.height};
    // Without "every", the pictures stand edge to edge, and rows are at least a cell apart.
    const Point step =
        line.has("every") ? readPlace(line, line.text("every")) : Point{size.x, std::max(size.y, kCell)};
    // A step of 0 would keep the loops below from ending.
    if (step.x <= 0 || step.y <= 0) line.fail("\"every\" is a step to the right and a step down");

    for (size_t i = 1; i < line.args.size(); ++i) {
        if (!isArea(line.arg(i))) {
            place(picture, readPlace(line, line.arg(i)), line);
            continue;
        }
        const Box area = readArea(line, line.arg(i));
        // The first centre is half a picture in from the edge. An area 120 wide with pictures 40
        // wide gets centres at 20, 60 and 100. In an area narrower than the picture the first
        // centre is the middle, so it still gets one.
        const Point first{std::min(size.x, area.width) / 2,
                          std::min(std::max(size.y, kCell), area.height) / 2};
        for (int y = first.y; y < area.height; y += step.y) {
            for (int x = first.x; x < area.width; x += step.x) place(picture, {area.x + x, area.y + y}, line);
        }
    }
}

void Level::place(const Picture& picture, Point centre, const Line& line) {
    if (picture.isProp()) return stand(picture, around(centre, picture.foot.x, picture.foot.y), line);
    // Half a cell is added before rounding down, which snaps the corner to the nearest cell: a
    // corner at 55 goes to cell 1, one at 60 to cell 2.
    const Box box = around(centre + Point{kCell / 2, kCell / 2}, picture.view.width, picture.view.height);
    m_painter.mark(picture, {toCells(box).x, toCells(box).y});
}

// Adds all that belongs to a prop: picture, obstacle, claim, and, if it has them, cover and glow.
// The line serves only to report errors, which is why clutter can pass the header.
void Level::stand(const Picture& prop, const Box& foot, const Line& line) {
    const Point centre = centreOf(foot);
    if (!m_terrain[{centre.x / kCell, centre.y / kCell}].isWalkable())
        line.fail("a " + prop.name + " stands in a wall or a pit");
    // The view is measured from the lower left corner of the foot. With a foot from 200 to 220 and
    // a view.y of -60, the picture starts at 160.
    const Point corner{foot.x + prop.view.x, foot.y + foot.height + prop.view.y};
    addSprite(prop, corner, false);
    m_hidden.push_back({corner.x, corner.y, prop.view.width, prop.view.height});
    m_route.addObstacle(grown(foot, kPropReach));
    m_claimed.push_back(foot);
    // Raised with the shots: one that flies over ground at 200 is drawn at 174, and must be
    // stopped there.
    if (prop.cover)
        m_shotWalls.push_back({foot.x, foot.y - kShotHeight, foot.width, foot.height - kPropReach});
    if (prop.glow.empty()) return;
    const Picture& glow = m_kit.scenery.find(prop.glow, line);
    addSprite(glow, centre + Point{-glow.view.width / 2, -glow.view.height / 2}, true);
}

void Level::addSprite(const Picture& picture, Point corner, bool onFloor) {
    m_map.addNumbered("buildlayer1", "build", {corner.x, corner.y, picture.view.width, picture.view.height},
                      {{"filename", picture.frameName()}, {"buh", onFloor ? "1" : "0"}});
}

// Tries one prop in each cell beside a wall. The outermost ring of cells is left out, so the
// neighbours looked at are on the map. In a corner the first match in kSides wins, north before
// west.
void Level::addClutter() {
    for (const Point cell : cellsOf(grown(m_terrain.bounds(), -1))) {
        const auto* wall =
            std::ranges::find_if(kSides, [&](Point side) { return m_terrain[cell + side].isWall(); });
        if (wall == std::end(kSides)) continue;
        // Drawn before the room is checked, so moving a thing in the layout does not change the
        // draws for the cells after it. A prop that does not fit is dropped, and no other is
        // tried.
        const Picture* prop = m_dice.draw(m_terrain[cell].material->clutter);
        if (!prop) continue;

        const Box foot = footAgainst(cell, *wall, prop->foot);
        // The foot moved four cells away from the wall; its union with the foot is the strip that
        // must be floor. With the wall to the north, that is 160 points down.
        const Box across{foot.x - wall->x * kClutterGangway * kCell,
                         foot.y - wall->y * kClutterGangway * kCell, foot.width, foot.height};
        const bool fits = std::ranges::all_of(cellsOf(toCells(foot.united(across))),
                                              [&](Point at) { return m_terrain[at].isWalkable(); });
        // stand() claims the foot of each prop, so clutter keeps its distance from earlier clutter
        // as well.
        const bool crowds = std::ranges::any_of(
            m_claimed, [&](const Box& other) { return overlap(grown(foot, kClutterSpacing), other); });
        if (fits && !crowds) stand(*prop, foot, m_header);
    }
}

// Writes the obstacles known so far as walls, so one that is added to the route later blocks there
// but has no wall in the map.
void Level::addWalls() {
    m_map.addGroup("collide_people");
    m_map.addGroup("collide_bullet");
    for (const Box& wall : m_route.obstacles()) m_map.addNamed("collide_people", "", wall);
    for (const Box& wall : m_shotWalls) m_map.addNamed("collide_bullet", "", wall);
    // Added only after the obstacles are written: fixtures have to block the route, but would get
    // a second wall in the map from the loop above.
    for (const Box& fixture : m_fixtures) m_route.addObstacle(fixture);
}

}  // namespace bake::levels
