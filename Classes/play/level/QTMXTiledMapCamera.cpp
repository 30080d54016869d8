/*
 * Converts map points into positions of this node and runs the scripted camera pans. Placing the
 * node at half a screen minus a point brings that point to the middle of the screen.
 * setViewpointCenter applies both the map limits and the locked sight rect, while doCameraAction
 * heeds only the map limits, so a scripted pan can leave a locked area. Both kinds of pan finish
 * by reporting to the stage.
 */
#include <algorithm>

#include "actions/Actions.h"
#include "level/LevelFile.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "scene/TileMap.h"
#include "stage/HudLayer.h"

namespace {

eng::Vec2 halfScreen() {
    return StageScene::winSize.center();
}

// The lower bound is tried first: a lock rect may be smaller than the screen.
float holdInside(float value, float low, float high) {
    // std::clamp would not do here, as it requires low not to exceed high.
    return value < low ? low : std::min(value, high);
}

float panSeconds(eng::Vec2 from, eng::Vec2 to) {
    constexpr float kSquaredPointsPerSecond = 16'000'000;
    constexpr float kShortestPan = 0.5f;
    // Time grows with the square of the distance: 4000 points take 1.01 seconds and 8000 take
    // 4.01, while 2000 would give 0.25 and is raised to 0.5.
    const float seconds = (to - from).lengthSquared() / kSquaredPointsPerSecond;
    return seconds < kShortestPan ? kShortestPan : seconds + 0.01f;
}

}  // namespace

// On a map smaller than the screen the far edge wins.
eng::Vec2 QTMXTiledMap::clampToMap(eng::Vec2 centre) const {
    const eng::Vec2 half = halfScreen();
    const eng::Size map = m_pTileMap->size();
    // With a half width of 400 and a map 600 wide, x is first raised to 400 and then cut to 200,
    // which puts the map's right edge on the screen's right edge.
    return {std::min(std::max(centre.x, half.x), map.width - half.x),
            std::min(std::max(centre.y, half.y), map.height - half.y)};
}

eng::Vec2 QTMXTiledMap::heroPosToMapPos(eng::Vec2 point) const {
    const eng::Vec2 half = halfScreen();
    eng::Vec2 centre = clampToMap(point);
    if (m_bLockSight) {
        centre.x = holdInside(centre.x, m_rLockSight.x + half.x, m_rLockSight.right() - half.x);
        centre.y = holdInside(centre.y, m_rLockSight.y + half.y, m_rLockSight.top() - half.y);
    }
    // With a half width of 400 on a map 2000 wide, a point at x 1900 is held at 1600, so the node
    // goes to x -1200.
    return half - centre;
}

void QTMXTiledMap::setViewpointCenter(eng::Vec2 point) {
    // m_pViewPoint holds the resulting node position, not the map point that was asked for.
    m_pViewPoint = heroPosToMapPos(point);
    setPosition(m_pViewPoint);
}

void QTMXTiledMap::lockSight(const eng::Rect& rect) {
    m_bLockSight = true;
    m_rLockSight = rect;
}

void QTMXTiledMap::doCameraAction(const eng::ValueMap& cameraEvent) {
    const MapObject event(cameraEvent);
    const float seconds = panSeconds(m_pCameraPos, event.corner());
    m_pCameraPos = position();
    runAction(eng::act::sequence(eng::act::moveTo(seconds, halfScreen() - clampToMap(event.corner())),
                                 eng::act::delay(event.number("delaytime")),
                                 eng::act::call([this] { doCameraActionCallBack(); })));
}

void QTMXTiledMap::doCameraActionCallBack() {
    live::stage().doCameraActionCallBack();
}

void QTMXTiledMap::moveBack(eng::Vec2 mapPosition) {
    runAction(eng::act::sequence(eng::act::moveTo(panSeconds(position(), mapPosition), mapPosition),
                                 eng::act::call([this] { moveBackCallBack(); })));
    // The pan runs over later frames, so the task display is triggered as the pan starts, not when
    // it ends.
    live::hud().taskShow();
}

void QTMXTiledMap::moveBackCallBack() {
    live::stage().m_bCameraActing = false;
}

eng::Vec2 QTMXTiledMap::tileCoordForPosition(eng::Vec2 point) const {
    const ENPoint tile = m_mCollidesPeopleCell.tileAt(point);
    return {tile.x, tile.y};
}

bool QTMXTiledMap::isPointInMap(eng::Vec2 point) const {
    const eng::Size map = m_pTileMap->size();
    // Points exactly on an edge count as outside: on a map 2000 wide, x 0 and x 2000 both fail.
    return point.x > 0 && point.x < map.width && point.y > 0 && point.y < map.height;
}

eng::Size QTMXTiledMap::getMapSize() const {
    return {m_pTileMap->columns(), m_pTileMap->rows()};
}
