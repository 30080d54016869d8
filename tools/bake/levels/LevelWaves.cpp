#include <algorithm>

#include "core/Text.h"
#include "levels/Level.h"

namespace bake::levels {
namespace {

/// Enemies rise neither on top of the fight nor so far from it that they lose their way.
constexpr double kNearestSpawn = 4.5 * kCell;
constexpr double kFarthestSpawn = 14 * kCell;
constexpr size_t kSpawnsOfAWave = 7;
constexpr size_t kFewestSpawnsOfAWave = 3;
/// The endless mode draws from this many points.
constexpr size_t kEndlessSpawns = 20;
/// A gate shuts this many points before its wave starts: a hero who grazed the trigger and turned back would
/// otherwise be shut out when the wave ends.
constexpr int kSealLead = 18;
/// Seconds from one enemy of a round to the next, unless the round says otherwise.
constexpr double kUsualPace = 0.7;

/// One word of a round: "name", "name*count" or "name@x,y".
struct Item {
    std::string name;
    int count = 1;
    std::optional<Point> place = {};
};

Item readItem(const Line& round, const std::string& word) {
    const size_t mark = word.find_first_of("*@");
    Item item{word.substr(0, mark)};
    if (mark == std::string::npos) return item;
    if (word[mark] == '@') {
        item.place = readPlace(round, word.substr(mark + 1));
    } else {
        item.count = static_cast<int>(round.toNumber(word.substr(mark + 1)));
    }
    if (item.count < 1) round.fail("\"" + word + "\" brings nothing");
    return item;
}

/// One of each kind in turn, so that a round's enemies come mixed.
std::vector<Item> dealOut(const Line& round) {
    std::vector<Item> items, dealt;
    for (const std::string& word : round.args) items.push_back(readItem(round, word));
    while (!items.empty()) {
        dealt.insert(dealt.end(), items.begin(), items.end());
        for (Item& item : items) --item.count;
        std::erase_if(items, [](const Item& item) { return item.count == 0; });
    }
    return dealt;
}

}  // namespace

void Level::wave(const Line& line) {
    line.allowOnly({"from", "at", "opens", "seals", "then"});
    Route::Stop stop{&line, readArea(line, line.arg(0))};
    const Point fight = line.has("at") ? readPlace(line, line.text("at")) : centreOf(stop.area);
    const std::vector<Point> spawns =
        findSpawns(readArea(line, line.text("from")), fight, kSpawnsOfAWave, kFewestSpawnsOfAWave, line);

    const std::string stem = "wave" + m_map.nextNumber("event_enemy") + "_";
    int rounds = 0;
    for (const Line& child : line.children) {
        if (child.keyword == "round") addRound(child, stem + std::to_string(++rounds), fight, spawns, stop);
    }
    if (rounds == 0) line.fail("a wave needs a round");

    const std::string gateName = line.text("seals", line.text("opens"));
    if (!gateName.empty()) stop.opens = {gateName};
    const std::string gate = gateName.empty() ? "" : gateNamed(gateName, line).object;
    const std::string walls = line.has("seals") ? seal(gateName, stop.area, line) : "";
    std::string arrow;
    if (line.has("then")) {
        const Item pointer = readItem(line, line.text("then"));
        if (!pointer.place) line.fail("\"then\" is a direction and a place, such as right@12,5");
        arrow = m_map.add("direction", around(*pointer.place, 2, 2),
                          {{"direction", direction(line, pointer.name)}});
    }
    m_map.add("event_enemy", stop.area,
              {{"entryname", stem},
               {"bindcolide", walls},
               {"bindgate", gate},
               {"bindcamera", addLooks(line)},
               {"binddirection", arrow}});
    stop.goal = stop.bosses > 0 ? Goal::Boss : Goal::None;
    m_route.addStop(stop);
}

void Level::addRound(const Line& round, const std::string& group, Point fight,
                     const std::vector<Point>& spawns, Route::Stop& stop) {
    round.allowOnly({"pace", "gift", "say"});
    const auto addEntry = [&](const std::string& name, Point place, double time) {
        m_map.addNumbered(
            group, "entry_time", {place.x, place.y, 0, 0},
            {{"monster", name}, {"num", "1"}, {"time", numberText(time)}, {"delay", "0"}, {"hold", "0"}});
    };
    if (round.args.empty()) round.fail("a round needs an enemy");
    if (round.has("say")) addEntry("showdialog_" + round.text("say"), fight, 0);
    if (round.has("gift")) {
        const Item gift = readItem(round, round.text("gift"));
        const Box landing = around(fight, kCell / 2, kCell / 2);
        addEntry(m_map.addNumbered("drop_point", "drop_", landing, {{gift.name, std::to_string(gift.count)}}),
                 fight, 0);
    }
    double time = 0;
    size_t turn = m_dice.below(spawns.size());
    for (const Item& item : dealOut(round)) {
        if (item.place && !m_route.isLineOpen(*item.place, fight))
            round.fail(item.name + " has no open line to the fight");
        addEntry(item.name, item.place ? *item.place : spawns[turn++ % spawns.size()], time);
        time += round.number("pace", kUsualPace);
        ++stop.enemies;
        stop.bosses += item.name.starts_with("boss_");
    }
}

/// Shuts the open gate behind the hero until the wave is beaten, and gives the name of its group of walls.
std::string Level::seal(const std::string& gateName, const Box& trigger, const Line& line) {
    // A switch works only the first gate of a name; the end of a wave works them all.
    const Gate& entrance = gateNamed(gateName, line);
    if (!entrance.open) line.fail("the first gate named \"" + gateName + "\" must start open");
    const Box threshold = grown(trigger, kSealLead);
    if (overlap(grown(entrance.box, kCell / 2), threshold))
        line.fail("the gate \"" + gateName + "\" would shut on the hero");
    const std::string walls = "seal" + m_map.nextNumber("lockkey") + "_";
    m_map.add(walls, entrance.box);
    m_map.add("lockkey", threshold, {{"colidename", walls}});
    m_map.add("gateswitch", threshold, {{"gatename", entrance.object}, {"need", "0"}});
    return walls;
}

/// Enemies do not find paths, so they rise where they can walk straight to the fight, and as far apart as can
/// be.
std::vector<Point> Level::findSpawns(const Box& area, Point fight, size_t wanted, size_t needed,
                                     const Line& line) const {
    if (!m_route.isFree(around(fight, kCell / 2, kCell / 2)))
        line.fail("the middle of the fight is not on open ground");
    std::vector<Point> candidates;
    for (const Point cell : cellsOf(toCells(area))) {
        const Box box = toPoints({cell.x, cell.y, 1, 1});
        const double away = distance(centreOf(box), fight);
        const bool taken =
            std::ranges::any_of(m_claimed, [&](const Box& other) { return overlap(box, other); }) ||
            std::ranges::any_of(m_hidden, [&](const Box& cover) { return holds(cover, centreOf(box)); });
        if (away >= kNearestSpawn && away <= kFarthestSpawn && !taken && m_route.isFree(box) &&
            m_route.isLineOpen(centreOf(box), fight)) {
            candidates.push_back(centreOf(box));
        }
    }
    if (candidates.size() < needed) line.fail("too few places have an open line to the fight");

    std::vector<Point> spawns;
    const auto loneliness = [&](Point candidate) {
        double nearest = distance(candidate, fight);
        for (const Point spawn : spawns) nearest = std::min(nearest, distance(candidate, spawn));
        return nearest;
    };
    while (spawns.size() < std::min(wanted, candidates.size()))
        spawns.push_back(std::ranges::max(candidates, {}, loneliness));
    return spawns;
}

void Level::endlessSpawns(const Line& line) {
    for (const Point spawn :
         findSpawns(readArea(line, line.arg(0)), m_starts.front(), kEndlessSpawns, kEndlessSpawns, line)) {
        m_map.add("endless", {spawn.x, spawn.y, 0, 0});
    }
}

}  // namespace bake::levels
