/*
 * Builds a lesson's shield around one node, then filters touches against a list of open nodes.
 * initLayer() has to come before an addDarkness() that gives no position, because it records the
 * centre used instead. The list holds references, so an open node stays alive until it is taken
 * off.
 */
#include "stage/HelpShieldLayer.h"

#include <algorithm>

#include "actions/Actions.h"
#include "core/Log.h"
#include "extension/advance/DarknessLayer.h"
#include "stage/Placement.h"

namespace act = eng::act;

namespace {

constexpr eng::Color kDimColor{26, 26, 26, 179};
constexpr int kPointerOpacity = 150;
constexpr float kOpeningLightScale = 5;

}  // namespace

void HelpShieldLayer::initLayer(eng::Node* onlyTouchNode, eng::SpriteFrame* m_pTextFrame, eng::Vec2 textPos) {
    ENG_REQUIRE(onlyTouchNode, "a shield needs a node to point at");
    ENG_REQUIRE(m_pTextFrame, "a shield needs a text picture");
    addDelegate(onlyTouchNode);
    // Measured once, so neither the pointer nor the light follows if the node moves later.
    delegateMidPos = onlyTouchNode->toWorld(onlyTouchNode->size().center());

    add(eng::Sprite::create(eng::RefPtr(m_pTextFrame)))->setPosition(textPos);
    auto* pointer = place::sprite(this, "zhishi.png", delegateMidPos);
    pointer->setOpacity(kPointerOpacity);
    pointer->runAction(act::forever(act::sequence(act::scaleTo(0.6f, 1.6f), act::scaleTo(0.5f, 1))));
}

void HelpShieldLayer::addDarkness(eng::Size holeSize, eng::Vec2 holePos) {
    m_pDarknessLayer = add(DarknessLayer::create(kDimColor), -1);
    Light* light = m_pDarknessLayer->addLight(holePos == eng::Vec2() ? delegateMidPos : holePos);
    if (!light) return;

    const eng::Size full = light->size();
    light->setScale(kOpeningLightScale);
    // The final scale is the hole's size over the light's own: a light 200 wide and a hole 100
    // wide end at 0.5, down from 5.
    light->runAction(act::ease(eng::Ease::BackInOut, act::scaleTo(0.5f, holeSize.width / full.width,
                                                                  holeSize.height / full.height)));
}

void HelpShieldLayer::removeDarkness() {
    if (m_pDarknessLayer) m_pDarknessLayer->removeFromParent();
    m_pDarknessLayer = nullptr;
}

bool HelpShieldLayer::onTouchBegan(const eng::Touch& touch) {
    if (!getEnable() || !isAllParentVisible()) return false;
    // True takes the touch. With no open nodes, none_of is true and each touch is swallowed.
    return std::ranges::none_of(m_vOpenNodes,
                                [&](const auto& node) { return isTouchInsideNode(*node, touch); });
}

bool HelpShieldLayer::isTouchInsideNode(const eng::Node& node, const eng::Touch& touch) {
    // The bounding box is in the parent's space, so the touch is converted to that first. A node
    // without a parent counts as missed.
    return node.parent() && node.boundingBox().contains(node.parent()->toLocal(touch.location));
}

void HelpShieldLayer::addDelegate(eng::Node* node) {
    ENG_REQUIRE(node && node != this, "a shield lets touches through to other nodes");
    if (std::ranges::count(m_vOpenNodes, node, &eng::RefPtr<eng::Node>::get) == 0)
        m_vOpenNodes.emplace_back(node);
}

void HelpShieldLayer::removeDelegate(eng::Node* node) {
    std::erase_if(m_vOpenNodes, [node](const auto& open) { return open.get() == node; });
}
