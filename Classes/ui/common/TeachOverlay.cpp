/*
 * Builds the tutorial's picture around m_target, which must be set before the mask or arrow is
 * added, as both read it at once. Four copies of one picture meet at the target to form the mask;
 * they fade in together and later fly apart, and the end of that flight removes the overlay.
 */
#include "ui/common/TeachOverlay.h"

#include "actions/Actions.h"
#include "scene/Sprite.h"
#include "ui/common/MenuKit.h"
#include "widgets/SceneFile.h"

namespace {

namespace act = eng::act;

constexpr eng::Size kTargetSize{70, 50};
constexpr float kArrowDistance = 60;
constexpr int kFigureDepth = 1;
constexpr int kArrowDepth = 11;
constexpr const char* kArrowScene = "animation/jiantoutub.csb";

// The quadrant that each quarter of the mask covers. Unflipped, the picture lies up and to the left.
constexpr eng::Vec2 kQuadrants[] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

}  // namespace

void TeachOverlay::fadeInMask(std::function<void()> opened) {
    for (std::size_t i = 0; i < m_quarters.size(); ++i) {
        const bool right = kQuadrants[i].x > 0;
        const bool below = kQuadrants[i].y < 0;
        auto* quarter = add(eng::Sprite::create("teachBG.png"));
        quarter->setFlippedX(right);
        quarter->setFlippedY(below);
        // The anchor is the corner that touches the target: the upper left quarter hangs by its
        // lower right corner, (1, 0).
        quarter->setAnchor({right ? 0 : 1, below ? 1 : 0});
        quarter->setPosition(m_target);
        quarter->setOpacity(0);
        quarter->runAction(act::fadeIn(kMaskSeconds));
        m_quarters[i] = quarter;
    }
    // Waits on one quarter only, so the callback runs once, as the fade ends.
    m_quarters.back()->runAction(act::after(kMaskSeconds, std::move(opened)));
}

void TeachOverlay::scatterMask() {
    for (std::size_t i = 0; i < m_quarters.size(); ++i) {
        // Each quarter travels a full overlay width and height: at 960 by 640 the first moves by
        // (-960, 640). The quarters must exist by now, so fadeInMask has to come first.
        const eng::Vec2 away{kQuadrants[i].x * size().width, kQuadrants[i].y * size().height};
        m_quarters[i]->runAction(act::ease(eng::Ease::SineIn, act::moveBy(kMaskSeconds, away)));
    }
    m_quarters.front()->runAction(act::after(kMaskSeconds, [this] { removeFromParent(); }));
}

eng::Node* TeachOverlay::addArrow() {
    eng::Node* arrow = add(eng::loadScene(kArrowScene), kArrowDepth);
    arrow->setTag(kTagArrow);
    menu::playLooping(arrow, kArrowScene);

    // Left gives -1: the arrow stands 60 to the left, turned by -90 degrees. Above gives 0: it
    // stands 60 higher, unturned.
    const int side = m_eArrowSide == ArrowSide::Left ? -1 : m_eArrowSide == ArrowSide::Right ? 1 : 0;
    arrow->setAnchor({0.5f, 0});
    arrow->setPosition(m_target + eng::Vec2(side, side == 0 ? 1 : 0) * kArrowDistance);
    arrow->setRotation(90.0f * side);
    return arrow;
}

void TeachOverlay::addFigure(const std::string& tip, eng::Vec2 at, bool flipped) {
    if (tip.empty()) return;
    auto* figure = add(eng::Sprite::create("uiButtonInGame/rendi.png"), kFigureDepth);
    figure->setTag(kTagFigure);
    figure->setPosition(at);
    figure->setFlippedX(flipped);
    // Lets the words, a child of the figure, fade together with it.
    figure->setCascadeOpacity(true);

    auto* words = figure->add(eng::Sprite::create("uiButtonInGame/" + tip));
    words->setName(tip);
    const TipPlacement placement = tipPlacement();
    words->setAnchor(flipped ? placement.flippedAnchor : placement.anchor);
    words->setPosition(flipped ? placement.flippedAt : placement.at);
}

bool TeachOverlay::isOnTarget(eng::Vec2 point) const {
    // The screen point is first brought into the overlay's own space. A target at (100, 100) takes
    // touches from x 65 to 135 and y 75 to 125.
    return eng::Rect(m_target - kTargetSize.center(), kTargetSize).contains(toLocal(point));
}
