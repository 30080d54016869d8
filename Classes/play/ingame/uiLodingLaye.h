#pragma once

#include <string>

#include "ingame/LevelBuilder.h"
#include "ui/common/LoadingScreens.h"
#include "ui/common/uiBaseLayer.h"

namespace eng {
class ProgressSprite;
}

/// The loading screen. It builds the home menus or a level, at most one step a frame behind a filling
/// picture, and then replaces the running scene with what it built.
/// Nothing in the game calls createScene.
class uiLodingLaye : public uiBaseLayer, public LevelBuilder {
public:
    static eng::RefPtr<uiLodingLaye> create();
    static eng::RefPtr<eng::Scene> createScene();
    bool init();
    void onEnter() override;
    void onExit() override;

    void setLodingType(LoadingType type) { m_eType = type; }
    /// The map of the level that the mode flags and the selected level name.
    static std::string selectedMapFile();
    /// Tells the game state that level's chapter, from 0, and number, from 1. Both are 0 outside the story.
    static void noteSelectedLevel();
    /// The opening effect; the loading screen has none.
    void uiEefect() {}
    /// Does nothing: resources ("ziyuan") are loaded by the steps of the build.
    void loadZiyuan() {}

private:
    void myTimer();
    void runMenuBuildStep();
    void runLevelBuildStep();
    void initHeroPropties() override;
    void stopBuilding();

    LoadingType m_eType = LoadingType::Menus;
    int m_nFrame = 0;
    eng::ProgressSprite* m_pProgress = nullptr;
};
