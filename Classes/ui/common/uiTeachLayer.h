#pragma once

#include "ui/common/TeachOverlay.h"

/// The tutorial tip that lets one kind of touch through: a tap on its target, which the widget there
/// receives as usual. It hears touches before anything else, wherever it stands in the scene. Its close
/// callback runs whenever it leaves the scene.
class uiTeachLayer : public TeachOverlay {
public:
    static eng::RefPtr<uiTeachLayer> create(const std::string& tip, eng::Vec2 target, eng::Vec2 figure,
                                            bool flipped) {
        return eng::make<uiTeachLayer>(tip, target, figure, flipped);
    }
    bool init(const std::string& tip, eng::Vec2 target, eng::Vec2 figure, bool flipped);
    void onExit() override;

    /// Closes as soon as the target is touched, not when the finger lifts.
    void setOutInBegan(bool atOnce) { m_bOutInBegan = atOnce; }
    /// Runs when the arrow and the figure have appeared.
    void bindStartCallBack(std::function<void()> callback) { m_onStart = std::move(callback); }
    /// Runs when the tap is accepted, before the mask flies apart.
    void bindStartCloseCallback(std::function<void()> callback) { m_onStartClose = std::move(callback); }

    /// The tap: the first finger on the target, let through to the widget there until it strays.
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    /// The words hang from the speech panel's top corner away from the face.
    TipPlacement tipPlacement() const override { return {{1, 1}, {510, 75}, {0, 1}, {30, 75}}; }

    void touchBeganReturnFunc();  // closes
    /// Whether the guard takes the touch: every touch that the tap may not.
    bool guards(const eng::Touch& touch) const;

    std::function<void()> m_onStart;
    std::function<void()> m_onStartClose;
    // The tip follows the first finger on the target until it ends, since the widget below follows that one:
    // a tap by another would close the tip without a press. The guard, a listener heard before the tap's,
    // swallows the others. Strayed: the tap left the target or dragged, and its end is no tap.
    eng::TouchListener* m_pGuard = nullptr;
    bool m_bStrayed = false;
    bool m_bReady = false;
    bool m_bOutInBegan = false;
};
