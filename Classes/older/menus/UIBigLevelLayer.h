#pragma once

#include "older/menus/ChoiceScreen.h"

/// The older chapter choice: a carousel of the six chapters of each of the three difficulties.
class UIBigLevelLayer : public ChoiceScreen {
public:
    static eng::RefPtr<UIBigLevelLayer> create() { return eng::make<UIBigLevelLayer>(); }
    bool init();

    void onClickCallBack(eng::Node* view);
    void onSelectCallBack(eng::Node* view);
    void onContinuePressed(eng::Node* sender) override;
    void onReturnPressed(eng::Node* sender) override;
};
