/*
 * Turns TMX text into a TileMap. Free helpers decode attributes and tile data, while the reader
 * class walks the document and writes straight into the map it was given. The grid has to be read
 * first, then the tile sets, which are sorted before the layers look up their tiles in them.
 * Reading goes on past a bad element, but only the first complaint survives, and load hands out
 * the map only when there was none.
 */
#include <tinyxml.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

#include "core/Files.h"
#include "core/Log.h"
#include "core/Xml.h"
#include "render/Texture.h"
#include "scene/TileMap.h"

namespace eng {
namespace {

// Bounds what one layer can decode to: 2048 by 2048 cells of four bytes each make 16 MiB.
constexpr int kMostTilesASide = 2048;
constexpr float kLongestSide = 16384;

// An absent attribute gives a null Value rather than a text, which is how readLayer tells a
// missing opacity from a given one.
Value attribute(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    return text ? Value(text) : Value();
}

template <class Visit>
void forEachChild(const TiXmlElement* parent, const char* name, Visit visit) {
    // A null parent simply has no children, so propertiesOf can pass on a missing element
    // unchecked. The next sibling is looked up after the visit, so a visitor must not delete its
    // element.
    for (auto* child = parent ? parent->FirstChildElement(name) : nullptr; child;
         child = child->NextSiblingElement(name)) {
        visit(*child);
    }
}

ValueMap propertiesOf(const TiXmlElement& element) {
    ValueMap properties;
    forEachChild(element.FirstChildElement("properties"), "property", [&](const TiXmlElement& property) {
        properties[attribute(property, "name").asString()] = attribute(property, "value").asString();
    });
    return properties;
}

Size sizeOf(const TiXmlElement& element, const char* width, const char* height) {
    return {attribute(element, width).asFloat(), attribute(element, height).asFloat()};
}

bool isUsable(Size size) {
    return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= kLongestSide;
}

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char character : text) {
        // Characters outside the alphabet are skipped, which covers line breaks, indentation and
        // the = padding.
        const std::size_t digit = kAlphabet.find(character);
        if (digit == kAlphabet.npos) continue;
        bits = bits << 6 | static_cast<unsigned>(digit);
        // The lowest `count` bits are those not yet written. "AQID" has the digits 0, 16, 8 and 3:
        // after the second, 12 bits wait, the upper eight give the byte 1 and four stay; the other
        // two digits complete the bytes 2 and 3. Bits left over at the end are dropped.
        if ((count += 6) >= 8) bytes.push_back(static_cast<char>(bits >> (count -= 8)));
    }
    return bytes;
}

/// Empty unless the zlib or gzip stream holds exactly `size` bytes.
std::string inflated(std::string packed, std::size_t size) {
    // Added to the window bits, this makes zlib detect a zlib or a gzip header by itself.
    constexpr int kEitherHeader = 32;
    std::string bytes(size, '\0');
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(size);
    // The output buffer has its final size, so one call with Z_FINISH must reach the end of the
    // stream. A longer stream runs out of room before that, and a shorter one leaves avail_out
    // above 0; both count as failures.
    const bool whole = inflateInit2(&stream, MAX_WBITS + kEitherHeader) == Z_OK &&
                       inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole ? bytes : std::string();
}

std::vector<std::uint32_t> tilesOf(const TiXmlElement& data, std::size_t count) {
    std::vector<std::uint32_t> tiles;
    const char* text = data.GetText() ? data.GetText() : "";
    if (attribute(data, "encoding").asString() == "csv") {
        // strtoul skips white space before a number, so rows may be broken over lines after a
        // comma. The first number not followed by a comma ends the list; readLayer then compares
        // the length with the cell count.
        for (char* end = nullptr;; text = end + 1) {
            tiles.push_back(static_cast<std::uint32_t>(std::strtoul(text, &end, 10)));
            if (*end != ',') return tiles;
        }
    }
    std::string bytes = decodeBase64(text);
    if (data.Attribute("compression")) bytes = inflated(std::move(bytes), count * 4);
    // Four bytes make one tile, lowest byte first: 1, 2, 0, 0 is 1 + 2 * 256 = 513. resize fills
    // with zeros, which the |= below relies on, and an incomplete last group is left out.
    tiles.resize(bytes.size() / 4);
    for (std::size_t i = 0; i < tiles.size() * 4; ++i) {
        tiles[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << i % 4 * 8;
    }
    return tiles;
}

}  // namespace

