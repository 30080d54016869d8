/*
 * Shows an isometric map with a figure that can be led along a path of tiles. walk stores the
 * path, update moves the figure by a fixed stride per frame, whatever the frame's length, and
 * followFigure then shifts the map the other way, so the figure keeps its place on screen. All
 * three rest on the map and figure that init sets up.
 */
#include "older/tools/MapScene.h"

#include <cmath>

#include "extension/utils/GameResetStep.h"
#include "scene/Director.h"
#include "scene/TileMap.h"
#include "stage/Placement.h"

namespace {

constexpr int kTagMap = 1;
// 32 strides of 1 by 0.5 points add up to 32 by 16, half a tile each way, which is the offset to
// the next tile of an isometric row or column.
constexpr int kFramesPerTile = 32;
constexpr float kTileWidth = 64;
constexpr float kFigureHeightOnScreen = 112;

using Direction = MapScene::Direction;

/// The figure's move in each frame, by direction.
constexpr eng::Vec2 kStrides[] = {{1, -0.5f}, {-1, 0.5f}, {1, 0.5f}, {-1, -0.5f},
                                  {1, 0},     {-1, 0},    {0, 0.5f}, {0, -0.5f}};

/// None for a diagonal step, which the figure sits out.
Direction directionBetween(const AstarItem& from, const AstarItem& to) {
    if (from.row == to.row && from.col != to.col)
        return from.col < to.col ? Direction::NextColumn : Direction::PreviousColumn;
    if (from.col == to.col && from.row != to.row)
        return from.row < to.row ? Direction::NextRow : Direction::PreviousRow;
    return Direction::None;
}

const GameResetStep forget([] { MapScene::mapScene = nullptr; });

}  // namespace

bool MapScene::init() {
    mapScene = this;
    // Without a map, init stops before it schedules updates, so update can't run on null pointers.
    const auto map = eng::TileMap::load("iso-test-zorder.tmx");
    if (!map) return false;
    m_pMap = map;
    addChild(map, 0, kTagMap);

    m_pFigure = place::sprite(map, "iso-figure.png", {mapPixels().width / 2, kFigureHeightOnScreen},
                              static_cast<int>(map->children().size()), {0.5f, 0});
    followFigure();
    scheduleUpdate();
    return true;
}

void MapScene::walk(Astar::Path path) {
    m_vPath = std::move(path);
    // Tile 0 is where the figure stands, so an empty or one-tile path leaves it standing.
    m_nPathIndex = m_vPath.size() > 1 ? 1 : -1;
    m_nStepFrames = 0;
}

void MapScene::update(float) {
    if (m_nPathIndex > 0) {
        if (m_nStepFrames == 0)
            m_eDirection = directionBetween(m_vPath[m_nPathIndex - 1], m_vPath[m_nPathIndex]);
        if (m_eDirection != Direction::None)
            m_pFigure->setPosition(figurePosition() + kStrides[static_cast<int>(m_eDirection)]);
        // A path of three tiles takes 64 frames, after which the index reaches 3 and drops to -1.
        if (++m_nStepFrames == kFramesPerTile) {
            m_nStepFrames = 0;
            if (++m_nPathIndex == std::ssize(m_vPath)) m_nPathIndex = -1;
            m_eDirection = Direction::None;
        }
    }
    followFigure();
}

void MapScene::followFigure() {
    const eng::Vec2 home{mapPixels().width / 2, kFigureHeightOnScreen};
    const eng::Vec2 centred{(eng::windowSize().width - m_pMap->size().width) / 2, 0};
    m_pMap->setPosition(centred - (figurePosition() - home));
}

eng::Size MapScene::mapPixels() const {
    return {m_pMap->columns() * m_pMap->tileSize().width, m_pMap->rows() * m_pMap->tileSize().height};
}

eng::Vec2 MapScene::convertto2d(float x, float y) const {
    const float across = x - static_cast<int>(mapPixels().width) / 2;
    // Rows and columns count from the map's top corner. On a map of 640 by 320, the point (352,
    // 304) gives across 32 and down 16, hence column 1, row 0.
    const float down = std::trunc(mapPixels().height) - y;
    return {std::trunc((2 * down + across) / kTileWidth), std::trunc((2 * down - across) / kTileWidth)};
}

void MapScene::menuCloseCallback(eng::Node*) {
    eng::Director::get().end();
}
