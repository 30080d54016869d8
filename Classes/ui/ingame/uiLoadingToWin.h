#pragma once

#include "core/Value.h"
#include "extension/advance/TouchLayer.h"

namespace eng {
class ProgressSprite;
}

/// The progress screen of a sweep, over the home map. It reads the selected level's reward and saves while
/// its picture fills, then gives way to the results. Its opener has taken the ticket. Until then it takes
/// every touch, ahead of every other listener.
class uiLoadingToWin : public TouchLayer {
public:
    /// Its depth in the opener's parent.
    static constexpr int kDepth = 9999;

    static eng::RefPtr<uiLoadingToWin> create() { return eng::make<uiLoadingToWin>(); }
    bool init();
    void update(float dt) override;
    bool onTouchBegan(const eng::Touch&) override { return true; }
    void showWinDialog();

private:
    void readAward();

    eng::ValueMap m_award;
    eng::ProgressSprite* m_pProgress = nullptr;
    int m_nFrame = 0;
};
