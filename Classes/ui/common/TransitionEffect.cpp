/*
 * Replaces the running scene, optionally through one of 41 numbered transitions. A switch by id
 * records the new and the former id, builds the scene and passes it to the overload that takes a
 * scene. That one wraps it by way of createTransition, which picks a factory from a table by
 * number, and hands the result to the director. The ids are static, so they outlast the scenes
 * they describe.
 */
#include "ui/common/TransitionEffect.h"

#include <iterator>

#include "extension/utils/GameResetStep.h"
#include "ui/armoury/uiEquip.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiMain.h"
#include "ui/home/uiSetLayer.h"

namespace {

using enum eng::Transition::Effect;
using enum eng::Transition::Side;
using Factory = eng::RefPtr<eng::Transition> (*)(float duration, eng::RefPtr<eng::Scene> scene);

constexpr float kSwitchSeconds = 0.8f;

// By kind.
constexpr Factory kTransitions[] = {
    FixedTransition<JumpZoom>::create,
    FixedTransition<SweepAnticlockwise>::create,
    FixedTransition<SweepClockwise>::create,
    FixedTransition<WipeHorizontal>::create,
    FixedTransition<WipeVertical>::create,
    FixedTransition<WipeOutward>::create,
    FixedTransition<WipeInward>::create,
    FixedTransition<CrossFade>::create,
    PageTransitionForward::create,
    PageTransitionBackward::create,
    FixedTransition<FadeTiles, Right>::create,  // 10
    FixedTransition<FadeTiles, Left>::create,
    FixedTransition<FadeRows, Up>::create,
    FixedTransition<FadeRows, Down>::create,
    FixedTransition<TilesOff>::create,
    FixedTransition<SplitRows>::create,
    FixedTransition<SplitColumns>::create,
    FixedTransition<Fade>::create,
    FadeWhiteTransition::create,
    FlipXLeftOver::create,
    FlipXRightOver::create,  // 20
    FlipYUpOver::create,
    FlipYDownOver::create,
    FlipAngularLeftOver::create,
    FlipAngularRightOver::create,
    ZoomFlipXLeftOver::create,
    ZoomFlipXRightOver::create,
    ZoomFlipYUpOver::create,
    ZoomFlipYDownOver::create,
    ZoomFlipAngularLeftOver::create,
    ZoomFlipAngularRightOver::create,  // 30
    FixedTransition<ShrinkGrow>::create,
    FixedTransition<RotateZoom>::create,
    FixedTransition<MoveIn, Left>::create,
    FixedTransition<MoveIn, Right>::create,
    FixedTransition<MoveIn, Up>::create,
    FixedTransition<MoveIn, Down>::create,
    FixedTransition<SlideIn, Left>::create,
    FixedTransition<SlideIn, Right>::create,
    FixedTransition<SlideIn, Up>::create,
    FixedTransition<SlideIn, Down>::create,  // 40
};

const GameResetStep restart = GameResetStep::restoring(
    TransitionEffect::curSceneID, TransitionEffect::preSceneID, TransitionEffect::loadResID);

}  // namespace

eng::RefPtr<eng::Transition> createTransition(int kind, float duration, eng::RefPtr<eng::Scene> scene) {
    // Page turns, kinds 8 and 9, switch the depth test on in their factories. It must therefore go
    // off before the factory runs: a page turn then gets it back, and the other kinds run without
    // it.
    eng::Director::get().setDepthTest(false);
    // std::ssize is signed, so the comparison with an int mixes no signs. Kind 40 is the last
    // entry, and 41 gives null.
    if (kind < 0 || kind >= std::ssize(kTransitions)) return nullptr;
    return kTransitions[kind](duration, std::move(scene));
}

void TransitionEffect::runWithScene(eng::RefPtr<eng::Scene> scene) {
    curSceneID = kFirst;
    eng::Director::get().runScene(std::move(scene));
}

void TransitionEffect::setScene(eng::RefPtr<eng::Scene> scene, int kind) {
    // A null scene skips the wrapping, and so does kNoTransition, which makes the switch
    // immediate.
    if (scene && kind != kNoTransition) scene = createTransition(kind, kSwitchSeconds, scene);
    eng::Director::get().replaceScene(std::move(scene));
}

void TransitionEffect::setScene(int sceneId, int kind, int otherId) {
    loadResID = -1;
    // From kHome, setScene(kWeapon, 7, kNoScene) leaves preSceneID at 2 and curSceneID at 3 and
    // cross-fades to uiWeapon. The ids change before the scene is built, so code run by
    // createScene already sees the new pair.
    preSceneID = std::exchange(curSceneID, sceneId);
    setScene(sceneByID(otherId == kNoScene ? sceneId : otherId), kind);
}

eng::RefPtr<eng::Scene> TransitionEffect::sceneByID(int sceneId) {
    switch (sceneId) {
        case kTitle: return uiMain::createScene();
        case kHome: return uiHome::createScene();
        case kWeapon: return uiWeapon::createScene();
        case kEquipment: return uiEquip::createScene();
        case kSettings: return uiSetLayer::createScene();
        // kFirst, the id that runWithScene records, has no case either and gives null.
        default: return nullptr;
    }
}
