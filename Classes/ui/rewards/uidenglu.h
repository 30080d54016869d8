#pragma once

#include "ui/common/uiBaseLayer.h"

/// The daily login reward.
class uidenglu : public uiBaseLayer {
public:
    static eng::RefPtr<uidenglu> create();
    void uiEefect();
};