/// Fills a TileMap from TMX and keeps the first complaint.
class TileMapReader {
public:
    TileMapReader(TileMap& map, std::string_view file) : m_map(map), m_folder(files::folderOf(file)) {}

    /// Empty when the map is good.
    std::string read(std::string_view text) {
        TiXmlDocument document;
        if (std::string error = xml::parse(document, text, kTileMapLimit); !error.empty()) return error;
        const TiXmlElement* root = document.FirstChildElement("map");
        if (!root) return "not a tile map";
        // Has to succeed before anything else is read: the other readers use m_grid without a
        // check, and readLayer divides by the column count.
        if (!readGrid(*root)) return "the map has no usable size";
        forEachChild(root, "tileset", [this](const auto& element) { readTileSet(element); });
        // readLayer does a binary search by firstId, so the sets must be in order whatever their
        // order in the document.
        std::ranges::sort(m_map.m_grid->tileSets, {}, &TileGrid::TileSet::firstId);
        forEachChild(root, "layer", [this](const auto& element) { readLayer(element); });
        forEachChild(root, "objectgroup", [this](const auto& element) { readGroup(element); });
        return m_error;
    }

private:
    void complain(const TiXmlElement& element, const char* problem) {
        if (!m_error.empty()) return;
        m_error =
            format("%s \"%s\" %s", element.Value(), attribute(element, "name").asString().c_str(), problem);
    }

    bool readGrid(const TiXmlElement& root) {
        TileGrid& grid = *(m_map.m_grid = std::make_shared<TileGrid>());
        grid.isometric = attribute(root, "orientation").asString() == "isometric";
        grid.columns = attribute(root, "width").asInt();
        grid.rows = attribute(root, "height").asInt();
        grid.tileSize = sizeOf(root, "tilewidth", "tileheight");
        const Vec2 cells(grid.columns, grid.rows);
        // An isometric map is a diamond in which each column and each row adds half a tile to both
        // width and height. With 10 columns, 6 rows and tiles of 64 by 32 the span is 8 by 8
        // tiles, or 512 by 256.
        const Vec2 span = grid.isometric ? Vec2(cells.x + cells.y, cells.x + cells.y) / 2 : cells;
        m_map.setSize({span.x * grid.tileSize.width, span.y * grid.tileSize.height});
        m_map.m_properties = propertiesOf(root);
        return std::min(grid.columns, grid.rows) > 0 &&
               std::max(grid.columns, grid.rows) <= kMostTilesASide && isUsable(grid.tileSize) &&
               isUsable(m_map.size());
    }

    void readTileSet(const TiXmlElement& element) {
        const TiXmlElement* image = element.FirstChildElement("image");
        if (!image) return complain(element, "has no picture");
        const std::string picture = m_folder + attribute(*image, "source").asString();
        const std::string sharp = picture.substr(0, picture.rfind('.')) + "@2x.png";
        const bool hasSharp = files::exists(sharp);
        TileGrid::TileSet set;
        // Id 0 marks an empty cell, so no set may start below 1.
        set.firstId = std::max(1, attribute(element, "firstgid").asInt());
        set.tileSize = sizeOf(element, "tilewidth", "tileheight");
        set.margin = std::clamp(attribute(element, "margin").asFloat(), 0.0f, kLongestSide);
        set.spacing = std::clamp(attribute(element, "spacing").asFloat(), 0.0f, kLongestSide);
        set.texture = Texture::load(hasSharp ? sharp : picture);
        if (!set.texture || !isUsable(set.tileSize))
            return complain(element, "has no usable picture or tile size");
        set.pictureSize = set.texture->size() * (hasSharp ? 1 : kPixelsPerPoint);
        // n tiles take 2 * margin + n * tile + (n - 1) * spacing, solved here for n. A length of
        // 265 with margin 1, tile 32 and spacing 1 gives 264 / 33 = 8. A margin too large for the
        // picture gives 0, since a negative float must not be converted to an unsigned number.
        const auto fitting = [&](float length, float tile) {
            return static_cast<std::uint32_t>(
                std::max(0.0f, (length - 2 * set.margin + set.spacing) / (tile + set.spacing)));
        };
        set.count = fitting(set.pictureSize.width, set.tileSize.width) *
                    fitting(set.pictureSize.height, set.tileSize.height);
        forEachChild(&element, "tile", [&](const TiXmlElement& tile) {
            // Tile ids count from 0 within their set; adding firstId makes the key the id that
            // layers use. With firstId 101, tile 4 is stored under 105.
            m_map.m_grid->tileProperties[set.firstId + attribute(tile, "id").asInt()] = propertiesOf(tile);
        });
        m_map.m_grid->tileSets.push_back(std::move(set));
    }

