#pragma once

#include "scene/Layer.h"

/// A bare base for dialogs: it dims the screen. It takes no touches; a derived dialog would listen for them
/// and make its buttons its own.
/// Nothing in the game calls okMenuItemCallback.
class DialogLayer : public eng::ColorLayer {
public:
    static eng::RefPtr<DialogLayer> create() { return eng::make<DialogLayer>(); }
    DialogLayer() : ColorLayer(eng::kBlack.withAlpha(125)) {}
    bool init();

    void okMenuItemCallback(eng::Node* sender);
    void cancelMenuItemCallback(eng::Node*) { removeFromParent(false); }

protected:
    /// The bare dialog has no contents.
    void initDialog() {}
};
