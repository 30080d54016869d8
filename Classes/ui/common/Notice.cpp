#include "ui/common/Notice.h"

#include "actions/Actions.h"
#include "scene/Director.h"
#include "ui/common/MenuKit.h"
#include "ui/common/SceneView.h"

namespace {

constexpr const char* kSceneFile = "Notice.csb";
constexpr int kTagSaveFailed = 4711;
constexpr int kTagLevelRefused = 4712;
// A little more than the panel's height: it slides down that far from above the screen.
constexpr float kTravel = 110;
constexpr float kSlideSeconds = 0.35f;
constexpr float kReadingSeconds = 4;
// The title's logo and start button come in first.
constexpr float kAfterTheEntrance = 1.2f;

/// Slides the panel of that name in at the top of any screen, unless it is already on show.
void slideIn(const char* panel, int tag) {
    eng::Node& overlay = eng::Director::get().overlay();
    if (overlay.childByTag(tag)) return;
    const auto holder = eng::make<eng::Node>();
    holder->setTag(tag);
    overlay.addChild(holder);
    SceneView::load(holder.get(), kSceneFile).show(panel);

    namespace act = eng::act;
    holder->setPosition({0, kTravel});
    holder->runAction(
        act::sequence(act::easeOut(act::moveTo(kSlideSeconds, {0, 0}), 2), act::delay(kReadingSeconds),
                      act::easeIn(act::moveTo(kSlideSeconds, {0, kTravel}), 2), act::removeSelf()));
}

}  // namespace

namespace menu {

void showSaveFailed() {
    slideIn("SaveFailed", kTagSaveFailed);
}

void showLevelRefused() {
    slideIn("LevelRefused", kTagLevelRefused);
}

void addRecordsNotice(eng::Node* screen, bool restored) {
    const SceneView view = SceneView::load(screen, kSceneFile);
    eng::Node* panel = view.get(restored ? "RecordsRestored" : "RecordsLost");
    panel->runAction(eng::act::after(kAfterTheEntrance, [panel] {
        panel->setVisible(true);
        popIn(panel);
    }));
}

}  // namespace menu
