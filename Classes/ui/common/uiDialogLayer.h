#pragma once

#include <functional>

#include "ui/common/DialogTextID.h"
#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"

/// The popup that shows one message or asks one question. The answer goes to the bound callbacks or, without
/// an OK callback, into the words of DialogConfirmHandshake. It sells the sweep tickets itself.
/// Nothing in the game calls teachLayerCloseCallback.
class uiDialogLayer : public uiBaseLayer {
public:
    static eng::RefPtr<uiDialogLayer> create() { return eng::make<uiDialogLayer>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    /// Shows a message on top of `opener`.
    static uiDialogLayer* open(eng::Node* opener, DialogTextID id);
    /// For a sweep without a ticket: offers the large bundle, if the player can pay for it.
    static void offerSweepTickets(eng::Node* opener);

    bool init();
    void onEnter() override;
    void onExit() override;

    void setTextID(DialogTextID id);
    DialogTextID textID() const { return m_eTextID; }
    void bindingOKCallBack(std::function<void()> callback) { m_onOK = std::move(callback); }
    /// Run by the cancel and close buttons.
    void bindingCloseCallBack(std::function<void()> callback) { m_onClose = std::move(callback); }

    void menuOKCallback(eng::Widget* sender, eng::TouchPhase phase);
    void menuCancleCallback(eng::Widget* sender, eng::TouchPhase phase) { menuCloseCallback(sender, phase); }
    void menuCloseCallback(eng::Widget* sender, eng::TouchPhase phase);
    /// Presses OK.
    void teachLayerCloseCallback();
    /// The opening effect; the dialog unfolds by itself when it enters.
    void uiEefect() {}

    /// The story level, 0 to 17, that DialogTextID::LevelLocked names.
    static inline int level = 0;

private:
    void fillFigures();
    void arrangeButtons();

    SceneView m_view;
    DialogTextID m_eTextID = DialogTextID::None;
    std::function<void()> m_onOK;
    std::function<void()> m_onClose;
};
