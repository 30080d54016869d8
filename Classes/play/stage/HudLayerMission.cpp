// The mission panel in the upper left corner: an icon and "current / target", or an escape's clock.
#include "actions/Actions.h"
#include "core/Log.h"
#include "extension/advance/NumberLabel.h"
#include "extension/utils/MusicHelper.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"

namespace act = eng::act;

namespace {

constexpr eng::Vec2 kPanelPosition{20, 390};
constexpr float kDigitScale = 0.8f;
constexpr float kDigitsY = 2;
// A marker and not a place: placeLabel compares it exactly, so a real x in the table must never be
// -1.
constexpr float kHidden = -1;

/// The icon of a kind of mission, and the x of each of its three labels.
struct PanelLayout {
    // The x values count from the title sprite, the parent of the icon and labels, so they hold
    // wherever the panel stands and however it is scaled.
    const char* icon;
    float current;
    float separator;
    float target;
};

// In the order of TaskPanelKind.
constexpr PanelLayout kLayouts[] = {
    {"escape.png", 80, kHidden, 110}, {"killzombie.png", 85, 107, 130},
    {"savenpc.png", 90, 103, 116},    {"collect.png", 97, 113, 128},
    {"putc4.png", 134, 146, 159},     {"killboss.png", 80, 93, 104},
    {"destroy.png", 87, 100, 111},    {"escape_notime.png", kHidden, kHidden, kHidden},
};

/// A hidden label stays hidden for the rest of the level: maps put their escapes last.
void placeLabel(NumberLabel& label, float x) {
    if (x == kHidden) {
        label.setVisible(false);
    } else {
        label.setPosition(x, kDigitsY);
    }
}

}  // namespace

// The icon and the three labels are children of the title, so showing, moving or scaling the title
// carries the whole panel. It must run before the other task methods, which use these pointers
// without a check.
void HudLayer::initTaskLabel() {
    m_pTaskTitle = place::sprite(this, "title.png", kPanelPosition, 0, {0, 0.5f});
    m_pTaskTitle->setVisible(false);
    m_pTaskIcon = place::sprite(m_pTaskTitle, "destroy.png", {42, 0}, 0, {0, 0});

    const auto addLabel = [this](float x) {
        NumberLabel* label = place::number(m_pTaskTitle, kTaskDigits, {x, 0}, {0.5f, 0});
        label->setScale(kDigitScale);
        return label;
    };
    // The places 87, 100 and 111 are those of the "destroy.png" row and serve until addTask lays
    // the panel out for its own kind.
    m_pNBTaskCur = addLabel(87);
    m_pNBTaskTotal = addLabel(111);
    m_pNBTaskColon = addLabel(100);
    m_pNBTaskColon->setText(":");
}

// Runs once per HUD. The flag is never lowered here, so a second call does nothing, even after
// taskHide.
void HudLayer::taskShow() {
    if (m_bTaskHasShown) return;
    m_bTaskHasShown = true;

    m_pTaskTitle->setPosition(200, 240);
    m_pTaskTitle->setScale(1.5f);
    m_pTaskTitle->setVisible(true);
    // Half a second of waiting and half a second of gliding put taskShowCallBack about one second
    // after the call. That callback turns the touches on, so cutting this action short would leave
    // them as they were.
    m_pTaskTitle->runAction(
        act::sequence(act::delay(0.5f), act::spawn(act::moveTo(0.5f, kPanelPosition), act::scaleTo(0.5f, 1)),
                      act::call([this] { taskShowCallBack(); })));
    MusicHelper::shared()->playEffect("raw/taskaccept.mp3");
}

void HudLayer::taskHide() {
    m_pTaskTitle->setVisible(false);
}

void HudLayer::addTask(TaskPanelKind kind, int current, int target) {
    // Rows count from TimedEscape: that kind gives row 0, "escape.png", and the kind three values
    // later gives row 3, "collect.png". A new kind needs its row at the same place in the table.
    const int row = toInt(kind) - toInt(TaskPanelKind::TimedEscape);
    ENG_REQUIRE(row >= 0 && row < std::ssize(kLayouts), "unknown kind of mission panel");

    const PanelLayout& layout = kLayouts[row];
    m_pTaskIcon->setPicture(layout.icon);
    placeLabel(*m_pNBTaskCur, layout.current);
    placeLabel(*m_pNBTaskColon, layout.separator);
    placeLabel(*m_pNBTaskTotal, layout.target);
    // Only the counting layouts have a separator. For both escapes the numbers are left alone, and
    // the timed one gets its clock through setTotalNum.
    if (layout.separator != kHidden) {
        m_pNBTaskCur->setValue(current, true);
        m_pNBTaskTotal->setValue(target, true);
    }
}

void HudLayer::setCurNum(int number) {
    m_pNBTaskCur->setValue(number, true);
}

void HudLayer::setTotalNum(int number) {
    // Writes the target label as a time, while addTask writes the same label as a plain number.
    m_pNBTaskTotal->setTimeValue(number);
}

void HudLayer::removeTask() {
    for (int tag = kTagFirstTaskExtra; tag <= kTagLastTaskExtra; ++tag) removePrompts({tag});
}
