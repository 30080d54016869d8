/*
 * Builds window-sized layers, paints a coloured one as a single filled rectangle and wraps content
 * in a new scene.
 */
#include "scene/Layer.h"

#include "render/Renderer.h"
#include "scene/Director.h"

namespace eng {

Layer::Layer() {
    setSize(windowSize());
    setAnchor(kAnchorCenter);
    setPlacedByAnchor(false);
}

ColorLayer::ColorLayer(Color color) {
    // setColor ignores the alpha, so the opacity has to be taken from it separately.
    Node::setColor(color);
    Node::setOpacity(color.a);
}

RefPtr<ColorLayer> ColorLayer::create(Color color, Size size) {
    auto layer = create(color);
    layer->setSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(state.transform, Rect({}, size()), state.color);
}

RefPtr<Scene> Scene::create(RefPtr<Node> content) {
    auto scene = create();
    scene->addChild(std::move(content));
    return scene;
}

}  // namespace eng
