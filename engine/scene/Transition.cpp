/*
 * Draws the frames between two scenes. For each frame, present turns the elapsed time into a share
 * t from 0 to 1 and packs it with both scenes into a Stage, whose helpers do the drawing. Some
 * effects move or scale the live scenes; the others go through dissolve, which draws the new scene
 * and covers it with whatever parts of the old scene's snapshot are left at t. Each frame is
 * worked out from t alone, and only advance moves the clock.
 */
#include "scene/Transition.h"

#include <algorithm>
#include <cmath>

#include "actions/Ease.h"
#include "render/Renderer.h"

namespace eng {
namespace {

using Effect = Transition::Effect;
using Side = Transition::Side;

float saturate(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

Vec2 directionOf(Side side) {
    // Indexed by Side, so the order must stay Left, Right, Up, Down. Up is positive y.
    constexpr Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return kDirections[static_cast<int>(side)];
}

/// One frame of a transition. Most effects take a snapshot of the old scene and lay parts of it over the new.
struct Stage {
    Renderer& renderer;
    Scene* from;
    Scene* to;
    // Refers to the transition's own member, so the texture made in the first frame that needs it
    // is used again in later ones, though a Stage lasts for one frame only.
    RefPtr<Texture>& snapshot;
    Size size;
    float t;
    Side side;

    bool inFirstHalf() const { return t < 0.5f; }
    /// 0 at both ends and 1 in the middle.
    float peak() const { return 1 - std::abs(2 * t - 1); }

    void show(Scene* scene, const Affine& transform = {}) const {
        // Returns before the clip is pushed, so pushes and pops stay paired when there is no old
        // scene.
        if (!scene) return;
        renderer.pushClip(transform.apply(Rect({}, size)));
        // Black goes under the scene so that gaps in it do not let through what was drawn before.
        renderer.fill(transform, {{}, size}, kBlack);
        scene->render(renderer, {transform, kWhite});
        renderer.popClip();
    }

    /// The old scene until the middle and the new one after it.
    void showCurrent(const Affine& transform = {}) const { show(inFirstHalf() ? from : to, transform); }

    void showNewUnderSnapshot() const {
        if (!snapshot) snapshot = Texture::blank(size);
        // The old scene is drawn again each frame, as it still ticks. The target must be popped
        // before the new scene is shown, or that would end up in the snapshot too.
        renderer.pushTarget(*snapshot, kBlack);
        show(from);
        renderer.popTarget();
        show(to);
    }

    /// `part` is in shares of the screen.
    void lay(const Rect& part, const Affine& transform = {}, Color color = kWhite) const {
        // Shares count from the bottom, texture rows from the top, hence 1 - top(). The bottom
        // quarter {0, 0, 1, 0.25} takes its texture from 0.75 down.
        const Rect area = Affine::scaling({size.width, size.height}).apply(part);
        renderer.draw(snapshot, kBlendNormal,
                      makeQuad(transform, area, {part.x, 1 - part.top(), part.width, part.height}, color));
    }

    /// `place` gets each cell's centre, in shares of the screen, and its number.
    template <class Place>
    void layGrid(int columns, int rows, Place place) const {
        for (int i = 0; i < columns * rows; ++i) {
            // Cells are numbered from the left and then upwards: with 20 columns, number 25 is
            // column 5 of row 1. The factor 1.0 prevents integer division.
            const Rect cell(1.0 * (i % columns) / columns, 1.0 * (i / columns) / rows, 1.0 / columns,
                            1.0 / rows);
            lay(cell, place(cell.center(), i));
        }
    }

    Affine scaledAt(Vec2 share, Vec2 factor) const {
        return Affine::scaling(factor, {share.x * size.width, share.y * size.height});
    }
    Affine shifted(Vec2 share) const {
        return Affine::translation({share.x * size.width, share.y * size.height});
    }
    Affine turned(float radians) const {
        const Vec2 axis = Vec2::fromAngle(radians);
        return Affine::translation(size.center()) * Affine{axis.x, axis.y, -axis.y, axis.x, 0, 0} *
               Affine::translation(-size.center());
    }
};

void flip(const Stage& s, bool angular, bool zooms) {
    const Vec2 way = directionOf(s.side);
    const float zoom = zooms ? 1 - s.peak() / 2 : 1;
    // The width of the turning picture: 1 at both ends and 0 in the middle, where showCurrent
    // changes scenes. The picture is then only a line, which hides both that change and the jump
    // in the sign of the shear.
    const float edge = std::abs(std::cos(s.t * kPi));
    const float lean = angular ? (way.x + way.y) * kPi / 4 : 0;
    // A slight shear stands in for perspective and shows which edge comes over.
    const float shear = 0.15f * (way.x + way.y) * s.peak() * (s.inFirstHalf() ? 1.0f : -1.0f);
    const Affine fold =
        way.x != 0 ? Affine{edge * zoom, shear, 0, zoom, 0, 0} : Affine{zoom, 0, shear, edge * zoom, 0, 0};
    // Read from the right: undo the lean, fold about the centre, lean again. Only the axis of the
    // fold is tilted, and at t = 0 and 1 the whole product leaves the scene as it is.
    s.showCurrent(s.turned(lean) * Affine::translation(s.size.center()) * fold *
                  Affine::translation(-s.size.center()) * s.turned(-lean));
}

void turnPage(const Stage& s) {
    const float flat = 1 - s.t;
    // At t = 0.25 a forward turn leaves the old page on 0 to 0.75 and paints its back over 0.6 to
    // 0.75. The curl shrinks to nothing at both ends. Any side but Left turns backward.
    const float curl = std::min(s.t, flat) * 0.6f;
    const bool forward = s.side == Side::Left;
    s.lay({forward ? 0 : s.t, 0, flat, 1});
    const Rect back(forward ? flat - curl : s.t, 0, curl, 1);
    s.renderer.fill(Affine::scaling({s.size.width, s.size.height}), back, {214, 210, 200});
}

void dissolve(const Stage& s, Effect effect) {
    const Vec2 way = directionOf(s.side);
    const float rest = 1 - s.t;
    s.showNewUnderSnapshot();
    switch (effect) {
        case Effect::SweepClockwise:
        case Effect::SweepAnticlockwise:
            return drawFan(s.renderer, s.snapshot, kBlendNormal,
                           effect == Effect::SweepClockwise ? -rest : rest, [&](Vec2 unit) {
                               return Vertex{{unit.x * s.size.width, unit.y * s.size.height},
                                             {unit.x, 1 - unit.y},
                                             kWhite};
                           });
        case Effect::WipeHorizontal: return s.lay({s.t, 0, rest, 1});
        case Effect::WipeVertical: return s.lay({0, s.t, 1, rest});
        case Effect::WipeInward: return s.lay({s.t / 2, s.t / 2, rest, rest});
        case Effect::WipeOutward:
            // Two upright and two level strips, each rest / 2 thick, frame a growing hole. At t =
            // 0 they meet in the middle; at 0.5 the hole reaches from 0.25 to 0.75.
            for (const float edge : {0.0f, 1 - rest / 2}) {
                s.lay({edge, 0, rest / 2, 1});
                s.lay({0, edge, 1, rest / 2});
            }
            return;
        case Effect::TilesOff:
            return s.layGrid(20, 12, [&](Vec2 centre, int number) {
                // Gives each tile a fixed, scattered moment to vanish, without storing anything:
                // tile 1 goes after 31/241, tile 2 after 124/241. The largest is 240/241, so none
                // is left at t = 1.
                const bool on = static_cast<float>(number * number * 31 % 241) / 241 >= s.t;
                return s.scaledAt(centre, on ? Vec2(1, 1) : Vec2());
            });
        case Effect::SplitRows:
            return s.layGrid(1, 3, [&](Vec2, int row) { return s.shifted({row % 2 ? s.t : -s.t, 0}); });
        case Effect::SplitColumns:
            return s.layGrid(3, 1, [&](Vec2, int column) { return s.shifted({0, column % 2 ? s.t : -s.t}); });
        case Effect::FadeTiles:
            return s.layGrid(20, 12, [&](Vec2 centre, int) {
                // The term in brackets runs from 0 to 1 along the diagonal. A tile near 0 shrinks
                // during the first third of the time, one near 1 during the last. With Up or Down
                // way.x is 0, and all tiles shrink together in the middle third.
                const float left = saturate(1 + 2 * (0.5f + way.x * (centre.x + centre.y - 1) / 2) - 3 * s.t);
                return s.scaledAt(centre, {left, left});
            });
        case Effect::FadeRows:
            return s.layGrid(1, 12, [&](Vec2 centre, int) {
                return s.scaledAt(centre,
                                  {1, saturate(1 + 2 * (0.5f + way.y * (centre.y - 0.5f)) - 3 * s.t)});
            });
        case Effect::PageTurn: return turnPage(s);
        default: return s.lay({0, 0, 1, 1}, {}, mix(kWhite, kWhite.withAlpha(0), s.t));
    }
}

}  // namespace

RefPtr<Transition> Transition::create(Effect effect, float duration, RefPtr<Scene> scene, Side side) {
    auto transition = make<Transition>();
    transition->m_effect = effect;
    transition->m_duration = duration;
    transition->m_destination = std::move(scene);
    transition->m_side = side;
    return transition;
}

RefPtr<Transition> Transition::fade(float duration, RefPtr<Scene> scene, Color through) {
    auto transition = create(Effect::Fade, duration, std::move(scene));
    transition->m_through = through;
    return transition;
}

bool Transition::advance(float dt) {
    m_elapsed += dt;
    // Stops at the frame nearest to the duration instead of the first one past it. With steps of
    // 0.1 and a duration of 0.93 it ends at 0.9, as 0.95 is no longer below 0.93.
    return m_elapsed + dt / 2 < m_duration;
}

void Transition::present(Renderer& renderer, Scene* from) {
    // A duration of 0 counts as finished, which avoids dividing by it.
    const float t = m_duration > 0 ? saturate(m_elapsed / m_duration) : 1;
    const Stage s{renderer, from, m_destination, m_snapshot, size(), t, m_side};
    const float eased = applyEase(Ease::QuadOut, t);
    const float small = 1 - s.peak();
    switch (m_effect) {
        case Effect::Fade:
            s.showCurrent();
            return renderer.fill({}, {{}, size()}, mix(m_through.withAlpha(0), m_through, s.peak()));
        case Effect::JumpZoom: {
            // Up to t = 0.25 the old scene shrinks to half its size; from there to 0.5 it makes
            // two hops, a quarter of the screen high, out to the left. The new scene does the same
            // backwards from the right.
            const float away = saturate(2 * s.peak() - 1);
            const float zoom = 1 - saturate(2 * s.peak()) / 2;
            const Vec2 jump(s.inFirstHalf() ? -away : away, std::abs(std::sin(away * 2 * kPi)) / 4);
            return s.showCurrent(s.shifted(jump) * s.scaledAt(kAnchorCenter, {zoom, zoom}));
        }
        case Effect::ShrinkGrow:
            s.show(from, s.scaledAt({1.0 / 3, 0.5}, {1 - eased, 1 - eased}));
            return s.show(s.to, s.scaledAt({2.0 / 3, 0.5}, {eased, eased}));
        case Effect::RotateZoom:
            // Two full turns on the way to the middle, where the scale is 0 and the change of
            // scenes cannot be seen.
            return s.showCurrent(s.turned(-4 * kPi * s.peak()) * s.scaledAt(kAnchorCenter, {small, small}));
        case Effect::Flip: return flip(s, false, false);
        case Effect::FlipAngular: return flip(s, true, false);
        case Effect::ZoomFlip: return flip(s, false, true);
        case Effect::ZoomFlipAngular: return flip(s, true, true);
        case Effect::MoveIn:
        case Effect::SlideIn:
            // For SlideIn the two shifts always differ by one whole screen, so the scenes stay
            // edge to edge: at eased = 0.75 the old one is 0.75 out and the new one still 0.25
            // away. MoveIn leaves the old scene in place.
            s.show(from, s.shifted(directionOf(m_side) * (m_effect == Effect::SlideIn ? -eased : 0)));
            return s.show(s.to, s.shifted(directionOf(m_side) * (1 - eased)));
        default: return dissolve(s, m_effect);
    }
}

}  // namespace eng
