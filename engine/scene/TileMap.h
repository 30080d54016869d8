#pragma once

#include <memory>

#include "core/Value.h"
#include "scene/Node.h"

namespace eng {

class Texture;

/// A named list of a map's objects. Each has "name", "type", "x", "y" (its lower-left corner, y up), "width",
/// "height" and its own properties.
struct ObjectGroup {
    std::string name;
    ValueMap properties;
    std::vector<ValueMap> objects;

    /// The first object of that name, or an empty map.
    const ValueMap& object(std::string_view objectName) const;
};

/// What a map's layers share.
struct TileGrid {
    /// A layer's cell holds a tile id and three flags of mirroring.
    static constexpr std::uint32_t kFlippedX = 1u << 31;
    static constexpr std::uint32_t kFlippedY = 1u << 30;
    static constexpr std::uint32_t kTransposed = 1u << 29;
    static constexpr std::uint32_t kIdMask = ~(kFlippedX | kFlippedY | kTransposed);

    struct TileSet {
        std::uint32_t firstId = 1;
        std::uint32_t count = 0;  ///< as many as its picture holds
        Size tileSize;
        Size pictureSize;
        float margin = 0;
        float spacing = 0;
        RefPtr<Texture> texture;
    };

    bool isometric = false;
    int columns = 0;
    int rows = 0;
    Size tileSize;
    std::vector<TileSet> tileSets;
    std::map<std::uint32_t, ValueMap> tileProperties;
};

/// One layer of tiles. Only those on screen are drawn.
class TileLayer : public Node {
public:
    TileLayer(std::shared_ptr<const TileGrid> grid, std::vector<std::uint32_t> tiles);

    /// Rows count from the top. 0 for no tile, also outside the map.
    int tileAt(int column, int row) const;
    /// The lower-left corner of a cell's box.
    Vec2 positionAt(int column, int row) const;
    void setSmooth(bool smooth);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<const TileGrid> m_grid;
    std::vector<std::uint32_t> m_tiles;
};

/// A TMX map. Its size is the map's in points, and its layers are its children at depths 0, 1, 2...
class TileMap : public Node {
public:
    /// Null, with the file and the reason in the log, when the map is missing or malformed.
    static RefPtr<TileMap> load(std::string_view file);

    int columns() const { return m_grid->columns; }
    int rows() const { return m_grid->rows; }
    Size tileSize() const { return m_grid->tileSize; }
    const ValueMap& properties() const { return m_properties; }
    /// Empty for a tile that has none.
    const ValueMap& tileProperties(int tileId) const;
    /// Both null when there is none of that name.
    TileLayer* layer(std::string_view name) const;
    const ObjectGroup* objectGroup(std::string_view name) const;
    const std::vector<ObjectGroup>& objectGroups() const { return m_groups; }

private:
    friend class TileMapReader;

    std::shared_ptr<TileGrid> m_grid;
    ValueMap m_properties;
    std::vector<ObjectGroup> m_groups;
};

}  // namespace eng
