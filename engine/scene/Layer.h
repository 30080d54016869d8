#pragma once

#include "scene/Node.h"

namespace eng {

/// A node as large as the window that scales about its centre and is placed by its lower-left corner.
class Layer : public Node {
public:
    static RefPtr<Layer> create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its tint at its opacity.
class ColorLayer : public Layer {
public:
    static RefPtr<ColorLayer> create(Color color) { return make<ColorLayer>(color); }
    static RefPtr<ColorLayer> create(Color color, Size size);
    explicit ColorLayer(Color color = kTransparent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of what the Director shows.
class Scene : public Layer {
public:
    static RefPtr<Scene> create() { return make<Scene>(); }
    /// A new scene around one layer.
    static RefPtr<Scene> create(RefPtr<Node> content);
};

}  // namespace eng
