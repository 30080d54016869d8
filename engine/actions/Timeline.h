#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actions/Action.h"

namespace eng {

struct FrameEvent {
    std::string name;
    Node* node;  ///< the node whose track holds the event
};

/// The key-frame animation of a scene file. Run it on any node: its tracks find their targets by name in that
/// node's subtree when it starts. It stands still until told to play. A timeline that stands still and that
/// nobody else holds leaves its node, so keep a RefPtr to use it again.
class Timeline : public Action {
public:
    /// Never null: a missing file is reported and gives an empty timeline.
    static RefPtr<Timeline> load(std::string_view sceneFile);

    int duration() const;
    int currentFrame() const { return static_cast<int>(m_frame); }
    bool isPlaying() const { return m_playing; }

    /// All of it, from frame 0.
    void play(bool loop) { play(0, duration(), loop); }
    void play(int from, int to, bool loop);
    void playAnimation(std::string_view name, bool loop);
    /// Shows one frame, at once and only once, and stands still.
    void hold(int frame);
    void pause() { m_playing = false; }
    void resume() { m_playing = true; }
    void setSpeed(float factor) { m_speed = factor; }

    /// Each event is sent once a pass, also when its frame is stepped over.
    void setEventHandler(std::function<void(const FrameEvent&)> handler) { m_onEvent = std::move(handler); }
    /// Called at the end of each pass.
    void setLastFrameHandler(std::function<void()> handler) { m_onLastFrame = std::move(handler); }

    bool step(float dt) override;

private:
    struct Data;
    static std::shared_ptr<const Data> parse(std::string_view sceneFile);

    void onStart() override;
    void moveTo(int frame);
    void apply();
    /// Sends the events up to the current frame; false when a handler stopped or redirected the timeline.
    bool sendEvents();

    std::shared_ptr<const Data> m_data;
    std::vector<WeakPtr<Node>> m_targets;
    std::function<void(const FrameEvent&)> m_onEvent;
    std::function<void()> m_onLastFrame;
    double m_frame = 0;
    int m_from = 0;
    int m_to = 0;
    int m_nextEventFrame = 0;
    int m_jumps = 0;
    float m_speed = 1;
    bool m_hasPose = false;
    bool m_loop = false;
    bool m_playing = false;
};

}  // namespace eng
