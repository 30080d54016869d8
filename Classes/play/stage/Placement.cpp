/*
 * Short helpers that create a node, place it and hang it on a parent, which then keeps it alive;
 * the pointers they return are borrowed. The one exception is makeNumber, whose label has no
 * parent yet.
 */
#include "stage/Placement.h"

#include "actions/Actions.h"
#include "extension/advance/NumberLabel.h"
#include "ui/common/MenuKit.h"
#include "widgets/SceneFile.h"

namespace act = eng::act;

namespace place {

eng::Sprite* sprite(eng::Node* parent, std::string_view picture, eng::Vec2 position, int depth,
                    eng::Vec2 anchor) {
    auto* sprite = parent->add(eng::Sprite::create(picture), depth);
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    return sprite;
}

eng::Sprite* tagged(eng::Node* parent, std::string_view picture, eng::Vec2 position, int depth, int tag) {
    auto* child = sprite(parent, picture, position, depth);
    child->setTag(tag);
    return child;
}

// The caller must keep the returned reference or add the label to a node, as number does;
// otherwise the label is destroyed at once.
eng::RefPtr<NumberLabel> makeNumber(const DigitAtlas& atlas, eng::Vec2 position, eng::Vec2 anchor,
                                    bool colonForm) {
    auto label = NumberLabel::create("09", atlas.picture, atlas.cellWidth, atlas.cellHeight, '0', colonForm);
    label->setAnchor(anchor);
    label->setPosition(position);
    label->setZoomInOnNumberChange(true);
    return label;
}

NumberLabel* number(eng::Node* parent, const DigitAtlas& atlas, eng::Vec2 position, eng::Vec2 anchor,
                    int depth, bool colonForm) {
    return parent->add(makeNumber(atlas, position, anchor, colonForm), depth);
}

eng::Node* loop(eng::Node* parent, const char* sceneFile, eng::Vec2 position, int depth) {
    auto* node = parent->add(eng::loadScene(sceneFile), depth);
    node->setPosition(position);
    menu::playLooping(node, sceneFile);
    return node;
}

// Each leg takes half a second, so a full round takes one. The arrow is not placed first: its
// opening leg runs from wherever it stands to the first point.
void bob(eng::Node* arrow, eng::Vec2 first, eng::Vec2 second) {
    arrow->runAction(act::forever(act::sequence(act::moveTo(0.5f, first), act::moveTo(0.5f, second))));
}

}  // namespace place
