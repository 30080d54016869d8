/*
 * Runs the tutorial step that belongs to the home map when the map is shown. m_nTeachingStep picks
 * the step, and a step without a case here does nothing. Each spotlight gets a callback that
 * presses the real button's handler, so the tutorial takes the same path as a normal press.
 */
#include "state/GameWorld.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiTeachForceTouch.h"
#include "ui/common/uiTeachLayer.h"
#include "ui/home/uiHome.h"

namespace {

// Where "Scene_Home.csb" has the two widgets that the tutorial points at.
constexpr eng::Vec2 kEquipmentButton{249, 67};
constexpr eng::Vec2 kFirstLevelButton{243, 297};

// The callback keeps a bare pointer to the home map, so it must not run after the map is gone.
void pointAtEquipment(uiHome* home, const char* tip) {
    uiTeachForceTouch::spotlight(home, tip, kEquipmentButton, {563, 255}, true,
                                 [home] { home->onEquipPressed(); });
}

}  // namespace

void uiHome::onShowCallBack() {
    switch (GameWorld::shared()->m_nTeachingStep) {
        case TeachStep::kEquip: pointAtEquipment(this, "teach_1.png"); break;
        case TeachStep::kMove:
            uiTeachForceTouch::spotlight(this, "teach_2.png", kFirstLevelButton, {330, 140}, false,
                                         [this] { onLevelOnePressed(); });
            break;
        case TeachStep::kSecondSkill: teachSecondSkill(); break;
        default: break;
    }
}

void uiHome::teachSecondSkill() {
    pointAtEquipment(this, "teach_37.png");
}

void uiHome::onEquipPressed() {
    menu::press(this, &uiHome::menuBackCallback, homeButton(HomeButton::Equipment));
}

void uiHome::onLevelOnePressed() {
    // The level buttons must have been built by now, since the first entry is read without a
    // check.
    menu::press(this, &uiHome::menuLevelCallBack, m_levels[0].button);
}

void uiHome::showteach_equip() {
    addChild(uiTeachLayer::create("", {238, 62}, {400, 240}, false));
}