    void readLayer(const TiXmlElement& element) {
        const std::size_t count = static_cast<std::size_t>(m_map.columns()) * m_map.rows();
        const TiXmlElement* data = element.FirstChildElement("data");
        auto tiles = data ? tilesOf(*data, count) : std::vector<std::uint32_t>();
        // Also catches data that could not be decoded or inflated, as that arrives here as an
        // empty list.
        if (tiles.size() != count) return complain(element, "does not hold one tile for each cell");
        // A tile that no set holds would show a stray piece of some picture, or nothing, where floor should
        // be.
        const auto& sets = m_map.m_grid->tileSets;
        for (std::size_t cell = 0; cell < count; ++cell) {
            const std::uint32_t id = tiles[cell] & TileGrid::kIdMask;
            // The set before `next` is the last one starting at or below the id. With sets at 1
            // (100 tiles) and 101 (50 tiles), id 120 is 19 into the second and passes, while 151
            // is 50 into it and fails. The mask applies to this test only; the layer gets the
            // unmasked values.
            const auto next = std::ranges::upper_bound(sets, id, {}, &TileGrid::TileSet::firstId);
            if (id == 0 || (next != sets.begin() && id - next[-1].firstId < next[-1].count)) continue;
            return complain(element, format("has the tile %u at column %zu, row %zu, which no tile set holds",
                                            id, cell % m_map.columns(), cell / m_map.columns())
                                         .c_str());
        }
        const auto layer = make<TileLayer>(m_map.m_grid, std::move(tiles));
        layer->setName(attribute(element, "name").asString());
        layer->setSize(m_map.size());
        layer->setVisible(attribute(element, "visible").asString() != "0");
        if (const Value opacity = attribute(element, "opacity"); !opacity.isNull()) {
            // Clamped before the cast, so the result stays within 0 to 255; 0.5 becomes 127.
            layer->setOpacity(static_cast<int>(std::clamp(opacity.asFloat(), 0.0f, 1.0f) * 255));
        }
        // The child count serves as the order, so later layers get higher numbers and lie above
        // earlier ones.
        m_map.addChild(layer, static_cast<int>(m_map.children().size()));
    }

    void readGroup(const TiXmlElement& element) {
        ObjectGroup group{attribute(element, "name").asString(), propertiesOf(element), {}};
        const Size offset = sizeOf(element, "offsetx", "offsety");
        forEachChild(&element, "object", [&](const TiXmlElement& source) {
            const Size size = sizeOf(source, "width", "height");
            ValueMap object = propertiesOf(source);
            // TMX measures y downwards from the top, the map upwards from the bottom. Subtracting
            // the height as well gives the object's lower edge: in a map 320 high, an object at y
            // 100 and 32 high lands at 188.
            object.insert(
                {{"name", attribute(source, "name").asString()},
                 {"type", attribute(source, "type").asString()},
                 {"x", attribute(source, "x").asFloat() + offset.width},
                 {"y", m_map.size().height - attribute(source, "y").asFloat() - size.height - offset.height},
                 {"width", size.width},
                 {"height", size.height}});
            group.objects.push_back(std::move(object));
        });
        m_map.m_groups.push_back(std::move(group));
    }

    TileMap& m_map;
    std::string m_folder;
    std::string m_error;
};

RefPtr<TileMap> TileMap::load(std::string_view file) {
    auto xml = files::read(file, kTileMapLimit);
    if (!xml) return nullptr;
    auto map = make<TileMap>();
    // The reader fills the map in place, so after an error it may be half built; it is dropped
    // here and the caller gets null.
    const std::string error = TileMapReader(*map, file).read(*xml);
    if (error.empty()) return map;
    logError("%s: %s", std::string(file).c_str(), error.c_str());
    return nullptr;
}

}  // namespace eng
