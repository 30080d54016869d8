#pragma once

#include "ui/common/SceneView.h"
#include "ui/common/uiBaseLayer.h"
#include "ui/rewards/WheelRules.h"

/// The lucky wheel (zhuanpan). A spin's outcome is rolled as it starts; the pointer then turns until it
/// stands in that sector, and the prize is paid when its icon reaches the counter.
class uizhanpan : public uiBaseLayer {
public:
    static eng::RefPtr<uizhanpan> create() { return eng::make<uizhanpan>(); }
    static eng::RefPtr<eng::Scene> createScene() { return eng::Scene::create(create()); }
    bool init();
    void uiEefect();

    void menuZhuan(eng::Widget* sender, eng::TouchPhase phase);  // zhuan: spin
    /// Closes, unless a prize is still to be paid.
    void menuStop(eng::Widget* sender, eng::TouchPhase phase);

    /// Once a frame: shows the price, and stops the pointer at its sector.
    void myTimer(float dt);
    void myTime();   // the pointer has settled
    void myTime1();  // the prize's icon has arrived
    void nextUI() { scheduleUpdate(); }
    void onExit() override;
    void nextA() {}

    /// The prizes on the wheel. They change once an hour and are not saved.
    static constexpr wheel::Prizes kFirstPrizes = {0, 1, 2, 7, 8, 9, 14, 18};
    static inline wheel::Prizes zhuanpan = kFirstPrizes;

private:
    void showPrizes();
    void startSpin();
    Reward prize() const;
    void saveWithPrize() const;
    void payPrize();
    void watchPointer();

    SceneView m_view;
    eng::Node* m_pPointer = nullptr;
    eng::TextNode* m_pPrice = nullptr;
    int m_nSector = 0;
    int m_nSpinFrames = 0;
    int m_nLastRotation = 0;
    bool m_bSpinning = false;
    bool m_bBusy = false;  // from the start of a spin until its prize is paid
};
