/*
 * Lays a shade, a picture and a close button on a touch-blocking layer; closing removes the layer
 * from its parent.
 */
#include "older/menus/UIGameAbout.h"

#include "older/menus/OlderKit.h"

bool UIGameAbout::init() {
    constexpr int kShadeAlpha = 200;
    if (!TouchDisableLayer::init()) return false;
    older::addShade(this, kShadeAlpha);
    place::sprite(this, "zi_guanyu.png", {400, 217.5f}, 1);
    addDelegate(older::button(this, "bc_an_guanbi02.png", {597, 320}, 3, &UIGameAbout::onReturnPressed));
    return true;
}
