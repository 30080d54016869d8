#pragma once

#include "older/tools/Astar.h"
#include "scene/Layer.h"

namespace eng {
class TileMap;
}

/// A test bed for paths: a figure that walks an isometric map tile by tile, and is kept in view.
/// Nothing in the game calls convertto2d, menuCloseCallback and walk.
class MapScene : public eng::Layer {
public:
    /// The ways the figure can move. A path leads it only along columns and rows; the last four are the
    /// screen's axes.
    enum class Direction {
        None = -1,
        NextColumn,
        PreviousColumn,
        PreviousRow,
        NextRow,
        Right,
        Left,
        Up,
        Down
    };

    /// The one built last.
    static inline eng::WeakPtr<MapScene> mapScene;

    static eng::RefPtr<MapScene> create() { return eng::make<MapScene>(); }
    static eng::RefPtr<eng::Scene> scene() { return eng::Scene::create(create()); }
    bool init();
    void update(float dt) override;

    /// Sets the figure off along a path, on whose first tile it stands.
    void walk(Astar::Path path);
    eng::Vec2 figurePosition() const { return m_pFigure->position(); }
    Astar& finder() { return m_finder; }
    /// The column and row of a point of the map, for tiles of 64 by 32.
    eng::Vec2 convertto2d(float x, float y) const;
    void menuCloseCallback(eng::Node* sender);

private:
    eng::Size mapPixels() const;
    void followFigure();

    Astar::Path m_vPath;
    int m_nPathIndex = -1;  ///< the tile being walked to; not above 0 while the figure stands
    int m_nStepFrames = 0;
    Direction m_eDirection = Direction::None;
    Astar m_finder;
    eng::TileMap* m_pMap = nullptr;
    eng::Node* m_pFigure = nullptr;
};
