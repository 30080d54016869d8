#pragma once

#include <string_view>

#include "scene/Layer.h"

/// What the older difficulty, chapter and level choices share: the wall, the title bar, the return and
/// continue buttons, and the icons of the slot machine and the task list.
class ChoiceScreen : public eng::Layer {
public:
    virtual void onReturnPressed(eng::Node* sender) = 0;
    virtual void onContinuePressed(eng::Node* sender) = 0;
    /// "Zhuanpan" is the prize wheel, here the slot machine.
    void onZuanPanPressed(eng::Node* sender);
    void onTaskPressed(eng::Node* sender);

protected:
    void addFrame(std::string_view title);
    void addIcons();
};
