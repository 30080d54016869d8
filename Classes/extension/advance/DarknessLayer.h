#pragma once

#include "scene/Layer.h"
#include "scene/Sprite.h"

namespace eng {
class RenderTexture;
}

// A lit spot of a DarknessLayer: its picture is the shape of the hole. It can follow a node.
class Light : public eng::Sprite {
public:
    static eng::RefPtr<Light> create(std::string_view file) { return eng::make<Light>(file); }
    bool init(std::string_view file);

    // Null once the node is gone; the light then stays where it is.
    eng::Node* getFollowNode() const { return m_pFollowNode.get(); }
    void setFollowNode(eng::Node* node) { m_pFollowNode = node; }

    void update(float dt) override;

protected:
    void draw(eng::Renderer&, const eng::DrawState&) override {}

private:
    eng::WeakPtr<eng::Node> m_pFollowNode;
};

// Dims the whole screen except where its lights are.
// Nothing in the game calls addLightWithNode and removeLightFollowWith; only they call removeLight.
class DarknessLayer : public eng::Layer {
public:
    static eng::RefPtr<DarknessLayer> create(eng::Color color = eng::kTransparent) {
        return eng::make<DarknessLayer>(color);
    }
    bool init(eng::Color color);

    eng::RenderTexture* getRender() const { return m_pRender; }

    // Both give null when the light's picture is missing.
    Light* addLight(eng::Vec2 point);
    Light* addLightWithNode(eng::Node* follow);
    void removeLight(Light* light);
    void removeLightFollowWith(eng::Node* follow);

private:
    void onDraw(eng::Renderer& renderer, const eng::DrawState& state) const;
    std::vector<Light*> lights() const;

    eng::RenderTexture* m_pRender = nullptr;
};
