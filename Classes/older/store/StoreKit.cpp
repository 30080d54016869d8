/*
 * Small helpers shared by the store's pages: finding the enclosing store, asking how far the
 * tutorial has come, and placing or restyling nodes. They keep no state of their own; the
 * tutorial's progress is read from GameWorld.
 */
#include "older/store/StoreKit.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "extension/utils/MusicHelper.h"
#include "older/store/UIStoreLayer.h"
#include "scene/Label.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace store {

// Climbs the parents until one is a UIStoreLayer, starting above the node itself. A page whose tab
// is closed has no parent and fails the check.
UIStoreLayer& of(const eng::Node& node) {
    eng::Node* parent = node.parent();
    ENG_REQUIRE(parent, "a page of the store is used outside it");
    auto* layer = dynamic_cast<UIStoreLayer*>(parent);
    return layer ? *layer : of(*parent);
}

bool isTeaching() {
    return !GameWorld::shared()->m_bStoreTeachOver;
}

bool isPending(int lesson) {
    return isTeaching() && !GameWorld::shared()->isThisTeachingComplete(lesson);
}

void playLevelUp() {
    MusicHelper::shared()->playEffect("raw/levelup.mp3");
}

eng::BitmapLabel* addText(eng::Node* parent, const char* font, eng::Vec2 position, int depth,
                          eng::Vec2 anchor) {
    auto* label = parent->add(eng::BitmapLabel::create("0", font), depth);
    label->setAnchor(anchor);
    label->setPosition(position);
    return label;
}

void setUsable(SpriteButton& button, bool usable) {
    button.setTouchEnabled(usable);
    button.setCascadeColor(true);
    button.setColor(usable ? eng::kWhite : kGreyed);
}

bool isTouchInsideNode(const eng::Node* node, const eng::Touch& touch) {
    // A bounding box is in the parent's coordinates, so the touch is converted to those; the node
    // must have a parent.
    return node->boundingBox().contains(node->parent()->toLocal(touch.location));
}

void pulse(eng::Node* node, float secondsEachWay) {
    node->runAction(act::forever(act::sequence(act::fadeOut(secondsEachWay), act::fadeIn(secondsEachWay))));
}

}  // namespace store
