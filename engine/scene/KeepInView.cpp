#include "scene/KeepInView.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "scene/Director.h"
#include "scene/Node.h"

namespace eng {
namespace {

/// The upright box, in the world, around everything shown of the subtree.
std::optional<Rect> drawnBox(const Node& node) {
    if (!node.isVisible()) return std::nullopt;
    std::optional<Rect> box;
    if (node.size().width > 0 && node.size().height > 0)
        box = node.toWorldTransform().apply(Rect({}, node.size()));
    for (const RefPtr<Node>& child : node.children()) {
        const std::optional<Rect> inner = drawnBox(*child);
        if (!inner) continue;
        if (!box) {
            box = inner;
            continue;
        }
        const float left = std::min(box->x, inner->x), bottom = std::min(box->y, inner->y);
        box = Rect(left, bottom, std::max(box->right(), inner->right()) - left,
                   std::max(box->top(), inner->top()) - bottom);
    }
    return box;
}

/// How far [low, high] moves to lie within [least, most].
float shiftInto(float low, float high, float least, float most) {
    if (low < least || high - low > most - least) return least - low;
    return high > most ? most - high : 0;
}

}  // namespace

void keepInView(Node& node) {
    struct Places {
        Vec2 wanted;
        Vec2 placed;
    };
    auto places = std::make_shared<Places>(Places{node.position(), node.position()});
    node.schedule("keep in view", 0, [&node, places](float) {
        // A position that this did not set is the node's new place.
        if (!(node.position() == places->placed)) places->wanted = node.position();
        node.setPosition(places->wanted);
        places->placed = places->wanted;
        const std::optional<Rect> box = drawnBox(node);
        if (!box || !node.parent() || !node.isShown()) return;
        const Node& parent = *node.parent();
        const Vec2 place = parent.toWorld(places->wanted);
        const Size view = Director::get().designSize();
        // Drawn in, it would point at nothing there is to see.
        if (!Rect({}, view).contains(place)) return;
        const Vec2 shift(shiftInto(box->x, box->right(), 0, view.width),
                         shiftInto(box->y, box->top(), 0, view.height));
        if (shift == Vec2()) return;
        places->placed = parent.toLocal(place + shift);
        node.setPosition(places->placed);
    });
}

}  // namespace eng
