#include "older/tools/MapScene.h"

#include <cmath>

#include "scene/Director.h"
#include "scene/TileMap.h"
#include "stage/Placement.h"

namespace {

constexpr int kTagMap = 1;
constexpr int kFramesPerTile = 32;
constexpr float kTileWidth = 64;
constexpr float kFigureHeightOnScreen = 112;

/// The figure's move in each frame between two tiles. It does not take diagonal steps.
eng::Vec2 strideBetween(const AstarItem& from, const AstarItem& to) {
    constexpr eng::Vec2 kNextColumn{1, -0.5f};
    constexpr eng::Vec2 kNextRow{-1, -0.5f};
    if (from.row == to.row && from.col != to.col) return from.col < to.col ? kNextColumn : -kNextColumn;
    if (from.col == to.col && from.row != to.row) return from.row < to.row ? kNextRow : -kNextRow;
    return {};
}

}  // namespace

bool MapScene::init() {
    mapScene = this;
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
    m_nPathIndex = m_vPath.size() > 1 ? 1 : -1;
    m_nStepFrames = 0;
}

void MapScene::update(float) {
    if (m_nPathIndex > 0) {
        m_pFigure->setPosition(figurePosition() +
                               strideBetween(m_vPath[m_nPathIndex - 1], m_vPath[m_nPathIndex]));
        if (++m_nStepFrames == kFramesPerTile) {
            m_nStepFrames = 0;
            if (++m_nPathIndex == std::ssize(m_vPath)) m_nPathIndex = -1;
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
    const float down = std::trunc(mapPixels().height) - y;
    return {std::trunc((2 * down + across) / kTileWidth), std::trunc((2 * down - across) / kTileWidth)};
}

void MapScene::menuCloseCallback(eng::Node*) {
    eng::Director::get().end();
}
