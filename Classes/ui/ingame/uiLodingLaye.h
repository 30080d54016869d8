#pragma once

#include <string>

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
    bool init();
    void onEnter() override;

    void setLodingType(LoadingType type) { m_eType = type; }
    /// The map of the level that the mode flags and the selected level name.
    static std::string selectedMapFile();
    /// Tells the game state that level's chapter, from 0, and number, from 1. Both are 0 outside the story.
    static void noteSelectedLevel();
    /// The opening effect; the loading screen has none.
    void uiEefect() {}

    StageScene* getm_pStageScene() const { return m_pStageScene.get(); }
    void setm_pStageScene(eng::RefPtr<StageScene> stage) { m_pStageScene = std::move(stage); }
    HudLayer* getm_pHudLayer() const { return m_pHudLayer.get(); }
    void setm_pHudLayer(eng::RefPtr<HudLayer> hud) { m_pHudLayer = std::move(hud); }

private:
    void myTimer();
    void runMenuBuildStep();
    void runLevelBuildStep();
    void buildMap();
    void initHeroPropties();
    void changeToGaming();
    void stopBuilding();

    LoadingType m_eType = LoadingType::Menus;
    int m_nFrame = 0;
    eng::ProgressSprite* m_pProgress = nullptr;
    eng::RefPtr<StageScene> m_pStageScene;
    eng::RefPtr<HudLayer> m_pHudLayer;
};
