// Placement, aiming and node trees.
#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Random.h"
#include "extension/utils/GameResetStep.h"
#include "extension/utils/Tools.h"
#include "scene/TileMap.h"

using eng::Vec2;

namespace {

constexpr float kOneDegree = 0.017453292f;
// In createRandomPointFromEndPos, a target closer than this is replaced by a point this far away
// in the same direction.
constexpr float kShortestLineOfFire = 400;
constexpr int kVolleySizes[] = {3, 4, 5, 7, 11, 17};

// Sets the state that pointsAcross reads, so it has to run first. Angles grow anticlockwise, which
// makes the left side the one with the quarter turn added.
void noteSidesOf(float radians) {
    Tools::m_fRadians1 = radians + eng::kPi / 2;
    Tools::m_fRadians2 = radians - eng::kPi / 2;
}

// `count` whole numbers in rising order around 0, which itself is left out of an even count.
std::vector<int> stepsAroundZero(int count) {
    std::vector<int> steps;
    // A count of 5 gives -2, -1, 0, 1, 2 and a count of 4 gives -2, -1, 1, 2, so an even row has a
    // double gap in its middle.
    for (int step = -(count / 2); step <= count / 2; ++step) {
        if (step != 0 || count % 2 == 1) steps.push_back(step);
    }
    return steps;
}

// Points on the line across the direction last noted, from its left to its right.
std::vector<Vec2> pointsAcross(Vec2 middle, int count, int spacing) {
    const Vec2 right = Vec2::fromAngle(Tools::m_fRadians2);
    std::vector<Vec2> points;
    // Negative steps fall on the left because the vector points right. Three points with a spacing
    // of 10 lie at -10, 0 and 10 from the middle.
    for (const int step : stepsAroundZero(count)) points.push_back(middle + right * (step * spacing));
    return points;
}

bool isSmallFan(int count) {
    return count >= 3 && count <= 5;
}

// The three directions are static and outlast a single game, so they are handed to the reset step.
const GameResetStep restart =
    GameResetStep::restoring(Tools::m_fRadians, Tools::m_fRadians1, Tools::m_fRadians2);

}  // namespace

Vec2 Tools::TiledMapPos_to_FixPos(int column, int row, const eng::TileMap* map) {
    const eng::Size tile = map->tileSize();
    // Rows count downward while y grows upward, hence the subtraction. With tiles of 32 by 32 on a
    // map 320 high, column 0, row 0 gives (16, 304).
    return {(column + 0.5f) * tile.width, map->size().height - (row + 0.5f) * tile.height};
}

eng::Rect Tools::getRectFromQelAnim(const eng::Rect& box, const eng::Node* node, float scaleX, float scaleY) {
    // Mirroring turns the far edge into the near one. A box from x 10 to 30 at scale -1 spans -30
    // to -10, so its corner comes from right().
    const Vec2 corner((scaleX < 0 ? box.right() : box.x) * scaleX, (scaleY < 0 ? box.top() : box.y) * scaleY);
    return {node->position() + corner,
            eng::Size(box.width * std::abs(scaleX), box.height * std::abs(scaleY))};
}

// Pausing and resuming call nothing back, so the child lists cannot change under these two walks.
void Tools::pauseAllChildren(eng::Node* node) {
    node->pause();
    for (const auto& child : node->children()) pauseAllChildren(child);
}

void Tools::resumeAllChildren(eng::Node* node) {
    node->resume();
    for (const auto& child : node->children()) resumeAllChildren(child);
}

Vec2 Tools::createARandomPointInCircle(Vec2 centre, float range, int minimum) {
    // range is the width of the ring added beyond minimum, not the outer radius.
    const int distance = minimum + eng::random::below(static_cast<int>(range));
    // The direction stays in m_fRadians, where it can be read after the call until another helper
    // overwrites it.
    m_fRadians = eng::toRadians(eng::random::below(360));
    return centre + Vec2::fromAngle(m_fRadians) * distance;
}

