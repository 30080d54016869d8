/*
 * Paints a render texture with one colour and erases the shape of each light from it. Light draws
 * nothing by itself: onDraw goes through the layer's Light children and draws their frames with
 * the erasing blend. There is no separate list of lights, so adding or removing a child is all it
 * takes to open or close a hole.
 */
#include "extension/advance/DarknessLayer.h"

#include <cstdint>

#include "core/Log.h"
#include "scene/RenderTexture.h"

namespace {
constexpr int kDarknessDepth = 99;
}

bool Light::init(std::string_view file) {
    setPicture(file);
    return frame() != nullptr;
}

void Light::update(float) {
    const eng::Node* node = getFollowNode();
    // The world position is used as it is for the light's own, which matches only while the
    // light's parent sits untransformed at the world's origin.
    if (node && node->parent()) setPosition(node->parent()->toWorld(node->position()));
}

bool DarknessLayer::init(eng::Color color) {
    m_pRender = add(eng::RenderTexture::create(size()), kDarknessDepth);
    m_pRender->setPosition(size().center());
    m_pRender->setClearColor(color);
    m_pRender->setPainter(
        [this](eng::Renderer& renderer, const eng::DrawState& state) { onDraw(renderer, state); });
    return true;
}

// The texture covers the layer exactly, so the lights' places hold in it as they are.
void DarknessLayer::onDraw(eng::Renderer& renderer, const eng::DrawState& state) const {
    for (const Light* light : lights()) {
        if (!light->isVisible() || !light->frame()) continue;
        // The light's opacity becomes the alpha of the erasing, so a fading light has a weaker
        // hole.
        const eng::DrawState hole{state.transform * light->toParentTransform(),
                                  eng::kWhite.withAlpha(light->opacity())};
        light->frame()->draw(renderer, hole, eng::kBlendErase);
    }
}

std::vector<Light*> DarknessLayer::lights() const {
    std::vector<Light*> found;
    for (const auto& child : children()) {
        if (auto* light = dynamic_cast<Light*>(child.get())) found.push_back(light);
    }
    return found;
}

Light* DarknessLayer::addLight(eng::Vec2 point) {
    const auto light = Light::create("light.png");
    if (!light) return nullptr;
    light->setPosition(point);
    eng::log("add light x = %f,y = %f", point.x, point.y);
    return add(light);
}

Light* DarknessLayer::addLightWithNode(eng::Node* follow) {
    ENG_REQUIRE(follow, "follow");
    Light* light = addLight(follow->position());
    if (!light) return nullptr;
    light->setFollowNode(follow);
    // Only lights that follow a node need update; one made by addLight alone keeps its point. The
    // first update also replaces the starting position, which was taken in the space of the node's
    // parent.
    light->scheduleUpdate();
    return light;
}

void DarknessLayer::removeLight(Light* light) {
    ENG_REQUIRE(light, "light");
    ENG_REQUIRE(light->parent() == this, "light->getParent() == this");
    eng::log("DarknessLayer:remove light@%d", static_cast<int>(reinterpret_cast<std::intptr_t>(light)));
    removeChild(light);
}

void DarknessLayer::removeLightFollowWith(eng::Node* follow) {
    ENG_REQUIRE(follow, "follow");
    // lights() returns a separate vector, so removing children inside the loop does not disturb
    // it.
    for (Light* light : lights()) {
        if (light->getFollowNode() == follow) removeLight(light);
    }
}
