#pragma once

#include <functional>

#include "core/Value.h"
#include "ui/common/uiBaseLayer.h"

/// The results of a level. It pays the level's reward as it opens.
class uiWinLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uiWinLaye> create(const eng::ValueMap& award, int grade, bool isSweep, int coins,
                                         int diamonds);

    /// Run by the next button, in place of leaving for the menus.
    void bindCloseCallBack(std::function<void()> callback);
};
