#pragma once

#include "extension/advance/TouchLayer.h"

/// The modal base of the popups: it swallows every touch that the popup's own widgets leave. On its own it
/// is a full-screen touch blocker.
class uiBaseLayer : public TouchLayer {
public:
    static eng::RefPtr<uiBaseLayer> create() { return eng::make<uiBaseLayer>(); }
    bool init();

    // A second finger can switch screens under an open popup, which must not block the new one unseen.
    bool onTouchBegan(const eng::Touch&) override { return isAllParentVisible(); }
};