Vec2 Tools::createARandomPointInRect(const eng::Rect& rect) {
    const float x = std::trunc(rect.x + eng::random::below(static_cast<int>(rect.width)));
    const float y = std::trunc(rect.y + eng::random::below(static_cast<int>(rect.height)));
    return {x, y};
}

std::vector<Vec2> Tools::createOrderPointFromStartPos(Vec2 start, float radians, int count, int spacing) {
    ENG_REQUIRE(std::ranges::count(kVolleySizes, count) > 0, "array.size() > 0");
    // This notes the sides but leaves m_fRadians as it was.
    noteSidesOf(radians);
    return pointsAcross(start, count, spacing);
}

std::vector<Vec2> Tools::createRandomPointFromEndPos(Vec2 start, Vec2 end, int count, int spacing) {
    m_fRadians = (end - start).angle();
    noteSidesOf(m_fRadians);
    // Other counts give no points, yet the three shared directions have already been updated.
    if (!isSmallFan(count)) return {};
    const bool isNear = start.distanceTo(end) < kShortestLineOfFire;
    // With the target 100 away, the row is centred 400 from the start on the same line; a target
    // at 400 or more is the centre itself.
    auto points = pointsAcross(isNear ? start + Vec2::fromAngle(m_fRadians) * kShortestLineOfFire : end,
                               count, spacing);
    // Reversing the left half turns the steps -2, -1, 0, 1, 2 into -1, -2, 0, 1, 2.
    std::reverse(points.begin(), points.begin() + count / 2);  // here both sides run outward
    return points;
}

std::vector<float> Tools::createRandomPointFromRadians(float radians, int count) {
    // An unsupported count gives that many zeros, not copies of radians, and a negative one gives
    // an empty list.
    if (!isSmallFan(count)) return std::vector<float>(std::max(count, 0));
    std::vector<float> angles;
    for (const int step : stepsAroundZero(count)) angles.push_back(radians + step * kOneDegree);
    return angles;
}

float Tools::getRandomDEGREEN1_2() {
    // The first decimal digit of the draw decides: 0 or 1 gives one degree, 4 or 5 gives two, the
    // others none.
    const int fifth = static_cast<int>(eng::random::fraction() * 10) / 2;
    if (fifth == 0) return kOneDegree;
    return fifth == 2 ? 2 * kOneDegree : 0;
}

float Tools::getNextTendDegreesCurToWill_180(float current, float wanted, float step) {
    // Works in degrees. One turn is added at most, so angles are expected to be no lower than
    // -360.
    if (current < 0) current += 360;
    if (wanted < 0) wanted += 360;
    // The short way round; exactly opposite angles turn anticlockwise.
    float gap = wanted - current;
    // From 350 to 10 the gap of -340 becomes 20, so a step of 5 leads to 355 rather than back
    // through 180.
    if (gap > 180) gap -= 360;
    if (gap <= -180) gap += 360;
    // Limiting the step to the gap keeps the turn from overshooting the wanted angle.
    const float turned = current + std::copysign(std::min(step, std::abs(gap)), gap);
    // Just the upper end is wrapped: turning from 2 toward 350 by 5 returns -3, which the next
    // call reads as 357.
    return turned >= 360 ? turned - 360 : turned;
}

bool Tools::createTwoBezierPoint_dropGoods(Vec2 start, Vec2 end, Vec2& control1, Vec2& control2) {
    const float quarter = (end.x - start.x) / 4;
    const float height = start.y + 3 * std::abs(start.y - end.y);
    // The control points lean toward the higher end. From (0, 0) to (100, -20) they are (25, 60)
    // and (50, 60); for a rising path they sit at the second and third quarters. Equal heights put
    // both at that height, which makes the path flat.
    const int firstQuarter = start.y < end.y ? 2 : 1;
    control1 = {start.x + firstQuarter * quarter, height};
    control2 = {start.x + (firstQuarter + 1) * quarter, height};
    return true;
}

void Tools::runBezier(eng::Node* node, float seconds, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    // The action is given no start point, so the node has to be placed before it runs.
    node->setPosition(start);
    node->runAction(eng::act::bezierTo(seconds, control1, control2, end));
}
