#pragma once

#include "scene/Layer.h"

/// The progress screen of a sweep.
class uiLoadingToWin : public eng::Layer {
public:
    static eng::RefPtr<uiLoadingToWin> create();
};
