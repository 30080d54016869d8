/*
 * Draws pictures cut from textures, whole, in part or in nine slices, and keeps a registry of them
 * by name. A frame is laid out in points with y up, while texture coordinates run down; uvAt()
 * converts between the two for drawPart(), on which drawSliced() builds its cells. The registry is
 * filled from sheets by addSheet() and from single files by picture(). It holds a reference to
 * each frame, so frames stay loaded until they are removed.
 */
#include "scene/SpriteFrame.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "core/TestReset.h"
#include "render/Renderer.h"
#include "scene/Node.h"

namespace eng {

// The texture is copied, not moved, into the first argument, because the others still read its
// size and their order of evaluation is not fixed.
SpriteFrame::SpriteFrame(RefPtr<Texture> texture)
    : SpriteFrame(texture, {0, 0, 1, 1}, {{}, texture->size()}, texture->size()) {}

SpriteFrame::SpriteFrame(RefPtr<Texture> texture, const Rect& uv, const Rect& content, Size size)
    : m_texture(std::move(texture)), m_uv(uv), m_content(content), m_size(size) {}

// Measures down from the top of the content, where the texture part begins. With content from x 10
// to 30 and a uv from 0.5 to 0.7, the point x 20 gives 0.6. The content must not be empty, or this
// divides by zero.
Vec2 SpriteFrame::uvAt(Vec2 point) const {
    return {m_uv.x + m_uv.width * (point.x - m_content.x) / m_content.width,
            m_uv.y + m_uv.height * (m_content.top() - point.y) / m_content.height};
}

void SpriteFrame::draw(Renderer& renderer, const DrawState& state, Blend blend) const {
    if (state.color.a > 0)
        renderer.draw(m_texture, blend, makeQuad(state.transform, m_content, m_uv, state.color));
}

void SpriteFrame::drawPart(Renderer& renderer, const DrawState& state, Blend blend, const Rect& part,
                           const Rect& target) const {
    // The trimmed margin has no pixels in the texture, so only the overlap with the content is
    // drawn.
    const Rect shown = part.intersection(m_content);
    // Also keeps an empty part or empty content away from the divisions below.
    if (shown.width <= 0 || shown.height <= 0 || state.color.a == 0) return;
    const Vec2 stretch(target.width / part.width, target.height / part.height);
    // The margin is stretched along with the picture: if a part 100 wide fills a target 200 wide
    // and the content runs from 10 to 90, the quad starts at 20 and is 160 wide.
    const Rect placed(target.x + (shown.x - part.x) * stretch.x, target.y + (shown.y - part.y) * stretch.y,
                      shown.width * stretch.x, shown.height * stretch.y);
    const Vec2 topLeft = uvAt({shown.x, shown.top()});
    const Vec2 extent = uvAt({shown.right(), shown.y}) - topLeft;
    renderer.draw(m_texture, blend,
                  makeQuad(state.transform, placed, {topLeft, {extent.x, extent.y}}, state.color));
}

void SpriteFrame::drawSliced(Renderer& renderer, const DrawState& state, Blend blend, Size size,
                             const Insets& borders) const {
    // At its own size the nine cells would join up to the plain picture, so one quad does.
    if (size == m_size) return draw(renderer, state, blend);
    // Borders that do not fit shrink in proportion.
    const auto cuts = [](float length, float low, float high) {
        // Borders of 20 and 40 on a length of 30 are halved to 10 and 20, which gives the cuts 0,
        // 10, 10, 30 and leaves no middle.
        const float fit = low + high > length ? length / (low + high) : 1;
        return std::array{0.0f, low * fit, length - high * fit, length};
    };
    // The same borders cut the picture and the target, so the corners keep their size and the
    // middle takes up the change: borders of 10 leave 40 of a picture 60 wide, stretched to 180 in
    // a target of 200.
    const auto fromX = cuts(m_size.width, borders.left, borders.right);
    const auto fromY = cuts(m_size.height, borders.bottom, borders.top);
    const auto toX = cuts(size.width, borders.left, borders.right);
    const auto toY = cuts(size.height, borders.bottom, borders.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& x, const auto& y) {
                // Row 0 is the bottom one. Where a border is 0 its cells are empty and drawPart()
                // drops them.
                return Rect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            };
            drawPart(renderer, state, blend, cell(fromX, fromY), cell(toX, toY));
        }
    }
}

