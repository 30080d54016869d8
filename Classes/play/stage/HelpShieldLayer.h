#pragma once

#include "extension/advance/TouchDisableLayer.h"

namespace eng {
class SpriteFrame;
}

class DarknessLayer;

/// A lesson's spotlight: dims the screen around one node and swallows every touch that misses it.
class HelpShieldLayer : public TouchDisableLayer {
public:
    static eng::RefPtr<HelpShieldLayer> create() { return eng::make<HelpShieldLayer>(); }

    /// Lets touches through to `onlyTouchNode`, puts a pointer on it and shows the text picture.
    void initLayer(eng::Node* onlyTouchNode, eng::SpriteFrame* m_pTextFrame, eng::Vec2 textPos);
    /// Dims all but a hole at `holePos`, or on the node when that is (0, 0).
    void addDarkness(eng::Size holeSize, eng::Vec2 holePos);
    void removeDarkness();

    /// The nodes that touches get through to. Unlike the base's delegates they can be of any kind, and the
    /// shield offers them nothing: it declines the touches on them.
    using TouchDisableLayer::addDelegate;
    using TouchDisableLayer::removeDelegate;
    void addDelegate(eng::Node* node) override;
    void removeDelegate(eng::Node* node) override;
    void removeAllDelegate() override { m_vOpenNodes.clear(); }

    eng::Vec2 getdelegateMidPos() const { return delegateMidPos; }
    void setdelegateMidPos(eng::Vec2 point) { delegateMidPos = point; }

    /// Takes a touch that misses every open node; one on a node goes on to whatever lies there.
    bool onTouchBegan(const eng::Touch& touch) override;

private:
    bool coversAll() const override { return false; }
    static bool isTouchInsideNode(const eng::Node& node, const eng::Touch& touch);

    std::vector<eng::RefPtr<eng::Node>> m_vOpenNodes;
    eng::Vec2 delegateMidPos;
    DarknessLayer* m_pDarknessLayer = nullptr;
};
