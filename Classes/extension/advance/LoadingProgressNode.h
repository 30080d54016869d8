#pragma once

#include <functional>

#include "scene/Layer.h"
#include "scene/ProgressSprite.h"

// A bar that fills from left to right over a fixed time and reports its percentage every frame.
// Nothing in the game uses this class.
class LoadingProgressNode : public eng::Layer {
public:
    using Handler = std::function<void(float percent)>;

    static eng::RefPtr<LoadingProgressNode> create() { return eng::make<LoadingProgressNode>(); }
    static eng::RefPtr<LoadingProgressNode> createWithFrame(eng::SpriteFrame* background,
                                                            eng::SpriteFrame* bar, float duration);
    bool init();
    void initWithFrame(eng::SpriteFrame* background, eng::SpriteFrame* bar, float duration);

    void setLoadHandle(Handler handler) { m_pfnHandler = std::move(handler); }
    void start();  // once only
    void update(float dt) override;

private:
    eng::RefPtr<eng::SpriteFrame> m_pBackgroundFrame;
    eng::RefPtr<eng::SpriteFrame> m_pBarFrame;
    eng::Sprite* m_pBackground = nullptr;
    eng::ProgressSprite* m_pProgress = nullptr;
    Handler m_pfnHandler;
    float m_fDuration = 0;
    bool m_bStarted = false;
};
