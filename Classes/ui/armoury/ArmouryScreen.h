#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayepp.h"

/// What the weapon screen and the equipment screen share: the top bar with its counters and shop buttons,
/// the way back to the map, the lists' sound and the frames' entrance.
class ArmouryScreen : public uiBaseLayepp {
public:
    /// Both open the shop.
    void menuBuyJin(eng::Widget* sender, eng::TouchPhase phase);
    void menuBuyBao(eng::Widget* sender, eng::TouchPhase phase) { menuBuyJin(sender, phase); }
    /// A list has scrolled: one sound for each finger.
    void menuSTouchCallback();
    void buttonOut() {}

protected:
    /// A node that slides to the place it has in the scene file, wherever an earlier slide has left it.
    struct Slider {
        Slider(eng::Node* slid = nullptr) : node(slid), home(slid ? slid->position() : eng::Vec2()) {}

        void slideIn(eng::Vec2 from, float seconds, float delay = 0) const;
        /// Ends any slide and puts the node in its place.
        void settle() const;
        void run(eng::RefPtr<eng::Action> slide) const;

        eng::Node* node;
        eng::Vec2 home;
    };
    static constexpr float kButtonTravel = 200;

    /// `switchButton` leads to the other of the two screens.
    void loadScreen(std::string_view sceneFile, std::string_view switchButton);
    /// Brings in the two frames and the two corner buttons.
    void enterFrames();
    void rollCurrencies();

    SceneView m_view;

private:
    Slider m_topBar;
    Slider m_bottomFrame;
    Slider m_backButton;
    Slider m_switchButton;
    eng::TextNode* m_pCoins = nullptr;
    eng::TextNode* m_pDiamonds = nullptr;
};
