/*
 * Loads a scene file, ties the top bar's buttons to the shop and wraps four nodes in Sliders for
 * the entrance. loadScreen has to run before enterFrames and rollCurrencies, which work on the
 * nodes it found.
 */
#include "ui/armoury/ArmouryScreen.h"

#include "actions/Actions.h"
#include "ui/armoury/uiShopLayer.h"
#include "ui/common/MenuKit.h"

namespace {

namespace act = eng::act;

constexpr int kTagSlide = 1;
constexpr float kFrameTravel = 100;

}  // namespace

// The offset is applied after run, because run settles the node at home first and would undo it.
// During the delay the node waits at home + from.
void ArmouryScreen::Slider::slideIn(eng::Vec2 from, float seconds, float delay) const {
    run(act::sequence(act::delay(delay), act::moveTo(seconds, home)));
    node->setPosition(home + from);
}

void ArmouryScreen::Slider::settle() const {
    node->stopActionByTag(kTagSlide);
    node->setPosition(home);
}

// Settling first stops the earlier slide, so two never pull at the same node.
void ArmouryScreen::Slider::run(eng::RefPtr<eng::Action> slide) const {
    settle();
    node->runAction(std::move(slide), kTagSlide);
}

void ArmouryScreen::loadScreen(std::string_view sceneFile, std::string_view switchButton) {
    m_view = SceneView::load(this, sceneFile);
    addChild(uiBaseLayepp::create());

    const SceneView topBar = m_view.part("kuangjia0");
    topBar.bind("Button_1", this, &ArmouryScreen::menuBuyJin);
    topBar.bind("Button_2", this, &ArmouryScreen::menuBuyBao);
    m_pCoins = m_view.get<eng::TextNode>("AtlasLabel_1888");
    m_pDiamonds = m_view.get<eng::TextNode>("AtlasLabel_1_1001");
    // The assignment builds a Slider, which records the node's present position as home; nothing
    // may have moved the node before this.
    m_topBar = topBar.root();
    m_bottomFrame = m_view.get("kuaijiadown");
    m_backButton = m_view.get("Button_Back");
    m_switchButton = m_view.get(switchButton);
}

void ArmouryScreen::enterFrames() {
    m_topBar.slideIn({0, kFrameTravel}, 0.2f);
    m_bottomFrame.slideIn({0, -kFrameTravel}, 0.15f);
    m_backButton.slideIn({-kButtonTravel, 0}, 0.15f);
    m_switchButton.slideIn({kButtonTravel, 0}, 0.15f);
}

void ArmouryScreen::rollCurrencies() {
    menu::rollCurrencies(m_pCoins, m_pDiamonds);
}

void ArmouryScreen::menuBuyJin(eng::Widget*, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) uiShopLayer::open(this);
}

void ArmouryScreen::menuSTouchCallback() {
    menu::playScrollSound();
}
