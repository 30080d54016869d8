#pragma once

#include "older/menus/ChoiceScreen.h"

/// The older level choice: the eight levels of the current chapter, each a button tagged with its index.
class UILittleLevelLayer : public ChoiceScreen {
public:
    static eng::RefPtr<UILittleLevelLayer> create() { return eng::make<UILittleLevelLayer>(); }
    bool init();
    /// Moves the sweeping light to the current level.
    void updateView();

    void onSmallLevelItemPressed(eng::Node* button);
    void onContinuePressed(eng::Node* sender) override;
    void onReturnPressed(eng::Node* sender) override;

private:
    void addLevelButton(int level);
};
