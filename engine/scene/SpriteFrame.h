#pragma once

#include <string_view>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/Blend.h"

namespace eng {

class Renderer;
class Texture;
struct DrawState;

/// A picture: a part of a texture, with the empty margin that packing trimmed from it.
class SpriteFrame : public Ref {
public:
    /// The whole texture.
    explicit SpriteFrame(RefPtr<Texture> texture);
    /// `uv` of the texture fills `content` of a picture of `size` points.
    SpriteFrame(RefPtr<Texture> texture, const Rect& uv, const Rect& content, Size size);

    Texture* texture() const { return m_texture; }
    Size size() const { return m_size; }

    /// Draws the picture at its own size with its lower-left corner at the state's origin.
    void draw(Renderer& renderer, const DrawState& state, Blend blend = kBlendNormal) const;
    /// Stretches `part` of the picture over `target`.
    void drawPart(Renderer& renderer, const DrawState& state, Blend blend, const Rect& part,
                  const Rect& target) const;
    /// Stretches the picture to `size`, all but its `borders`.
    void drawSliced(Renderer& renderer, const DrawState& state, Blend blend, Size size,
                    const Insets& borders) const;
    /// The part of the picture that is not trimmed away, and where a point of it lies in the texture.
    const Rect& content() const { return m_content; }
    Vec2 uvAt(Vec2 point) const;

private:
    RefPtr<Texture> m_texture;
    Rect m_uv;
    Rect m_content;
    Size m_size;
};

/// The frames of all loaded sheets, in one namespace.
namespace frames {

/// Adds the frames of a property-list sheet that are not loaded; false, and reported, when it is unusable.
bool addSheet(std::string_view file);
/// Reads the pixels of a loaded sheet now instead of when one of its frames is first drawn.
void preloadSheet(std::string_view file);
void removeSheet(std::string_view file);
/// Drops the frames that nothing shows or holds. Follow with Texture::removeUnused() to free their memory.
void removeUnused();
/// Null when there is none; not reported.
SpriteFrame* find(std::string_view name);
/// The frame of that name, or else that picture file; null, and reported, when it is neither.
SpriteFrame* picture(std::string_view nameOrFile);

}  // namespace frames
}  // namespace eng
