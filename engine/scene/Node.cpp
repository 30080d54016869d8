// A node's place in the tree, its transform and its drawing.
#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "actions/Action.h"
#include "core/Log.h"
#include "input/Touch.h"
#include "scene/Director.h"

namespace eng {
namespace {

// Counts additions across all nodes, so that of two siblings the one added later has the larger
// m_arrival.
std::uint64_t g_arrivals = 0;

}  // namespace

Node::Node() = default;

Node::~Node() {
    // The scheduler's lists refer to the node itself, so it must leave them before its memory
    // goes.
    unscheduleAll();
    Director::get().scheduler().m_acting.remove(*this);
    for (const auto& action : m_actions) action->abandon();
    // A child held elsewhere outlives this node and must not keep a dangling parent.
    for (const auto& child : m_children) child->m_parent = nullptr;
}

Affine Node::toParentTransform() const {
    const Vec2 pivot(m_anchor.x * m_size.width, m_anchor.y * m_size.height);
    Affine transform{m_scale.x, 0, 0, m_scale.y, 0, 0};
    if (m_rotation != 0) {
        const Vec2 turn = Vec2::fromAngle(toRadians(-m_rotation));
        transform = {turn.x * m_scale.x, turn.y * m_scale.x, -turn.y * m_scale.y, turn.x * m_scale.y, 0, 0};
    }
    // Puts the pivot where it belongs after turning and scaling. With size 100 by 50, a centre
    // anchor, scale 2 and position (10, 10), the pivot (50, 25) lands on (100, 50), so the origin
    // is (-90, -40), or (-40, -15) when not placed by the anchor.
    const Vec2 origin = m_position + (m_placedByAnchor ? Vec2() : pivot) - transform.apply(pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::toWorldTransform() const {
    if (!m_parent) return toParentTransform();
    // The offset goes between the two transforms, so it moves the children but not the parent's
    // own picture.
    return m_parent->toWorldTransform() * Affine::translation(m_parent->m_childOffset) * toParentTransform();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setDepth(int depth) {
    if (depth == m_depth) return;
    m_depth = depth;
    // Only marks the parent; many changes in a frame then cost one sort.
    if (m_parent) m_parent->m_childrenUnsorted = true;
}

void Node::addChild(RefPtr<Node> child) {
    if (!ENG_EXPECT(child && !child->m_parent && child.get() != this,
                    "a child must be a node without a parent"))
        return;
    child->m_parent = this;
    child->m_arrival = ++g_arrivals;
    // An append breaks the order only after a deeper sibling: behind depths 0 and 5, a 3 needs a
    // sort, while another 5 does not, as its arrival is later.
    if (!m_children.empty() && m_children.back()->m_depth > child->m_depth) m_childrenUnsorted = true;
    m_children.push_back(child);
    if (!m_running) return;
    const DispatchScope scope;
    child->enter();
    // If this node has not finished entering, its own finishEntering reaches the child later.
    if (m_entered) child->finishEntering();
}

void Node::addChild(RefPtr<Node> child, int depth) {
    // Set first, because addChild compares the depth with that of the last sibling.
    if (child) child->setDepth(depth);
    addChild(std::move(child));
}

void Node::addChild(RefPtr<Node> child, int depth, int tag) {
    if (child) child->setTag(tag);
    addChild(std::move(child), depth);
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (!child || child->m_parent != this) return;
    const DispatchScope scope;
    DispatchScope::keep(child);
    child->exit();
    if (cleanUp) child->cleanUp();
    if (child->m_parent != this) return;  // its onExit has moved it
    child->m_parent = nullptr;
    // Looked up only now, since the callbacks above may have changed the list.
    m_children.erase(std::ranges::find(m_children, child, &RefPtr<Node>::get));
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    removeChild(childByTag(tag), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    // The copy stays valid while removeChild erases; a child that a callback has moved elsewhere
    // fails the parent check there.
    for (const auto& child : std::vector(m_children)) removeChild(child, cleanUp);
}

void Node::removeFromParent(bool cleanUp) {
    if (m_parent) m_parent->removeChild(this, cleanUp);
}

Node* Node::childByTag(int tag) const {
    // With duplicate tags the first in the current order wins, and a sort can change which that
    // is. kNoTag finds the first untagged child.
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) {
    if (m_name == name) return this;
    for (const auto& child : m_children) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

void Node::sortChildren() {
    if (!m_childrenUnsorted) return;
    m_childrenUnsorted = false;
    const auto drawsEarlier = [](const RefPtr<Node>& a, const RefPtr<Node>& b) {
        return std::tie(a->m_depth, a->m_arrival) < std::tie(b->m_depth, b->m_arrival);
    };
    // Depths change a little from frame to frame, which is the insertion sort's best case.
    for (auto next = m_children.begin(); next != m_children.end(); ++next) {
        // Insertion sort by moves: for depths 0, 5, 3 the 3 is lifted out, the 5 shifts up and the
        // 3 drops into the hole.
        if (next == m_children.begin() || !drawsEarlier(*next, next[-1])) continue;
        RefPtr<Node> moving = std::move(*next);
        auto hole = next;
        for (; hole != m_children.begin() && drawsEarlier(moving, hole[-1]); --hole)
            *hole = std::move(hole[-1]);
        *hole = std::move(moving);
    }
}

void Node::sortSubtree() {
    // A hidden subtree keeps its unsorted marks, so it is still sorted once it shows again.
    if (!m_visible) return;
    sortChildren();
    for (const auto& child : m_children) {
        if (!child->m_children.empty()) child->sortSubtree();
    }
}

void Node::render(Renderer& renderer, const DrawState& parentState) {
    if (!m_visible) return;
    const Color color = parentState.color == kWhite ? m_color : parentState.color * m_color;
    drawSubtree(renderer, {parentState.transform * toParentTransform(), color});
}

void Node::drawSubtree(Renderer& renderer, const DrawState& state) {
    if (m_children.empty()) return draw(renderer, state);
    sortChildren();
    // The two cascades are independent: with only opacity on, a red parent at alpha 128 hands down
    // white at 128.
    const DrawState inherited{
        state.transform * Affine::translation(m_childOffset),
        (m_cascadeColor ? state.color : kWhite).withAlpha(m_cascadeOpacity ? state.color.a : 255)};
    // Sorting has put the negative depths in front, so one iterator serves both loops. It walks
    // the live list, so drawing must not add or remove children.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_depth < 0; ++child) (*child)->render(renderer, inherited);
    draw(renderer, state);
    for (; child != m_children.end(); ++child) (*child)->render(renderer, inherited);
}

TouchListener* Node::listenToTouches(bool swallows) {
    // The node owns the listener; the caller gets a borrowed pointer.
    TouchListener* listener = m_touchListeners.emplace_back(make<TouchListener>());
    listener->swallows = swallows;
    return listener;
}

void Node::removeTouchListener(TouchListener* listener) {
    const auto found = std::ranges::find(m_touchListeners, listener, &RefPtr<TouchListener>::get);
    if (found == m_touchListeners.end()) return;
    listener->enabled = false;
    // Erasing drops the node's reference, so the listener is handed over first.
    DispatchScope::keep(*found);
    m_touchListeners.erase(found);
}

}  // namespace eng
