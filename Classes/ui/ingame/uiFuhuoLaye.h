#pragma once

#include <functional>

#include "ui/common/uiBaseLayer.h"

/// Offers the fallen hero a revival ("fuhuo").
class uiFuhuoLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uiFuhuoLaye> create();

    /// Run after a revival, never on giving up.
    void bindCloseCallBack(std::function<void()> callback);
};
