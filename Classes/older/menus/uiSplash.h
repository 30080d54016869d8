#pragma once

#include "scene/Layer.h"

/// Shows the logo for two seconds, then gives way to the title screen.
class uiSplash : public eng::Layer {
public:
    static eng::RefPtr<uiSplash> create() { return eng::make<uiSplash>(); }
    bool init();

private:
    static void doSplashOver(eng::Node* logo);
};
