#pragma once

#include "older/menus/CutSceneLayer.h"

/// The comic's third page: Wren opens the van's cargo and fights back.
class UIBeforeGameCGLayer3 : public CutSceneLayer {
public:
    static eng::RefPtr<UIBeforeGameCGLayer3> create() { return eng::make<UIBeforeGameCGLayer3>(); }

    void onContinuePressed(eng::Node*) override { turnPage(); }
    /// A jitter about where the node stands, for the caller to run.
    eng::ActionPtr runRakeAction(const eng::Node* node) const { return jitter(node->position()); }

private:
    void initUI() override;
    void showNextPage() override;

    // Each step runs when the one before it has played.
    void girlFenNvCallBack();
    void gunCallBack();
    void girlShootCallBack();
    void gunFireDownCallBack();
    void doudongCallBack();
    void jiangshiBaoTouCallBack() { turnPage(); }

    eng::Node* m_pGun = nullptr;
    eng::Node* m_pGirl = nullptr;
};
