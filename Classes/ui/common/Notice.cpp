#include "ui/common/Notice.h"

#include <algorithm>
#include <deque>

#include "actions/Actions.h"
#include "scene/Director.h"
#include "ui/common/SceneView.h"

namespace {

constexpr const char* kSceneFile = "Notice.csb";
constexpr int kTagNotice = 4711;
// A little more than the panel's height: it slides down that far from above the screen.
constexpr float kTravel = 110;
constexpr float kSlideSeconds = 0.35f;
constexpr float kReadingSeconds[] = {4, 7, 7};
constexpr const char* kNodeNames[] = {"SaveFailed", "RecordsRestored", "RecordsLost"};

// The notice on show first, then those that wait.
std::deque<menu::Notice> g_notices;

void showFirst() {
    eng::Node& overlay = eng::Director::get().overlay();
    overlay.removeChildByTag(kTagNotice);
    if (g_notices.empty()) return;
    const auto holder = eng::make<eng::Node>();
    holder->setTag(kTagNotice);
    overlay.addChild(holder);
    const int kind = static_cast<int>(g_notices.front());
    SceneView::load(holder.get(), kSceneFile).show(kNodeNames[kind]);

    namespace act = eng::act;
    holder->setPosition({0, kTravel});
    holder->runAction(act::sequence(act::easeOut(act::moveTo(kSlideSeconds, {0, 0}), 2),
                                    act::delay(kReadingSeconds[kind]),
                                    act::easeIn(act::moveTo(kSlideSeconds, {0, kTravel}), 2), act::call([] {
                                        g_notices.pop_front();
                                        showFirst();
                                    })));
}

}  // namespace

namespace menu {

void showNotice(Notice notice) {
    // A director that was shut down took the notice on show with it.
    if (!eng::Director::get().overlay().childByTag(kTagNotice)) g_notices.clear();
    if (std::ranges::count(g_notices, notice) > 0) return;
    g_notices.push_back(notice);
    if (g_notices.size() == 1) showFirst();
}

void clearNotices() {
    g_notices.clear();
    showFirst();
}

}  // namespace menu
