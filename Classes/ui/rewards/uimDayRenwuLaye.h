#pragma once

#include "ui/common/uiBaseLayer.h"

/// The daily tasks, online rewards and achievements.
class uimDayRenwuLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uimDayRenwuLaye> create();
    void uiEefect(int tab);
    void updateView();
};
