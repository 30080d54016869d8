#pragma once

#include "scene/Director.h"
#include "scene/Transition.h"

// An engine transition with its effect and side fixed.
template <eng::Transition::Effect kEffect, eng::Transition::Side kSide = eng::Transition::Side::Left>
struct FixedTransition {
    static eng::RefPtr<eng::Transition> create(float duration, eng::RefPtr<eng::Scene> scene) {
        return eng::Transition::create(kEffect, duration, std::move(scene), kSide);
    }
};

// Page turns also switch the director's depth test on.
template <eng::Transition::Side kSide>
struct PageTransition {
    static eng::RefPtr<eng::Transition> create(float duration, eng::RefPtr<eng::Scene> scene) {
        eng::Director::get().setDepthTest(true);
        return FixedTransition<eng::Transition::Effect::PageTurn, kSide>::create(duration, std::move(scene));
    }
};

struct FadeWhiteTransition {
    static eng::RefPtr<eng::Transition> create(float duration, eng::RefPtr<eng::Scene> scene) {
        return eng::Transition::fade(duration, std::move(scene), eng::kWhite);
    }
};

using PageTransitionForward = PageTransition<eng::Transition::Side::Left>;
using PageTransitionBackward = PageTransition<eng::Transition::Side::Right>;
using FlipXLeftOver = FixedTransition<eng::Transition::Effect::Flip, eng::Transition::Side::Left>;
using FlipXRightOver = FixedTransition<eng::Transition::Effect::Flip, eng::Transition::Side::Right>;
using FlipYUpOver = FixedTransition<eng::Transition::Effect::Flip, eng::Transition::Side::Up>;
using FlipYDownOver = FixedTransition<eng::Transition::Effect::Flip, eng::Transition::Side::Down>;
using FlipAngularLeftOver =
    FixedTransition<eng::Transition::Effect::FlipAngular, eng::Transition::Side::Left>;
using FlipAngularRightOver =
    FixedTransition<eng::Transition::Effect::FlipAngular, eng::Transition::Side::Right>;
using ZoomFlipXLeftOver = FixedTransition<eng::Transition::Effect::ZoomFlip, eng::Transition::Side::Left>;
using ZoomFlipXRightOver = FixedTransition<eng::Transition::Effect::ZoomFlip, eng::Transition::Side::Right>;
using ZoomFlipYUpOver = FixedTransition<eng::Transition::Effect::ZoomFlip, eng::Transition::Side::Up>;
using ZoomFlipYDownOver = FixedTransition<eng::Transition::Effect::ZoomFlip, eng::Transition::Side::Down>;
using ZoomFlipAngularLeftOver =
    FixedTransition<eng::Transition::Effect::ZoomFlipAngular, eng::Transition::Side::Left>;
using ZoomFlipAngularRightOver =
    FixedTransition<eng::Transition::Effect::ZoomFlipAngular, eng::Transition::Side::Right>;

// The transition of that number, 0 to 40, around a scene; null for any other number.
eng::RefPtr<eng::Transition> createTransition(int kind, float duration, eng::RefPtr<eng::Scene> scene);

// Switches between the menu scenes by id.
// Nothing in the game uses this class.
class TransitionEffect {
public:
    enum SceneId : int { kNoScene = -1, kFirst = 0, kTitle, kHome, kWeapon, kEquipment, kSettings };
    static constexpr int kNoTransition = -1;

    static void runWithScene(eng::RefPtr<eng::Scene> scene);
    // A null scene or an unknown kind leaves the running scene in place.
    static void setScene(eng::RefPtr<eng::Scene> scene, int kind);
    // Records `sceneId`, but shows `otherId` when there is one.
    static void setScene(int sceneId, int kind, int otherId);
    static eng::RefPtr<eng::Scene> sceneByID(int sceneId);

    static void setLoadResID(int id) { loadResID = id; }
    static void releaseArmatureRes() {}

    static inline int curSceneID = kFirst;
    static inline int preSceneID = kNoScene;
    static inline int loadResID = -1;
};
