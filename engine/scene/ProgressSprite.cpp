/*
 * Draws a share of a picture, either growing from one side or sweeping round. setPercent keeps the
 * share between 0 and 100, and draw picks the method on each call: nothing at 0, the plain sprite
 * at 100, drawSweep for the round fills and a cut or sliced bar for the rest.
 */
#include "scene/ProgressSprite.h"

#include <algorithm>
#include <cmath>

#include "render/Renderer.h"

namespace eng {

RefPtr<ProgressSprite> ProgressSprite::create(std::string_view picture, Fill fill) {
    return create(frames::picture(picture), fill);
}

RefPtr<ProgressSprite> ProgressSprite::create(RefPtr<SpriteFrame> frame, Fill fill) {
    auto sprite = make<ProgressSprite>();
    sprite->setFrame(std::move(frame));
    sprite->setFill(fill);
    return sprite;
}

void ProgressSprite::setPercent(float percent) {
    // Written so that NaN fails the comparison and becomes 0, as negative values do.
    m_percent = percent > 0 ? std::min(percent, 100.0f) : 0;
}

void ProgressSprite::draw(Renderer& renderer, const DrawState& state) {
    if (!frame() || m_percent <= 0) return;
    if (m_percent >= 100) return Sprite::draw(renderer, state);
    if (m_fill == Fill::Clockwise || m_fill == Fill::Anticlockwise) return drawSweep(renderer, state);

    const float share = m_percent / 100;
    const auto shownPart = [&](Size whole) {
        const bool horizontal = m_fill == Fill::Right || m_fill == Fill::Left;
        Rect part({}, horizontal ? Size(whole.width * share, whole.height)
                                 : Size(whole.width, whole.height * share));
        // A bar growing leftwards keeps its right edge: 200 wide at 25 percent, it shows 50 from x
        // 150.
        if (m_fill == Fill::Left) part.x = whole.width - part.width;
        if (m_fill == Fill::Down) part.y = whole.height - part.height;
        return part;
    };
    const Rect target = shownPart(size());
    // The same share is cut from the frame and from the node's size, so the picture is cropped,
    // not squeezed.
    if (borders() == Insets())
        return frame()->drawPart(renderer, state, blend(), shownPart(frame()->size()), target);
    // A sliced bar keeps both its end caps.
    const DrawState shifted{state.transform * Affine::translation(target.origin()), state.color};
    frame()->drawSliced(renderer, shifted, blend(), target.size(), borders());
}

void ProgressSprite::drawSweep(Renderer& renderer, const DrawState& state) {
    const Rect area = frame()->content();
    // Points below are in the frame's units, so they are scaled to the node's size.
    const Affine transform = state.transform * Affine::scaling({size().width / frame()->size().width,
                                                                size().height / frame()->size().height});
    // A signed share of a full turn: 25 percent gives 0.25 clockwise and -0.25 anticlockwise.
    const float turn = (m_fill == Fill::Clockwise ? 1.0f : -1.0f) * m_percent / 100;
    drawFan(renderer, frame()->texture(), blend(), turn, [&](Vec2 unit) {
        const Vec2 point(area.x + unit.x * area.width, area.y + unit.y * area.height);
        return Vertex{transform.apply(point), frame()->uvAt(point), premultiplied(state.color)};
    });
}

}  // namespace eng
