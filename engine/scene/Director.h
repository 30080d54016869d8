#pragma once

#include "input/Input.h"
#include "scene/Layer.h"
#include "scene/Scheduler.h"

namespace eng {

class Transition;

/// Holds the stack of scenes, steps the one on top and draws it.
class Director {
public:
    static Director& get();

    Scheduler& scheduler() { return m_scheduler; }
    Input& input() { return m_input; }

    /// The view that the host shows the game in; empty while there is none.
    const std::string& viewName() const { return m_viewName; }
    void setViewName(std::string name) { m_viewName = std::move(name); }
    /// The space that the game draws in, stretched over the view.
    Size designSize() const { return m_designSize; }
    void setDesignSize(Size size) { m_designSize = size; }
    /// The length of one step.
    float frameInterval() const { return m_frameInterval; }
    void setFrameInterval(float seconds) { m_frameInterval = seconds; }
    /// Kept for the transitions that ask for it; the renderer paints back to front either way.
    bool depthTest() const { return m_depthTest; }
    void setDepthTest(bool on) { m_depthTest = on; }

    // Scene changes take effect between frames. Each accepts a Transition in place of the scene that it
    // leads to. Each logs and refuses null, and a change asked for while another is under way; true when the
    // change is taken.
    bool runScene(RefPtr<Scene> scene) { return replaceScene(std::move(scene)); }
    bool replaceScene(RefPtr<Scene> scene);
    /// The covered scene exits without clean-up and enters again at popScene().
    bool pushScene(RefPtr<Scene> scene);
    /// Popping the last scene ends the game.
    void popScene();
    /// During a transition, the incoming scene.
    Scene* runningScene() const { return m_running; }
    bool isInTransition() const { return m_transition.get() != nullptr; }
    /// A change has been asked for and has not finished.
    bool isChangingScene() const { return m_changeDue || isInTransition(); }
    /// One change at a time; before the first scene runs, the last one asked for is the first.
    bool canChangeScene() const { return !m_running || !isChangingScene(); }

    /// Drawn above every scene and kept through every change, for short notices. Touches pass it by.
    Node& overlay();

    /// While paused nothing ticks; drawing and touches go on.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }
    /// While stopped step() does nothing at all.
    void stopFrames() { m_framesStopped = true; }
    void startFrames() { m_framesStopped = false; }
    /// Asks the host to shut the game down.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    // For the host.
    void step();
    void render(Renderer& renderer);
    /// Exits and drops every scene.
    void shutDown();

private:
    Director() = default;
    bool requestChange(RefPtr<Scene> scene, bool push);
    void applyChange();
    void finishTransition();
    void retire(RefPtr<Scene> scene);

    Scheduler m_scheduler;
    Input m_input;
    std::string m_viewName;
    Size m_designSize{800, 480};
    float m_frameInterval = 1.0f / 60;
    std::vector<RefPtr<Scene>> m_stack;
    RefPtr<Scene> m_running;
    RefPtr<Scene> m_outgoing;
    RefPtr<Transition> m_transition;
    RefPtr<Transition> m_nextTransition;
    RefPtr<Node> m_overlay;
    bool m_changeDue = false;
    bool m_depthTest = false;
    bool m_paused = false;
    bool m_framesStopped = false;
    bool m_ended = false;
};

inline Size windowSize() {
    return Director::get().designSize();
}

}  // namespace eng
