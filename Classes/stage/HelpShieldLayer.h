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

    eng::Vec2 getdelegateMidPos() const { return delegateMidPos; }
    void setdelegateMidPos(eng::Vec2 point) { delegateMidPos = point; }

    bool onTouchBegan(eng::Touch& touch) override;
    // Unlike its base, the shield forwards nothing: the nodes get their touches from the dispatcher.
    void onTouchMoved(eng::Touch&) override {}
    void onTouchEnded(eng::Touch&) override {}
    void onTouchCancelled(eng::Touch&) override {}

private:
    static bool isTouchInsideNode(const eng::Node& node, const eng::Touch& touch);

    eng::Vec2 delegateMidPos;
    DarknessLayer* m_pDarknessLayer = nullptr;
};
