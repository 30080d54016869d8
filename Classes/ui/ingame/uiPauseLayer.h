#pragma once

#include <functional>

#include "ui/common/OptionsLayer.h"

/// The pause screen of a level.
class uiPauseLayer : public OptionsLayer {
public:
    static eng::RefPtr<uiPauseLayer> create();

    /// Run when the player resumes.
    void bindCloseCallBack(std::function<void()> callback);
};
