#pragma once

#include "extension/advance/TouchLayer.h"

/// A bare base for dialogs: it dims the screen, and passes the touches that it is given on to a menu. A
/// derived dialog supplies the menu and listens for the touches.
/// Nothing in the game calls okMenuItemCallback, onTouchBegan, onTouchEnded and onTouchMoved.
class DialogLayer : public eng::ColorLayer {
public:
    static eng::RefPtr<DialogLayer> create() { return eng::make<DialogLayer>(); }
    DialogLayer() : ColorLayer(eng::kBlack.withAlpha(125)) {}
    bool init();

    /// Claims every touch.
    bool onTouchBegan(const eng::Touch& touch);
    void onTouchMoved(const eng::Touch& touch);
    void onTouchEnded(const eng::Touch& touch);
    /// The menu hears of it as an end.
    void onTouchCancelled(const eng::Touch& touch) { onTouchEnded(touch); }

    void okMenuItemCallback(eng::Node* sender);
    void cancelMenuItemCallback(eng::Node*) { removeFromParent(false); }

protected:
    /// The bare dialog has no contents.
    void initDialog() {}

    eng::RefPtr<TouchLayer> m_pMenu;

private:
    bool m_bTouchedMenu = false;
};
