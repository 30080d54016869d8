#pragma once

#include "scene/Layer.h"

namespace eng {

class Texture;

/// An animated way into a scene; hand it to the Director in that scene's place. Both scenes tick meanwhile
/// and neither gets touches.
class Transition : public Scene {
public:
    enum class Effect {
        Fade,  ///< through a colour
        CrossFade,
        JumpZoom,
        ShrinkGrow,
        RotateZoom,
        SweepClockwise,
        SweepAnticlockwise,
        WipeHorizontal,
        WipeVertical,
        WipeOutward,
        WipeInward,
        TilesOff,
        SplitRows,
        SplitColumns,
        // These take a side.
        PageTurn,   ///< towards it: Left is forward, Right backward
        FadeTiles,  ///< Right: towards the top right; Left: towards the bottom left
        FadeRows,   ///< towards it
        Flip,       ///< Left and Right flip horizontally, Up and Down vertically
        FlipAngular,
        ZoomFlip,
        ZoomFlipAngular,
        MoveIn,   ///< from it, over the old scene
        SlideIn,  ///< from it, pushing the old scene out
    };
    enum class Side { Left, Right, Up, Down };

    static RefPtr<Transition> fade(float duration, RefPtr<Scene> scene, Color through = kBlack);
    static RefPtr<Transition> create(Effect effect, float duration, RefPtr<Scene> scene,
                                     Side side = Side::Left);

    Effect effect() const { return m_effect; }
    Side side() const { return m_side; }
    float duration() const { return m_duration; }
    Scene* destination() const { return m_destination; }

private:
    friend class Director;

    /// False once the time is up.
    bool advance(float dt);
    /// `from` is null before the first scene.
    void present(Renderer& renderer, Scene* from);

    Effect m_effect = Effect::Fade;
    Side m_side = Side::Left;
    Color m_through = kBlack;
    float m_duration = 0;
    float m_elapsed = 0;
    RefPtr<Scene> m_destination;
    RefPtr<Texture> m_snapshot;
};

}  // namespace eng
