// The helpers for nodes built from scene files.
#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "core/Log.h"
#include "scene/Node.h"
#include "state/uiTools.h"
#include "widgets/SceneFile.h"

namespace {

namespace act = eng::act;

constexpr float kFoldedScale = 0.3f;
constexpr float kFoldSeconds = 0.3f;

constexpr const char* kBannerFile = "animation/renwwc.csb";
// showdonghua gives the banner this name and onFrameEvent finds it by the name, so both have to
// use the same constant.
constexpr const char* kBannerName = "taskCompleteBanner";
constexpr eng::Vec2 kBannerPosition{63, 330};

// Attaches a newly loaded timeline to the node but does not say how it runs: the caller follows up
// with play or hold.
eng::RefPtr<eng::Timeline> runTimeline(eng::Node* node, const std::string& sceneFile) {
    auto timeline = eng::Timeline::load(sceneFile);
    node->runAction(timeline);
    return timeline;
}

// An empty callback is left out of the sequence, since calling an empty std::function throws.
void runThen(eng::Node* node, const eng::ActionPtr& action, uiTools::NodeCallback done) {
    node->runAction(done ? act::sequence(action, act::callWithNode(std::move(done))) : action);
}

// Reports a missing name but still returns null, so callers have to test the result.
eng::Node* seekOrReport(eng::Node* root, std::string_view name) {
    eng::Node* node = uiTools::seekNodeByName(root, name);
    if (!node) eng::reportMissing("node", name);
    return node;
}

}  // namespace

eng::Node* uiTools::seekNodeByName(eng::Node* root, std::string_view name) {
    return root ? root->find(name) : nullptr;
}

eng::Node* uiTools::seekNodeByTag(eng::Node* root, int tag) {
    if (!root || root->tag() == tag) return root;
    for (const auto& child : root->children()) {
        if (eng::Node* found = seekNodeByTag(child, tag)) return found;
    }
    return nullptr;
}

void uiTools::moveNodeTo(eng::Node* root, std::string_view name, eng::Node* newParent, int depth) {
    // The RefPtr keeps the node alive between removeFromParent and addChild, when the old parent
    // may have held the last other reference.
    const eng::RefPtr<eng::Node> node = seekOrReport(root, name);
    if (!node) return;
    node->removeFromParent(false);
    newParent->addChild(node, depth);
    node->setPosition(newParent->size().center());
}

// The position is copied as it stands, with no conversion between parents, so the two nodes
// coincide only where their parents' coordinates do.
void uiTools::movePositionTo(eng::Node* root, std::string_view name, eng::Node* target) {
    if (eng::Node* node = seekOrReport(root, name)) node->setPosition(target->position());
}

eng::Timeline* uiTools::playTimeLineAni(eng::Node* node, const std::string& sceneFile) {
    const auto timeline = runTimeline(node, sceneFile);
    timeline->play(true);
    return timeline;
}

void uiTools::playTimeLineAni(eng::Node* node, const std::string& sceneFile, int frame) {
    runTimeline(node, sceneFile)->hold(frame);
}

// Starts another looping timeline on every call; it does not look up one that is already running.
eng::Timeline* uiTools::getTimeLineAni(eng::Node* node, const std::string& sceneFile) {
    return playTimeLineAni(node, sceneFile);
}

void uiTools::stopAction(eng::Node*, eng::Timeline* timeline) {
    timeline->pause();
}

void uiTools::playAction(eng::Node*, eng::Timeline* timeline) {
    timeline->resume();
}

// The scale is set at once, before the action's first step, so the node is not seen at its full
// size first. It ends at scale 1, whatever it had before.
void uiTools::uiOpenEffect(eng::Node* node, NodeCallback done, float seconds) {
    node->setScale(kFoldedScale);
    runThen(node, act::ease(eng::Ease::BounceOut, act::scaleTo(seconds, 1)), std::move(done));
}

// The node stays in the tree, folded, when the effect ends; if it is to go, done has to remove it.
void uiTools::uiExitEffect(eng::Node* node, NodeCallback done) {
    runThen(node, act::scaleTo(kFoldSeconds, 1, kFoldedScale), std::move(done));
}

void uiTools::showdonghua(eng::Node* layer) {
    eng::Node* banner = layer->add(eng::loadScene(kBannerFile));
    banner->setName(kBannerName);
    banner->setAnchor({});
    banner->setPosition(kBannerPosition);
    const auto timeline = runTimeline(banner, kBannerFile);
    // Set before play, so that an event on the first frame is not lost. Capturing this is sound
    // because the instance lives as long as the game.
    timeline->setEventHandler([this](const eng::FrameEvent& event) { onFrameEvent(event); });
    timeline->play(false);
}

// Any event ends the banner, however deep in it the event's node lies.
void uiTools::onFrameEvent(const eng::FrameEvent& event) {
    // Climbing from the event's own node finds the banner it belongs to, even if two are on show.
    // When no ancestor has the name the walk ends in null and nothing is removed.
    eng::Node* node = event.node;
    while (node && node->name() != kBannerName) node = node->parent();
    if (node) node->removeFromParent();
}
