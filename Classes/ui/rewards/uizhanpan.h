#pragma once

#include "ui/common/uiBaseLayer.h"

/// The lucky wheel.
class uizhanpan : public uiBaseLayer {
public:
    static eng::RefPtr<uizhanpan> create();
    void uiEefect();
};
