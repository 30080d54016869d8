#pragma once

#include "ui/common/uiBaseLayer.h"

/// The shop, which sells sweep tickets.
class uiShopLayer : public uiBaseLayer {
public:
    static eng::RefPtr<uiShopLayer> create();

    /// Run by the close button.
    void bindCloseCallBack(std::function<void()> callback);
};
