/*
 * Holds the level's walls, separately for walkers and for shots, and answers what runs into them.
 * Each kind has a plain list and a cell index. The file's fixed walls are in both, while walls
 * raised through addThisRect, such as gates, are in the index alone. Tile and line queries
 * therefore see closed gates, rect queries see just the lists, and point queries let the caller
 * choose.
 */
#include <algorithm>

#include "extension/utils/Tools.h"
#include "level/LevelFile.h"
#include "level/QTMXTiledMap.h"
#include "scene/TileMap.h"

namespace {

using Walls = std::vector<eng::Rect>;

bool anyContains(const Walls& walls, eng::Vec2 point) {
    return std::ranges::any_of(walls, [&](const eng::Rect& wall) { return wall.contains(point); });
}

bool anyIntersects(const Walls& walls, const eng::Rect& rect) {
    return std::ranges::any_of(walls, [&](const eng::Rect& wall) { return wall.intersects(rect); });
}

// Shots fly at hip height, so those fired along the foot of a gate across the screen pass in front of its
// face. Otherwise a hero who stands against it could hit nothing.
eng::Rect shotWallOf(const eng::Rect& wall) {
    constexpr float kFaceHeight = 40;
    // A wall no wider than it is high, or under 80 points high, stops shots with its full rect.
    if (wall.width <= wall.height || wall.height < 2 * kFaceHeight) return wall;
    // The cut is at the foot and the top edge stays: y 100 with height 120 becomes y 140 with
    // height 80, the top still at 220.
    return {wall.x, wall.y + kFaceHeight, wall.width, wall.height - kFaceHeight};
}

}  // namespace

void QTMXTiledMap::addCollides() {
    setCollidesPeople(rectsOf(file().all("collide_people")));
    setCollidesBullet(rectsOf(file().all("collide_bullet")));
}

void QTMXTiledMap::addCollidesToCell() {
    // Fresh indexes drop whatever addThisRect filed before, so gates have to be raised after this
    // call, and the lists filled before it.
    m_mCollidesPeopleCell = m_mCollidesBulletCell = CollidesCellIndex(getMapSize(), m_pTileMap->tileSize());
    for (const eng::Rect& wall : m_vCollidesPeople) m_mCollidesPeopleCell.add(wall);
    for (const eng::Rect& wall : m_vCollidesBullet) m_mCollidesBulletCell.add(wall);
}

void QTMXTiledMap::addThisRect(const eng::Rect& rect, bool withShots) {
    m_mCollidesPeopleCell.add(rect);
    if (withShots) m_mCollidesBulletCell.add(shotWallOf(rect));
}

void QTMXTiledMap::eraseThisRect(const eng::Rect& rect, bool withShots) {
    m_mCollidesPeopleCell.erase(rect);
    // Trimmed just as in addThisRect, so that the rect to erase equals the one filed.
    if (withShots) m_mCollidesBulletCell.erase(shotWallOf(rect));
}

void QTMXTiledMap::LockArea(const std::string& groupName) {
    for (const eng::Rect& wall : rectsOf(file().all(groupName))) {
        m_vCollidesPeople.push_back(wall);
        m_mCollidesPeopleCell.add(wall);
    }
}

void QTMXTiledMap::eraseEntryBindArea(const std::string& groupName) {
    for (const eng::Rect& wall : rectsOf(file().numbered(groupName))) {
        // Takes out one equal wall for each rect. A wall that is not in the list is skipped before
        // the index is touched, which keeps the two in step.
        const auto raised = std::ranges::find(m_vCollidesPeople, wall);
        if (raised == m_vCollidesPeople.end()) continue;
        m_vCollidesPeople.erase(raised);
        m_mCollidesPeopleCell.erase(wall);
    }
}

bool QTMXTiledMap::isPointInCollides_People(eng::Vec2 point, bool useCells) const {
    return useCells ? m_mCollidesPeopleCell.contains(point) : anyContains(m_vCollidesPeople, point);
}

bool QTMXTiledMap::isPointInCollides_Bullet(eng::Vec2 point, bool useCells) const {
    return useCells ? m_mCollidesBulletCell.contains(point) : anyContains(m_vCollidesBullet, point);
}

bool QTMXTiledMap::isTileInCollides_People(int column, int row) const {
    // One map point stands for the whole tile.
    return isPointInCollides_People(Tools::TiledMapPos_to_FixPos(column, row, m_pTileMap), true);
}

bool QTMXTiledMap::isTileInCollides_Bullet(int column, int row) const {
    return isPointInCollides_Bullet(Tools::TiledMapPos_to_FixPos(column, row, m_pTileMap), true);
}

bool QTMXTiledMap::isRectInCollides_People(const eng::Rect& rect) const {
    return anyIntersects(m_vCollidesPeople, rect);
}

bool QTMXTiledMap::isRectInCollides_Bullet(const eng::Rect& rect) const {
    return anyIntersects(m_vCollidesBullet, rect);
}

Walls QTMXTiledMap::getFromPointToPointCollides_People(eng::Vec2 a, eng::Vec2 b) const {
    return m_mCollidesPeopleCell.wallsBetween(a, b);
}

Walls QTMXTiledMap::getFromPointToPointCollides_Bullet(eng::Vec2 a, eng::Vec2 b) const {
    return m_mCollidesBulletCell.wallsBetween(a, b);
}