namespace frames {
namespace {

struct Entry {
    RefPtr<SpriteFrame> frame;
    std::string sheet;  ///< empty for a picture file
};

NameMap<Entry> g_frames;
/// The sheets of which no frame has been dropped; adding them again costs nothing.
NameMap<bool> g_wholeSheets;

// Called before anything is registered. Both maps must be emptied together, or a sheet would still
// count as whole with its frames gone.
void forgetOnReset() {
    static const ResetStep forgettable([] {
        g_frames.clear();
        g_wholeSheets.clear();
    });
}

// The sheet gives pixels, with y down from the top; the frame gets points, with y up. Null means
// that the area does not lie within the texture.
RefPtr<SpriteFrame> readFrame(const Value& description, const RefPtr<Texture>& texture) {
    const auto pixels = [&](std::string_view key, float fallback = 0) {
        return description[key].isNull() ? fallback : description[key].asFloat();
    };
    const Rect area(pixels("x"), pixels("y"), pixels("width"), pixels("height"));
    const Size whole(texture->pixelWidth(), texture->pixelHeight());
    if (area.x < 0 || area.y < 0 || area.width < 0 || area.height < 0 || area.right() > whole.width ||
        area.top() > whole.height) {
        return nullptr;
    }
    // A frame without a source size was not trimmed, so its area is the whole picture.
    const Size source(pixels("sourceWidth", area.width), pixels("sourceHeight", area.height));
    // Turns the margin above the content into the one below it: a source height of 100, a top of
    // 10 and an area 70 high put the lower edge at 20.
    const Vec2 corner(pixels("left"), source.height - pixels("top") - area.height);
    const float toPoints = 1 / texture->pixelsPerPoint();
    const Rect uv(area.x / whole.width, area.y / whole.height, area.width / whole.width,
                  area.height / whole.height);
    return make<SpriteFrame>(texture, uv, Rect(corner * toPoints, area.size() * toPoints), source * toPoints);
}

}  // namespace

bool addSheet(std::string_view file) {
    forgetOnReset();
    if (g_wholeSheets.contains(file)) return true;
    const std::string name(file);
    const Value sheet = files::readPropertyList(file);
    if (sheet.isNull()) return false;
    const std::string textureName = sheet["metadata"]["textureFileName"].asString();
    if (textureName.empty()) {
        logError("%s: the sheet names no texture", name.c_str());
        return false;
    }
    // The texture's name is taken relative to the sheet's folder.
    const auto texture = Texture::load(std::string(files::folderOf(file)) + textureName);
    if (!texture) return false;
    for (const auto& [frameName, description] : sheet["frames"].asMap()) {
        // A registered name keeps its frame, even if it came from another sheet. After
        // removeUnused() this lets a second call fill only the gaps.
        if (g_frames.contains(frameName)) continue;
        if (auto frame = readFrame(description, texture)) {
            g_frames[frameName] = {std::move(frame), name};
        } else {
            logError("%s: the frame \"%s\" lies outside the texture", name.c_str(), frameName.c_str());
        }
    }
    return g_wholeSheets[name] = true;
}

// One frame is enough to reach the texture, since addSheet() gives the same one to all the frames
// it adds in a call. A sheet with no frames registered is passed over.
void preloadSheet(std::string_view file) {
    const auto found =
        std::ranges::find_if(g_frames, [&](const auto& entry) { return entry.second.sheet == file; });
    if (found != g_frames.end()) found->second.frame->texture()->preload();
}

// Frames that others hold live on; they just can't be found by name any more.
void removeSheet(std::string_view file) {
    std::erase_if(g_frames, [&](const auto& entry) { return entry.second.sheet == file; });
    g_wholeSheets.erase(std::string(file));
}

void removeUnused() {
    std::erase_if(g_frames, [](const auto& entry) {
        // The one reference left is the registry's own.
        const bool unused = entry.second.frame->referenceCount() == 1;
        // The sheet is no longer whole, so the next addSheet() reads it again instead of returning
        // early.
        if (unused) g_wholeSheets.erase(entry.second.sheet);
        return unused;
    });
}

// The registry keeps the reference, so a caller that holds on to the frame across a removal needs
// one of its own.
SpriteFrame* find(std::string_view name) {
    const auto found = g_frames.find(name);
    return found == g_frames.end() ? nullptr : found->second.frame.get();
}

// Registered names win over files. A loaded file is registered under its own name and found at
// once the next time; a failed load is not remembered and is tried again on each call.
SpriteFrame* picture(std::string_view nameOrFile) {
    if (SpriteFrame* frame = find(nameOrFile)) return frame;
    auto texture = Texture::load(nameOrFile);
    if (!texture) return nullptr;
    forgetOnReset();
    return g_frames[std::string(nameOrFile)].frame = make<SpriteFrame>(std::move(texture));
}

}  // namespace frames
}  // namespace eng
