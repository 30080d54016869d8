/*
 * Turns on touch input and modality for the popups built on it.
 */
#include "ui/common/uiBaseLayer.h"

bool uiBaseLayer::init() {
    setTouchEnabled(true);
    setModal(true);
    return true;
}
