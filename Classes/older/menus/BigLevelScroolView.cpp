/*
 * Scrolls a row of items by moving one container node, whose x is the whole scroll position. A
 * finger's drag moves it directly; on release, a tap centres the item it hit and reports it to the
 * click handler, while a drag glides on and reports the item it will stop at to the select
 * handler. Each frame update() works out the scales from the container's x, so drags and running
 * moves need no extra call to redraw. The order matters: initLayer() makes the container and
 * layout that addNode() uses.
 */
#include "older/menus/BigLevelScroolView.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kDragSlack = 30;
constexpr float kDeceleration = 1500;
constexpr eng::Flick::Glide kLongestGlide{800, 0.8f};
constexpr float kLongestSettle = 0.5f;
constexpr float kCentringSeconds = 0.2f;
}  // namespace

bool BigLevelScroolView::init() {
    setFollowsOneFinger(true);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void BigLevelScroolView::initLayer(const Layout& layout, Handler onClick, Handler onSelect) {
    m_layout = layout;
    m_onClick = std::move(onClick);
    m_onSelect = std::move(onSelect);
    setPlacedByAnchor(true);
    setAnchor({0, 1});
    m_pContainer = add(eng::Node::create());
}

void BigLevelScroolView::addNode(eng::RefPtr<eng::Node> item) {
    // The position comes from the tag, so the tag must be set before the item is added.
    item->setPosition(centreOfItem(item->tag()), m_layout.itemSize.height / 2);
    m_pAllNodes.push_back(item);
    m_pContainer->addChild(std::move(item));
}

void BigLevelScroolView::goToShowItem(int index) {
    settleAt(needMoveDisOfItem(index), kCentringSeconds);
}

void BigLevelScroolView::settleAt(float x, float seconds) {
    // Two moves at once would add up, and end between two items.
    m_pContainer->stopAllActions();
    m_pContainer->runAction(eng::Flick::settle(seconds, {x, m_pContainer->y()}));
}

float BigLevelScroolView::needMoveDisOfItem(int index) const {
    // With a view 800 wide and cells of 200, item 0 has its centre at 100 and needs x = 300; item
    // 2 has its centre at 500 and needs x = -100.
    return m_layout.viewRect.width / 2 - centreOfItem(index);
}

int BigLevelScroolView::getNearestItem(float x) const {
    // The reverse of needMoveDisOfItem(): in a view 800 wide with cells of 200, x = -100 gives 500
    // / 200 = 2.5, cut to item 2. Positions beyond the ends are clamped to the first or last item.
    const int index = static_cast<int>((m_layout.viewRect.width / 2 - x) / cellWidth());
    return std::max(0, std::min(index, static_cast<int>(m_pAllNodes.size()) - 1));
}

float BigLevelScroolView::withinLimits(float x, float slack) const {
    const int last = static_cast<int>(m_pAllNodes.size()) - 1;
    // A later item needs a smaller x, so the last one gives the lower limit. The row must hold an
    // item, or the limits would cross; onTouchBegan() turns touches on an empty row away.
    return std::clamp(x, needMoveDisOfItem(last) - slack, needMoveDisOfItem(0) + slack);
}

bool BigLevelScroolView::isTouchInsideNode(const eng::Node* item, const eng::Touch& touch) {
    return item->boundingBox().contains(item->parent()->toLocal(touch.location));
}

bool BigLevelScroolView::onTouchBegan(const eng::Touch& touch) {
    if (m_pAllNodes.empty() || !m_layout.viewRect.contains(touch.location)) return false;
    m_flick.begin(touch.location);
    return true;
}

void BigLevelScroolView::onTouchMoved(const eng::Touch& touch) {
    m_pContainer->setX(withinLimits(m_pContainer->x() + m_flick.drag(touch.location).x, kDragSlack));
}

void BigLevelScroolView::onTouchEnded(const eng::Touch& touch) {
    if (m_flick.end(touch.location)) {
        tap(touch);
    } else {
        glide();
    }
}

void BigLevelScroolView::onTouchCancelled(const eng::Touch&) {
    // A scene change cancels the touches too, and the choice that it went with stands.
    if (m_flick.cancel(*this)) glide();
}

void BigLevelScroolView::tap(const eng::Touch& touch) {
    for (int index = 0; index < std::ssize(m_pAllNodes); ++index) {
        if (!isTouchInsideNode(m_pAllNodes[index], touch)) continue;
        goToShowItem(index);
        notify(m_onClick, index);
    }
}

void BigLevelScroolView::glide() {
    const eng::Flick::Glide glide = eng::Flick::glide(m_flick.velocity().x, kDeceleration, kLongestGlide);
    float goal = m_pContainer->x() + glide.distance;
    if (m_layout.snap) goal = needMoveDisOfItem(getNearestItem(goal));
    // No slack here, so a row dragged past its end comes back to the first or last item.
    goal = withinLimits(goal, 0);
    // The choice is reported as the finger lifts, before the row has come to rest.
    notify(m_onSelect, getNearestItem(goal));
    settleAt(goal, std::min(glide.seconds, kLongestSettle));
}

void BigLevelScroolView::notify(const Handler& handler, int index) {
    setTag(index);
    if (handler) handler(this);
}

void BigLevelScroolView::update(float) {
    if (m_pAllNodes.empty()) return;
    const int nearest = getNearestItem(m_pContainer->x());
    const float centreLine = std::abs(m_layout.viewRect.width / 2 - m_pContainer->x());
    // 0 when the item is on the centre line, 1 at the edge of its cell. With cells of 200, an item
    // 20 off the line has 0.2 and is drawn at 0.8, unless minScale is larger.
    const float away = std::abs(centreLine - centreOfItem(nearest)) / (cellWidth() / 2);
    // Shrinking the whole row first also resets the item that was nearest in the frame before.
    for (const auto& item : m_pAllNodes) item->setScale(m_layout.minScale);
    m_pAllNodes[nearest]->setScale(std::max(1 - away, m_layout.minScale));
}
