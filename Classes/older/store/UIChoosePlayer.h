#pragma once

#include "scene/Layer.h"

class SpriteButton;

/// The older store's hero page: choose between the two heroes, and unlock the second for diamonds.
class UIChoosePlayer : public eng::Layer {
public:
    static eng::RefPtr<UIChoosePlayer> create() { return eng::make<UIChoosePlayer>(); }
    bool init();

    void updateLayer();
    void onBtnBg1Pressed();
    void onBtnBg2Pressed();
    void onBuyYesPressed();
    void onBuyNoPressed();

private:
    SpriteButton* m_pFirstHeroButton = nullptr;
    SpriteButton* m_pSecondHeroButton = nullptr;
};
