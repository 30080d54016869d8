#pragma once

#include "older/menus/ChoiceScreen.h"

/// The older difficulty choice: three cards, of which a locked one tells how it is opened.
class UIDifficultyChooseLayer : public ChoiceScreen {
public:
    static eng::RefPtr<UIDifficultyChooseLayer> create() { return eng::make<UIDifficultyChooseLayer>(); }
    bool init();

    void onFirstChoosePressed(eng::Node* sender);
    void onSecondChoosePressed(eng::Node* sender);
    void onThirdChoosePressed(eng::Node* sender);
    void onContinuePressed(eng::Node* sender) override;
    void onReturnBtnPressed(eng::Node* sender);

private:
    void onReturnPressed(eng::Node* sender) override { onReturnBtnPressed(sender); }
    /// Greys the locked cards.
    void updateView();
    void markIfLocked(int difficulty, eng::Node* card, eng::Vec2 lockPosition);
    void chooseOrExplain(int difficulty, const char* requirement);
    void showLockedNotice(const char* requirement);

    eng::Node* m_pHardCard = nullptr;
    eng::Node* m_pHellCard = nullptr;
};
