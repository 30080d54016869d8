/*
 * Shows one resume button whose press pops the scene, so it must have been pushed over the scene
 * it returns to.
 */
#include "older/menus/UIGamePauseLayer.h"

#include "older/menus/OlderKit.h"
#include "scene/Director.h"

bool UIGamePauseLayer::init() {
    eng::frames::addSheet("dialogDefault.plist");
    older::button(this, "default_resume.png", eng::windowSize().center() + eng::Vec2(0, 70), 1,
                  &UIGamePauseLayer::onResumeGamePressed);
    return true;
}

void UIGamePauseLayer::onResumeGamePressed(eng::Node*) {
    eng::Director::get().popScene();
}
