#pragma once

#include "scene/Layer.h"

/// The older title screen: the logo scales in, the start plate rises, and then the small buttons appear.
/// Nothing in the game calls m_pBtnStartGameDownCallBack and onMoreGamePressedCallBack.
class UIMainMenuLayer : public eng::Layer {
public:
    static eng::RefPtr<UIMainMenuLayer> create() { return eng::make<UIMainMenuLayer>(); }
    static eng::RefPtr<eng::Scene> scene() { return eng::Scene::create(create()); }
    bool init();

    void onStartGamePressed(eng::Node* sender);
    void setGamePressed(eng::Node* sender);
    void onAboutClickCallBack(eng::Node* sender);
    void menuCloseCallback(eng::Node* sender);
    void onExitGameYes(eng::Node* dialog);
    void onExitGameNo(eng::Node* dialog);

    // No button is bound to these. The last two do nothing.
    void onMoreGamePressedCallBack(eng::Node* sender);
    void m_pBtnStartGameDownCallBack(eng::Node* sender);
    void aboutPressed(eng::Node*) {}
    void helpPressed(eng::Node*) {}

private:
    /// The title (biaoti) has scaled in.
    void biaotiActionCallBack();
    void playBgDoneCallBack();

    eng::Node* m_pStartPlate = nullptr;
};
