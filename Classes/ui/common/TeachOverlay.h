#pragma once

#include <array>
#include <functional>
#include <string>

#include "extension/advance/TouchLayer.h"

/// Where a tutorial's arrow stands, seen from its target.
enum class ArrowSide { Above = 0, Left = 2, Right = 3 };

/// What the two tutorial overlays share: the dark mask with its spotlight, the arrow at the target, and the
/// figure who speaks the tip. Tips are pictures under "uiButtonInGame/"; points are screen points.
class TeachOverlay : public TouchLayer {
public:
    /// Call it right after creation.
    void setAnimationNodePosition(ArrowSide side) { m_eArrowSide = side; }
    void bindCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }

protected:
    /// Which point of the tip picture is put where in the figure's picture, for the figure facing each way.
    struct TipPlacement {
        eng::Vec2 anchor, at;
        eng::Vec2 flippedAnchor, flippedAt;
    };

    static constexpr int kTagArrow = 22;
    static constexpr int kTagFigure = 99;
    static constexpr float kMaskSeconds = 0.5f;

    /// Darkens all but the target, then calls `opened`.
    void fadeInMask(std::function<void()> opened);
    /// Sends the mask's quarters off to the four corners, then removes the overlay.
    void scatterMask();
    eng::Node* addArrow();
    /// Nobody appears for an empty tip. A flipped figure stands to the right of the words.
    void addFigure(const std::string& tip, eng::Vec2 at, bool flipped);
    /// Each overlay lays its words on the figure's speech panel in its own way.
    virtual TipPlacement tipPlacement() const = 0;
    bool isOnTarget(eng::Vec2 point) const;

    eng::Vec2 m_target;
    std::function<void()> m_onClose;

private:
    std::array<eng::Node*, 4> m_quarters{};
    ArrowSide m_eArrowSide = ArrowSide::Above;
};
