#pragma once

#include "extension/advance/TouchDisableLayer.h"

namespace eng {
class BitmapLabel;
}

/// The older menus' list of today's five tasks, each with its progress, its reward and a button to claim it.
class UITaskLayer : public TouchDisableLayer {
public:
    /// Where its openers add it: above their other dialogs.
    static constexpr int kDepth = 101;

    static eng::RefPtr<UITaskLayer> create() { return eng::make<UITaskLayer>(); }
    bool init();

    void updateView();
    /// Gives the label the words of a row's task.
    void updateTaskChinese(eng::BitmapLabel* label, int row);
    /// The sender's tag is its row.
    void onTakeTaskPressed(eng::Node* sender);
    void onEscPressed();

private:
    void addRow(int row);
};
