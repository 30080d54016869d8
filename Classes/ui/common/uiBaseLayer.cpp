#include "ui/common/uiBaseLayer.h"

bool uiBaseLayer::init() {
    setTouchEnabled(true);
    return true;
}
