/*
 * Lists the home screens by name, each with a function that brings it up. Entries over Home work
 * on the layer that uiHomeScene holds, so that layer must exist before they are called; uiMain
 * replaces the whole scene instead.
 */
#include "scene/Director.h"
#include "ui/common/ScreenEntry.h"
#include "ui/common/uiDialogLayer.h"
#include "ui/common/uiTeachLayer.h"
#include "ui/home/uiGuankaLaye.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"
#include "ui/home/uiMain.h"
#include "ui/home/uiwujingLayer.h"

namespace {

using enum ScreenEntry::Over;

// Read at each call, since the layer does not exist yet when the constant table is built.
uiHome* map() {
    return uiHomeScene::layerhome;
}

constexpr ScreenEntry kScreens[] = {
    {"uiMain", Nothing, [](eng::Node&) { eng::Director::get().replaceScene(uiMain::createScene()); }},
    {"uiHome", Home, [](eng::Node&) {}},
    {"uiGuankaLaye", Home, [](eng::Node&) { uiGuankaLaye::open(map()); }},
    {"uiwujingLayer", Home, [](eng::Node&) { uiwujingLayer::open(map(), uiwujingLayer::Mode::Endless); }},
    {"uiSetLayer", Home, [](eng::Node&) { map()->showLayerSet(); }},
    {"uiDialogLayer", Home, [](eng::Node&) { uiDialogLayer::open(map(), DialogTextID::NotEnoughCoins); }},
    {"uiTeachLayer", Home,
     [](eng::Node&) {
         map()->addChild(uiTeachLayer::create("teach_25.png", {249, 67}, {400, 280}, false));
     }},
    {"uiTeachForceTouch", Home, [](eng::Node&) { map()->teachSecondSkill(); }},
};

}  // namespace

std::span<const ScreenEntry> homeScreens() {
    // The span points at a table with static lifetime, so callers may keep it.
    return kScreens;
}
