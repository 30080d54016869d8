#pragma once

#include <functional>

#include "actions/Timeline.h"
#include "extension/advance/TouchLayer.h"

namespace eng {
class Button;
class Widget;
}  // namespace eng

/// The last popup of a won level: whether its gold cup (jinbei) was found, how many have been, and what they
/// lead to. It never closes: both its buttons replace the scene. It takes every touch that its buttons leave.
/// Nothing in the game calls closeCallBack.
class uiGameTipLayer : public TouchLayer {
public:
    static eng::RefPtr<uiGameTipLayer> create(bool found) { return eng::make<uiGameTipLayer>(found); }
    bool init(bool found);
    void onEnter() override;
    bool onTouchBegan(const eng::Touch&) override { return true; }

    /// The story level that the restart button plays again.
    void setLevelIndex(int index) { m_nLevelIndex = index; }
    void onRestartPressed(eng::Widget* sender, eng::TouchPhase phase);
    void onLeavePressed(eng::Widget* sender, eng::TouchPhase phase);
    void onFrameEvent(const eng::FrameEvent& event);

    void bindCloseCallBack(std::function<void(eng::Node*)> callback) { m_onClose = std::move(callback); }
    void closeCallBack();

private:
    using ButtonHandler = void (uiGameTipLayer::*)(eng::Widget*, eng::TouchPhase);

    /// Adds a scene file whose events come to onFrameEvent, and gives its timeline, not yet playing.
    eng::RefPtr<eng::Timeline> addAnimation(const char* sceneFile, eng::Vec2 position);
    void stamp(const char* sceneFile);
    void addCupCount();
    /// The button waits beyond the right edge until the stamp has landed.
    eng::Button* addButton(const char* name, const char* picture, float y, ButtonHandler handler);

    std::function<void(eng::Node*)> m_onClose;
    eng::RefPtr<eng::Timeline> m_pCupTimeline;  // null when the cup was missed
    eng::Button* m_pRestart = nullptr;          // null when it was found
    eng::Button* m_pContinue = nullptr;
    int m_nLevelIndex = 0;
};
