#pragma once

#include "extension/advance/TouchDisableLayer.h"

/// The older main menu's about box.
class UIGameAbout : public TouchDisableLayer {
public:
    static eng::RefPtr<UIGameAbout> create() { return eng::make<UIGameAbout>(); }
    bool init();

    void onReturnPressed(eng::Node*) { removeFromParent(); }
};
