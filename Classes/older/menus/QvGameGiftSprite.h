#pragma once

#include <vector>

#include "extension/advance/SpriteButton.h"

/// A button that drifts about the screen, bounces off its edges and can be dragged.
class QvGameGiftSprite : public SpriteButton {
public:
    static eng::RefPtr<QvGameGiftSprite> create() { return eng::make<QvGameGiftSprite>(); }
    static eng::RefPtr<QvGameGiftSprite> createWithFrame(eng::SpriteFrame* normal,
                                                         eng::SpriteFrame* highlight = nullptr,
                                                         eng::SpriteFrame* disable = nullptr);
    bool init();
    void update(float dt) override;

    /// The least speed after a bounce, in points a second.
    float getm_fSpeed() const { return m_fSpeed; }
    void setm_fSpeed(float speed) { m_fSpeed = speed; }
    bool isCollides() const;

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    /// False, and no move, when the button would overlap a wall there or lie beyond one.
    bool tryMoveTo(eng::Vec2 place);

    float m_fSpeed = 100;
    std::vector<eng::Rect> m_vWalls;
    float m_fDirection = 0;  ///< radians clockwise from straight up
    float m_fCurSpeed = 100;
    bool m_bHeld = false;
};
