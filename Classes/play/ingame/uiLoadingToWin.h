#pragma once

#include "core/Value.h"
#include "extension/advance/TouchLayer.h"

namespace eng {
class ProgressSprite;
}

/// The progress screen of a sweep, over the home map. It reads the selected level's reward and saves while
/// its picture fills, then gives way to the results. Until then it takes every touch, ahead of every other
/// listener. Its opener has made sure of a ticket, which is taken as the results pay the reward: the two are
/// saved together, so that no kill or quit while the picture fills keeps the one without the other.
class uiLoadingToWin : public TouchLayer {
public:
    /// Its depth in the opener's parent.
    static constexpr int kDepth = 9999;

    /// `countsDailyTask`: the sweep counts towards the daily task of sweeps, as the level panel's does.
    static eng::RefPtr<uiLoadingToWin> create(bool countsDailyTask = false) {
        return eng::make<uiLoadingToWin>(countsDailyTask);
    }
    bool init(bool countsDailyTask);
    void update(float dt) override;
    bool onTouchBegan(const eng::Touch&) override { return true; }
    void showWinDialog();

private:
    void readAward();

    eng::ValueMap m_award;
    eng::ProgressSprite* m_pProgress = nullptr;
    int m_nFrame = 0;
    bool m_bCountsDailyTask = false;
};
