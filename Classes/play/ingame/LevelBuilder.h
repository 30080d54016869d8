#pragma once

#include <string>

#include "core/Ref.h"

class HudLayer;
class StageScene;

/// The part of a loading screen that builds a level. The costly steps fall on separate frames.
class LevelBuilder {
public:
    StageScene* getm_pStageScene() const { return m_pStageScene.get(); }
    void setm_pStageScene(eng::RefPtr<StageScene> stage) { m_pStageScene = std::move(stage); }
    HudLayer* getm_pHudLayer() const { return m_pHudLayer.get(); }
    void setm_pHudLayer(eng::RefPtr<HudLayer> hud) { m_pHudLayer = std::move(hud); }

protected:
    /// The frame on which each step runs.
    enum LevelBuildStep {
        kSheets = 9,
        kStage = 10,
        kMap = 20,
        kEnemies = 40,
        kMapSize = 60,
        kGuns = 70,
        kHud = 80,
        kConnect = 95,
        kBoxes = 99,
        kFinish = 100,
    };

    ~LevelBuilder() = default;

    /// Runs that frame's step, if it has one. False when the map is unusable: the build is then over, and the
    /// game is on its way back to the menus.
    [[nodiscard]] bool runBuildStep(int frame, const std::string& mapFile);
    /// Called with the new hero on the stage, before he is put on the map.
    virtual void initHeroPropties() {}
    void changeToGaming();

    eng::RefPtr<StageScene> m_pStageScene;
    eng::RefPtr<HudLayer> m_pHudLayer;

private:
    bool buildMap(const std::string& file);
};
