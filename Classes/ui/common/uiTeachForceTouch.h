#pragma once

#include <vector>

#include "ui/common/TeachOverlay.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

/// The menus' tutorial overlay, which keeps every touch to itself. In spotlight mode a tap on the target
/// runs the close callback, which acts for the widget there, and the overlay fades away. In confirm mode
/// each press of its button runs the next queued step, and its owner removes it.
class uiTeachForceTouch : public TeachOverlay {
public:
    static eng::RefPtr<uiTeachForceTouch> create(const std::string& tip, bool confirmMode, eng::Vec2 target,
                                                 eng::Vec2 figure, bool flipped) {
        return eng::make<uiTeachForceTouch>(tip, confirmMode, target, figure, flipped);
    }
    /// Puts a spotlight on top of `screen`.
    static uiTeachForceTouch* spotlight(eng::Node* screen, const std::string& tip, eng::Vec2 target,
                                        eng::Vec2 figure, bool flipped, std::function<void()> onTap);
    bool init(const std::string& tip, bool confirmMode, eng::Vec2 target, eng::Vec2 figure, bool flipped);

    void touchEnable(bool enabled) { m_bEnabled = enabled; }
    void showButton() {}

    // Confirm mode.
    void pushBackEventToArray(std::function<void()> step) { m_vSteps.push_back(std::move(step)); }
    /// Shows the next tip, with the button and the dark cover.
    void setContentPos(const std::string& tip, eng::Vec2 figure, bool flipped);
    void onConfirmPressed(eng::Widget* sender, eng::TouchPhase phase);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;

private:
    /// The words sit in the middle of the speech panel.
    TipPlacement tipPlacement() const override { return {{0.5f, 0.5f}, {340, 50}, {0.5f, 0.5f}, {200, 50}}; }

    void addConfirmControls();
    void showConfirmControls(bool shown);

    std::vector<std::function<void()>> m_vSteps;
    eng::Button* m_pConfirm = nullptr;  // null in spotlight mode
    bool m_bEnabled = true;
};
