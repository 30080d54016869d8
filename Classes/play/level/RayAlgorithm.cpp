/*
 * Steers a mover by plain geometry. findPath stores the request (start, target, heading and step)
 * and gives back the target without testing any wall. getNextPoint works from that stored state:
 * it fetches the walls between the start and the point and hands them to getNextPointByRect, one
 * by one, until one has an edge in the way.
 */
#include "level/RayAlgorithm.h"

#include <cmath>

#include "level/QTMXTiledMap.h"

namespace {

struct Corner {
    eng::Vec2 at;
    eng::Vec2 outward;
    float& distance;
};

struct Edge {
    Corner first;
    Corner second;
    bool& crossed;
};

// End points count; parallel segments never meet.
bool segmentsMeet(eng::Vec2 a, eng::Vec2 b, eng::Vec2 c, eng::Vec2 d) {
    // The cross products give how far along each segment the lines meet, from 0 to 1. For (0,
    // 0)-(10, 0) and (5, -5)-(5, 5) turn is 100 and both fractions are 50 / 100 = 0.5, so they
    // meet.
    const float turn = (b - a).cross(d - c);
    if (turn == 0) return false;
    const float alongFirst = (c - a).cross(d - c) / turn;
    const float alongSecond = (c - a).cross(b - a) / turn;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

}  // namespace

RayAlgorithm::RayAlgorithm(QTMXTiledMap* map) : m_pMap(map) {}

RayAlgorithm::~RayAlgorithm() = default;

QTMXTiledMap* RayAlgorithm::getm_pMap() const {
    return m_pMap.get();
}

void RayAlgorithm::setm_pMap(QTMXTiledMap* map) {
    m_pMap = map;
}

int RayAlgorithm::findPath(eng::Vec2 start, eng::Vec2 end, eng::Vec2& next, int /*kind*/, int step) {
    m_nStep = step;
    m_pCurPos = m_pTempPos = start;
    m_pAnimPos = end;
    m_fAngle = (end - start).angle();
    m_fCos = std::cos(m_fAngle);
    m_fSin = std::sin(m_fAngle);
    next = end;
    return 0;
}

bool RayAlgorithm::getNextPoint(eng::Vec2 point, eng::Vec2& next, int kind) {
    // An unknown kind finds no detour and leaves next as it was.
    if (kind != kWalker && kind != kShot) return false;
    const auto walls = kind == kWalker ? m_pMap->getFromPointToPointCollides_People(m_pCurPos, point)
                                       : m_pMap->getFromPointToPointCollides_Bullet(m_pCurPos, point);
    for (const eng::Rect& wall : walls) {
        m_rCurRect = wall;
        if (getNextPointByRect(point, m_rCurRect, next)) return true;
    }
    return false;
}

// The first edge crossed decides. Of its corners the one nearer the target wins, the second on a tie.
bool RayAlgorithm::getNextPointByRect(eng::Vec2 point, const eng::Rect& rect, eng::Vec2& next) {
    m_pLeftTop = {rect.x, rect.top()};
    m_pLeftBottom = {rect.x, rect.y};
    m_pRightTop = {rect.right(), rect.top()};
    m_pRightBottom = {rect.right(), rect.y};

    const Corner leftTop{m_pLeftTop, {-1, 1}, m_fDistLeftTop};
    const Corner leftBottom{m_pLeftBottom, {-1, -1}, m_fDistLeftBottom};
    const Corner rightTop{m_pRightTop, {1, 1}, m_fDistRightTop};
    const Corner rightBottom{m_pRightBottom, {1, -1}, m_fDistRightBottom};
    const Edge edges[] = {{leftTop, rightTop, m_bCrossTop},
                          {leftBottom, rightBottom, m_bCrossBottom},
                          {leftTop, leftBottom, m_bCrossLeft},
                          {rightTop, rightBottom, m_bCrossRight}};

    // The bindings are const, but distance and crossed are references, so the writes below land in
    // the members.
    for (const auto& [first, second, crossed] : edges) {
        crossed = segmentsMeet(m_pCurPos, point, first.at, second.at);
        if (!crossed) continue;
        first.distance = m_pAnimPos.distanceTo(first.at);
        second.distance = m_pAnimPos.distanceTo(second.at);
        const Corner& nearer = first.distance < second.distance ? first : second;
        // Pushes the corner diagonally away from the wall: with step 20 the right top corner (150,
        // 150) gives (170, 170).
        next = nearer.at + nearer.outward * static_cast<float>(m_nStep);
        return true;
    }
    return false;
}
