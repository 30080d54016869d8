#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"

namespace eng {

class Action;
class Renderer;
class TouchListener;

/// Where a node lands on the screen, and its colour and opacity with what it inherits.
struct DrawState {
    Affine transform;
    Color color;
};

inline constexpr int kNoTag = -1;

/// An element of the scene tree: a transform, children, and the updates, timers, actions and listeners that
/// run while it is in the running scene. A parent owns its children.
class Node : public Ref {
public:
    static RefPtr<Node> create() { return make<Node>(); }
    Node();

    // Placement. Children are placed from the lower-left corner of their parent's size.
    Vec2 position() const { return m_position; }
    float x() const { return m_position.x; }
    float y() const { return m_position.y; }
    virtual void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setY(float y) { setPosition(Vec2(m_position.x, y)); }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    void setScaleX(float scale) { m_scale.x = scale; }
    void setScaleY(float scale) { m_scale.y = scale; }
    /// Clockwise degrees, never normalised.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }
    Size size() const { return m_size; }
    void setSize(Size size) { m_size = size; }
    /// The point, as shares of the size, that lies at the position and about which the node turns and scales.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    /// When false (layers), the position places the lower-left corner and the anchor is only the pivot.
    void setPlacedByAnchor(bool placed) { m_placedByAnchor = placed; }

    Affine toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The upright box around the node, in its parent's space.
    Rect boundingBox() const { return toParentTransform().apply(Rect({}, m_size)); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, m_size).contains(toLocal(world)); }

    // Looks.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// Visible itself and in all its ancestors.
    bool isShown() const;
    /// The tint; its alpha is neither read nor set.
    Color color() const { return m_color.withAlpha(255); }
    virtual void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    int opacity() const { return m_color.a; }
    virtual void setOpacity(int opacity) { m_color.a = Color::channel(opacity); }
    /// Whether the children inherit the tint and the opacity. Off, except in scene files.
    void setCascadeColor(bool cascade) { m_cascadeColor = cascade; }
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }

    // The tree.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Siblings draw in rising depth, ties in the order added; below 0 they draw under their parent.
    int depth() const { return m_depth; }
    void setDepth(int depth);
    Node* parent() const { return m_parent; }
    /// Put into depth order at the end of each frame. Walk a copy if the walk adds or removes children.
    const std::vector<RefPtr<Node>>& children() const { return m_children; }
    void addChild(RefPtr<Node> child);
    void addChild(RefPtr<Node> child, int depth);
    void addChild(RefPtr<Node> child, int depth, int tag);
    /// Adds a child and gives it back: `auto* icon = add(Sprite::create("coin.png"));`
    template <class T>
    T* add(const RefPtr<T>& child, int depth = 0) {
        addChild(child, depth);
        return child.get();
    }
    /// Clean-up ends the subtree's updates, timers and actions; without it they wait for the next parent.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    /// The first node of that name in pre-order, this one included; null when there is none.
    Node* find(std::string_view name);
    /// Puts the children of the visible subtree into depth order.
    void sortSubtree();

    // Life in the running scene. A node hears onEnter before its children do and onExit after them, once each
    // time; its parent is set in both. Overrides need not call the base.
    bool isRunning() const { return m_running; }
    virtual void onEnter() {}
    /// After the scene's transition, or straight after onEnter when there is none.
    virtual void onEnterFinished() {}
    virtual void onExit() {}
    /// Stops this node's update, timers and actions, not its children's or its touches. Entering resumes.
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool isPaused() const { return m_paused; }

    // Each frame: actions, then updates in the order scheduled, then timers.
    virtual void update(float /*dt*/) {}
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Calls back every `interval` seconds, at most once a frame, with the time since the last call.
    /// Scheduling a key that is running changes its interval and callback and keeps its clock.
    void schedule(std::string_view key, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view key, float delay, std::function<void(float)> callback);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    /// The update and every timer.
    void unscheduleAll();

    Action* runAction(RefPtr<Action> action);
    Action* runAction(RefPtr<Action> action, int tag);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* actionByTag(int tag) const;
    int actionCount() const { return static_cast<int>(m_actions.size()); }

    // Input. Listeners survive removal, with or without clean-up.
    /// Adds a listener for the caller to fill in (input/Touch.h).
    TouchListener* listenToTouches(bool swallows);
    void removeTouchListener(TouchListener* listener);
    /// An empty handler stops listening.
    void listenToBackKey(std::function<void()> handler) { m_backKeyHandler = std::move(handler); }

    /// Draws this node and its subtree under its parent's state.
    void render(Renderer& renderer, const DrawState& parentState);

protected:
    ~Node() override;

    /// Draws the node's own picture.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    /// Draws the children and, in its place among them, the node; overridden to clip or redirect all that.
    virtual void drawSubtree(Renderer& renderer, const DrawState& state);
    /// Shifts all children at once, as a scroll view does.
    Vec2 childOffset() const { return m_childOffset; }
    void setChildOffset(Vec2 offset) { m_childOffset = offset; }

private:
    friend class Director;
    friend class Input;
    friend class Scheduler;

    void enter();
    void finishEntering();
    void exit();
    void cleanUp();
    void sortChildren();
    void stepActions(float dt);
    bool isTicking() const { return m_running && !m_paused; }

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Size m_size;
    Vec2 m_anchor;
    Vec2 m_childOffset;
    Color m_color;
    int m_depth = 0;
    int m_tag = kNoTag;
    std::uint64_t m_arrival = 0;
    bool m_placedByAnchor = true;
    bool m_visible = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_running = false;
    bool m_entered = false;
    bool m_paused = false;
    bool m_childrenUnsorted = false;
    bool m_hasTimers = false;
    int m_updateSlot = -1;
    int m_actionSlot = -1;
    Node* m_parent = nullptr;
    std::string m_name;
    std::vector<RefPtr<Node>> m_children;
    std::vector<RefPtr<Action>> m_actions;
    std::vector<RefPtr<TouchListener>> m_touchListeners;
    std::function<void()> m_backKeyHandler;
};

}  // namespace eng
