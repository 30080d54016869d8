#include "ui/common/Notice.h"

#include "actions/Actions.h"
#include "core/Files.h"
#include "extension/io/RecordStore.h"
#include "input/Input.h"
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
constexpr const char* kReadingClock = "reading";
// The title's logo and start button come in first.
constexpr float kAfterTheEntrance = 1.2f;

/// While a scene changes or a loading screen builds, the player watches the screen behind the notice.
bool isScreenSettling() {
    eng::Director& director = eng::Director::get();
    return director.isChangingScene() || director.input().isBlocked();
}

/// Slides the panel of that name in at the top of any screen, unless it is already on show, with `words` in
/// place of its own when they are given. Its reading time passes only while the screen behind it stands
/// still: a level that is refused goes back to the menus through a fade and a loading screen, which would
/// take most of it.
void slideIn(const char* panel, int tag, const std::string& words = {}) {
    eng::Node& overlay = eng::Director::get().overlay();
    if (overlay.childByTag(tag)) return;
    const auto holder = eng::make<eng::Node>();
    holder->setTag(tag);
    overlay.addChild(holder);
    const SceneView view = SceneView::load(holder.get(), kSceneFile);
    view.show(panel);
    if (!words.empty()) view.part(panel).get<eng::TextNode>("words")->setText(words);

    namespace act = eng::act;
    holder->setPosition({0, kTravel});
    holder->runAction(act::easeOut(act::moveTo(kSlideSeconds, {0, 0}), 2));
    holder->schedule(kReadingClock, 0, [node = holder.get(), read = 0.0f](float dt) mutable {
        if (isScreenSettling() || (read += dt) < kSlideSeconds + kReadingSeconds) return;
        node->unschedule(kReadingClock);
        node->runAction(
            act::sequence(act::easeIn(act::moveTo(kSlideSeconds, {0, kTravel}), 2), act::removeSelf()));
    });
}

/// Why the save failed, as the player can act on it: the file by its name alone, and the reason.
std::string failureForThePlayer() {
    std::string why = RecordStore::lastFailure();
    if (why.empty()) return why;
    const std::string& folder = eng::files::writableFolder();
    if (why.starts_with(folder)) why.erase(0, folder.size());
    if (why.starts_with(": ")) why.replace(0, 2, "The save folder ");
    return why + ". Play on: the game tries again at the next save.";
}

}  // namespace

namespace menu {

void showSaveFailed() {
    slideIn("SaveFailed", kTagSaveFailed, failureForThePlayer());
}

void showLevelRefused() {
    slideIn("LevelRefused", kTagLevelRefused);
}

void addRecordsNotice(eng::Node* screen, RecordsTold told, const std::string& mended) {
    const SceneView view = SceneView::load(screen, kSceneFile);
    const char* name = told == RecordsTold::Restored   ? "RecordsRestored"
                       : told == RecordsTold::Mended   ? "RecordsMended"
                       : told == RecordsTold::PartKept ? "RecordsPartKept"
                                                       : "RecordsLost";
    eng::Node* panel = view.get(name);
    if (told == RecordsTold::Mended) {
        view.part(name).get<eng::TextNode>("words")->setText(
            "Your progress is played as it was saved, but for " + mended +
            ". The file as it was found is kept beside it.");
    }
    panel->runAction(eng::act::after(kAfterTheEntrance, [panel] {
        panel->setVisible(true);
        popIn(panel);
    }));
}

}  // namespace menu
