/*
 * Opens the panel for an endless or a reward run and starts that run. open sets the mode flags
 * before it creates the panel, because init reads m_bEndlessPanel to choose which of the two nodes
 * to show. The start button goes on to the loading screen, while the exit button takes the mode
 * flags back.
 */
#include "ui/home/uiwujingLayer.h"

#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/common/LoadingScreens.h"
#include "ui/common/MenuKit.h"

bool uiwujingLayer::canEnterAwardMode() {
    const uiTools* menus = uiTools::getInstance();
    return menus->m_nAwardEntries > 0 && menus->clocks().snapshot().m_awardClock.isZero();
}

uiwujingLayer* uiwujingLayer::open(eng::Node* opener, Mode mode, Cover cover) {
    const bool endless = mode == Mode::Endless;
    uiTools::getInstance()->m_bEndlessPanel = endless;
    GameWorld* world = GameWorld::shared();
    world->m_bDoufuMode = false;
    // The endless and reward flags are set as opposites, so the level loader finds exactly one of
    // them on.
    world->setEndlessMode(endless);
    world->m_bAwardMode = !endless;

    if (cover == Cover::Shown) menu::showCover(opener);
    uiwujingLayer* panel = opener->add(create());
    panel->uiEefect();
    return panel;
}

bool uiwujingLayer::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    const SceneView view = SceneView::load(this, "Scene_moshi.csb");
    view.part("kuangjiat").bind("Button_6_0", this, &uiwujingLayer::menuExit);
    view.bind("Button_kaishi0", this, &uiwujingLayer::uiKaishiLaye);

    const bool endless = uiTools::getInstance()->m_bEndlessPanel;
    view.show("Node_wujinmoshi", endless);
    view.show("Node_jiangflimoshi", !endless);
    return true;
}

void uiwujingLayer::uiEefect() {
    menu::popIn(this);
}

void uiwujingLayer::uiKaishiLaye(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    GameWorld::shared()->m_bDoufuMode = false;
    loading::open(*this, LoadingType::Level);

    uiTools* menus = uiTools::getInstance();
    if (menus->m_bEndlessPanel) return;
    // Only a reward run uses up an entry, and the count stops at 0 instead of going negative.
    if (menus->m_nAwardEntries > 0) --menus->m_nAwardEntries;
    menus->m_bAwardEntered = true;
}

void uiwujingLayer::menuExit(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    // With both flags off, the loader goes back to treating the selected level as a story level.
    GameWorld::shared()->setEndlessMode(false);
    GameWorld::shared()->m_bAwardMode = false;
    menu::closeCovered(this);
}
