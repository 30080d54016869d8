/*
 * Builds a popup of today's tasks from GameWorld's m_todayTasks and pays a task's reward when its
 * button is pressed. The layer keeps no copy: rows read and write the shared entries through
 * taskOf, and a row's number doubles as its button's tag. That tag leads from a pressed button
 * back to its task, and from a task to the button that updateView repaints. init therefore adds
 * the rows before the first updateView.
 */
#include "older/store/UITaskLayer.h"

#include "extension/advance/NumberLabel.h"
#include "older/menus/OlderKit.h"
#include "older/store/StoreKit.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"

namespace {

constexpr float kRowPitch = 60;
constexpr eng::Vec2 kRightAligned{1, 0.5f};
constexpr DigitAtlas kRewardDigits{"extension/shuzi_14x23_huang.png", 14, 23};
constexpr DigitAtlas kProgressDigits{"extension/shuzi_14x23_bai.png", 14, 23};
// By TodayTask::State.
constexpr const char* kButtonPictures[] = {"renwu_an_lq.png", "renwu_an_wwc.png", "renwu_an_ylq.png"};

// Hands out the world's own entry, so a state changed here outlives the popup. The row must lie in
// 0 to kTasksPerDay - 1.
TodayTask& taskOf(int row) {
    return GameWorld::shared()->m_todayTasks[row];
}

}  // namespace

bool UITaskLayer::init() {
    TouchDisableLayer::init();
    older::addShade(this);
    place::sprite(this, "renwu_bg.png", {408, 239}, -1);
    addDelegate(older::button(this, "zhuanpan_an_guanbi.png", {706, 443}, 1,
                              [this](SpriteButton*) { onEscPressed(); }));
    for (int row = 0; row < kTasksPerDay; ++row) addRow(row);
    updateView();
    older::popIn(this);
    return true;
}

void UITaskLayer::addRow(int row) {
    const TodayTask& task = taskOf(row);
    // Row 2 drops 120, which puts its button at 334.5 - 120 = 214.5.
    const float drop = kRowPitch * row;

    SpriteButton* claim = older::button(this, kButtonPictures[TodayTask::kReached], {656, 334.5f - drop}, 1,
                                        &UITaskLayer::onTakeTaskPressed);
    claim->setTag(row);
    addDelegate(claim);

    // One reward is shown, coins first: a task with 0 coins shows its m_nZuanShi instead.
    const bool paysCoins = task.m_nCoins != 0;
    place::sprite(this, paysCoins ? "icon_jinbi_s.png" : "icon_zhuanshi_s.png", {538, 340 - drop}, 1);
    older::number(this, kRewardDigits, paysCoins ? task.m_nCoins : task.m_nZuanShi, {604, 337.5f - drop},
                  kRightAligned, 1);

    NumberLabel* progress = older::number(this, kProgressDigits, 0, {461, 338.5f - drop}, kRightAligned, 1);
    progress->setScaleX(0.8f);
    progress->setText(std::to_string(task.m_nNum) + ":" + std::to_string(task.m_nTarget));

    updateTaskChinese(store::addText(this, "fonts/renwu.fnt", {128, 338 - drop}, 1, {0, 0.5f}), row);
}

void UITaskLayer::updateView() {
    for (int row = 0; row < kTasksPerDay; ++row) {
        const int state = taskOf(row).m_nState;
        // A state without a picture leaves the button as it is.
        if (state < 0 || state >= std::ssize(kButtonPictures)) continue;
        static_cast<SpriteButton*>(childByTag(row))
            ->setNormalFrame(eng::frames::picture(kButtonPictures[state]));
    }
}

void UITaskLayer::updateTaskChinese(eng::BitmapLabel* label, int row) {
    const int type = taskOf(row).m_nType;
    if (type >= 0 && type < kTodayTaskTypeCount)
        label->setText(GameWorld::shared()->getText(TodayTaskTable[type].textId));
}

void UITaskLayer::onTakeTaskPressed(eng::Node* sender) {
    TodayTask& task = taskOf(sender->tag());
    if (task.m_nState == TodayTask::kReached) {
        older::click();
        // Marked before the payout, so a further press finds kClaimed and pays nothing.
        task.m_nState = TodayTask::kClaimed;
        GameWorld::shared()->alterZuanShiNum(task.m_nZuanShi);
        GameWorld::shared()->alterCoinsNum(task.m_nCoins);
    }
    updateView();
}

void UITaskLayer::onEscPressed() {
    older::click();
    // Comes last, since the parent may hold the only reference to the layer.
    removeFromParent();
}
