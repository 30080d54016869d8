#pragma once

#include "extension/advance/TouchDisableLayer.h"
#include "older/menus/SlotMachinesLogic.h"
#include "scene/Sprite.h"

class NumberLabel;

/// The older prize board: five diamonds send a frame round twelve prizes, to stop on one drawn beforehand.
/// Nothing in the game calls getRandom2 and getRandom4.
class SlotMachinesLayer : public TouchDisableLayer {
public:
    static eng::RefPtr<SlotMachinesLayer> create() { return eng::make<SlotMachinesLayer>(); }
    SlotMachinesLayer();
    bool init();
    void update(float dt) override;
    void onExit() override;

    void onAdvancedBtnPressed(eng::Node* sender);
    /// A run that has been paid for gets its prize first.
    void onExitBtnPressed(eng::Node* sender);

    /// Draws the winning cell. The last three cells never win.
    static int getCurBigRun2Index();
    // Two other draws, which the machine does not use.
    static int getRandom2();
    static int getRandom4();

    eng::Sprite* getm_pSlidingSp2() const { return m_pSlidingSp2; }
    void setm_pSlidingSp2(eng::RefPtr<eng::Sprite> frame) { m_pSlidingSp2 = std::move(frame); }

private:
    /// Pays the cell that the frame has stopped on.
    void fun2(int cell);
    void updateCoinsValue();
    /// Stamps the guns that the player has.
    void updateGunShow();

    eng::RefPtr<eng::Sprite> m_pSlidingSp2;
    SlotMachinesLogic m_logic;
    NumberLabel* m_pCoins = nullptr;
    NumberLabel* m_pDiamonds = nullptr;
};
