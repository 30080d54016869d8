#pragma once

#include "ui/common/uiBaseLayer.h"

namespace eng {
class ProgressSprite;
}

class HudLayer;
class StageScene;

/// What the loading screen builds.
enum class LoadingType { Menus = 0, Level = 1 };

/// The loading screen. It builds the home menus or a level, at most one step a frame behind a filling
/// picture, and then replaces the running scene with what it built.
class uiLodingLaye : public uiBaseLayer {
public:
    static eng::RefPtr<uiLodingLaye> create();
    static eng::RefPtr<eng::Scene> createScene();
    uiLodingLaye();
    ~uiLodingLaye() override;
    bool init();
    void onEnter() override;

    void setLodingType(LoadingType type) { m_eType = type; }
    /// The opening effect; the loading screen has none.
    void uiEefect() {}

    StageScene* getm_pStageScene() const { return m_pStageScene.get(); }
    void setm_pStageScene(eng::RefPtr<StageScene> stage);
    HudLayer* getm_pHudLayer() const { return m_pHudLayer.get(); }
    void setm_pHudLayer(eng::RefPtr<HudLayer> hud);

private:
    void myTimer(float dt);

    LoadingType m_eType = LoadingType::Menus;
    int m_nFrame = 0;
    eng::ProgressSprite* m_pProgress = nullptr;
    eng::RefPtr<StageScene> m_pStageScene;
    eng::RefPtr<HudLayer> m_pHudLayer;
};
