#pragma once

#include <functional>

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The shop, which offers two bundles of sweep tickets. The message dialog that it opens makes the sale.
class uiShopLayer : public uiBaseLayer {
public:
    static eng::RefPtr<uiShopLayer> create() { return eng::make<uiShopLayer>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    /// Shows the shop above a menu and its popups.
    static void open(eng::Node* opener);

    bool init();
    void onEnter() override;
    void onExit() override;
    void uiEefect();
    void myTimer(float dt);

    /// Run before the shop closes.
    void bindCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }
    void runCloseAction();

    void menuStop(eng::Widget* sender, eng::TouchPhase phase);
    void menuType(eng::Widget* sender, eng::TouchPhase phase);
    void menuBuy(eng::Widget* sender, eng::TouchPhase phase);

private:
    void showPage(int page);

    SceneView m_view;
    std::function<void()> m_onClose;
};
