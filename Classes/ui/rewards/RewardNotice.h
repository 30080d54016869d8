#pragma once

#include <string_view>

#include "ui/common/uiBaseLayer.h"

namespace eng {
class Widget;
}

/// A popup that only shows a scene about some rewards, with a close button. The rewards themselves are
/// claimed on the tasks screen.
/// Nothing in the game calls menuYijianCallback.
class RewardNotice : public uiBaseLayer {
public:
    void uiEefect();
    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuYijianCallback(eng::Widget* sender, eng::TouchPhase phase);
    void nextUI() {}
    void nextA() {}

protected:
    bool initNotice(std::string_view sceneFile);

private:
    virtual void close() = 0;
};
