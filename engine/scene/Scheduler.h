#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Node;

/// Runs each frame's actions, updates and timers. Nodes reach it through their own methods; other objects
/// schedule timers here and must unschedule them before they die.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    /// Scales the time of actions, updates and timers alike.
    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// As Node::schedule, for an owner outside the tree. Nothing pauses such a timer.
    void schedule(const void* owner, std::string_view key, float interval, Callback callback);
    void unschedule(const void* owner, std::string_view key);
    void unscheduleAll(const void* owner);
    bool isScheduled(const void* owner, std::string_view key) const;

    void tick(float dt);

private:
    friend class Node;

    /// Nodes in the order they joined. Each knows its slot, so it leaves in constant time, also mid-walk.
    class Roster {
    public:
        explicit Roster(int Node::*slot) : m_slot(slot) {}
        void add(Node& node);
        void remove(Node& node);
        void forEachTicking(void (*call)(Node&, float), float dt);

    private:
        int Node::*m_slot;
        std::vector<Node*> m_nodes;
    };

    struct Timer {
        const void* owner;  ///< null once cancelled
        Node* node;
        std::string key;
        float interval;
        bool once;
        std::shared_ptr<Callback> callback;
        float elapsed = 0;
    };

    friend class Director;
    Scheduler();
    void add(Timer timer);
    void runTimers(float dt);

    Roster m_acting;
    Roster m_updating;
    std::vector<Timer> m_timers;
    float m_timeScale = 1;
};

}  // namespace eng
