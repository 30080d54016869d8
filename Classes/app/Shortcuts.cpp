#include "app/Shortcuts.h"

#include <algorithm>

#include "app/ScreenCatalogue.h"
#include "scene/Director.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/home/uiHomeScene.h"

namespace shortcuts {
namespace {

constexpr int kLongestLoad = 600;  // frames

/// Steps until the scene has stopped changing and `arrived` holds.
template <class Arrived>
bool settle(const Step& step, Arrived arrived) {
    for (int frame = 0; frame < kLongestLoad; ++frame) {
        step();
        if (!eng::Director::get().isChangingScene() && arrived()) return true;
    }
    return false;
}

bool settle(const Step& step) {
    return settle(step, [] { return true; });
}

/// Taps a story level's opening dialogue away and waits until the level can be played.
bool tapThroughOpening(const Step& step) {
    eng::Input& input = eng::Director::get().input();
    const auto tapAndStep = [&] {
        input.touchDown(0, eng::windowSize().center());
        input.touchUp(0);
        step();
    };
    return settle(tapAndStep, [] { return StageScene::stageScene->getm_pHud()->acceptsSticks(); });
}

}  // namespace

void skipTutorial() {
    GameWorld::shared()->m_nTeachingStep =
        std::max<int>(GameWorld::shared()->m_nTeachingStep, TeachStep::kDone);
}

bool enterHome(const Step& step) {
    GameWorld::shared()->replaceToLittleLevelUI();
    return settle(step,
                  [] { return dynamic_cast<uiHomeScene*>(eng::Director::get().runningScene()) != nullptr; });
}

bool enterLevel(Mode mode, int index, const Step& step) {
    GameWorld& world = *GameWorld::shared();
    uiTools& menus = *uiTools::getInstance();
    if (mode != Mode::Story || index > 0 || world.m_nTeachingStep != TeachStep::kMove) skipTutorial();
    // The level that fades out must not play on under the next one's mode flags.
    if (StageScene::stageScene && StageScene::stageScene->isRunning()) StageScene::stageScene->pauseLevel();
    // What shows closes first: the results, for one, move the selection on as they close.
    eng::Director::get().replaceScene(eng::Scene::create());
    if (!settle(step)) return false;
    world.m_bEndlessMode = mode == Mode::Endless;
    world.m_bAwardMode = mode == Mode::Reward;
    world.m_bDoufuMode = menus.m_bDoufuMode = mode == Mode::Doufu;
    menus.m_nCurLevelIndex = index;
    menus.m_nCurChapter = index / kLevelsPerChapter;
    world.replaceToLoading();
    return settle(step, [] { return StageScene::stageScene && StageScene::stageScene->isRunning(); });
}

bool openScreen(const ScreenEntry& screen, const Step& step) {
    eng::Director& director = eng::Director::get();
    bool ready = false;
    switch (screen.over) {
        case ScreenEntry::Over::Nothing:
            director.replaceScene(eng::Scene::create());
            ready = settle(step);
            break;
        case ScreenEntry::Over::Home:
            skipTutorial();
            ready = enterHome(step);
            break;
        case ScreenEntry::Over::Level:
            skipTutorial();
            ready = enterLevel(Mode::Story, 0, step) && tapThroughOpening(step);
            break;
    }
    if (!ready) return false;
    screen.open(*director.runningScene());
    return settle(step);
}

}  // namespace shortcuts
