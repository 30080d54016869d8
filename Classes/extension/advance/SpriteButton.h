#pragma once

#include <functional>

#include "extension/advance/TouchLayer.h"
#include "scene/Sprite.h"

// A button made of one sprite, placed by its centre. It shows a normal, a highlighted and a disabled frame,
// or, in sprite mode, leaves the sprite it was given alone. Pressed, it belongs to the finger that pressed it
// until that finger ends: others neither press it again nor release it.
// Nothing in the game calls createWithFrame and createWithSprite.
class SpriteButton : public TouchLayer {
public:
    using Handler = std::function<void(SpriteButton*)>;

    static eng::RefPtr<SpriteButton> create() { return eng::make<SpriteButton>(); }
    static eng::RefPtr<SpriteButton> createWithFrame(eng::SpriteFrame* normal,
                                                     eng::SpriteFrame* highlight = nullptr,
                                                     eng::SpriteFrame* disable = nullptr);
    static eng::RefPtr<SpriteButton> createWithSprite(eng::RefPtr<eng::Sprite> sprite);
    // A button of one picture, by frame name or file. A missing picture is reported and shows nothing.
    static eng::RefPtr<SpriteButton> createWithPicture(std::string_view picture, Handler pressedUp = {});
    bool init();
    void initWithFrame(eng::SpriteFrame* normal, eng::SpriteFrame* highlight, eng::SpriteFrame* disable);
    void initWithSprite(eng::RefPtr<eng::Sprite> sprite);

    void setPressedDownHandler(Handler handler) { m_onPressedDown = std::move(handler); }
    // Called wherever a touch that began on the button ends, inside or outside.
    void setPressedUpHandler(Handler handler) { m_onPressedUp = std::move(handler); }
    void setPressedMoveInsideHandler(Handler handler) { m_onMoveInside = std::move(handler); }
    void setPressedMoveOutsideHandler(Handler handler) { m_onMoveOutside = std::move(handler); }

    eng::SpriteFrame* getNormalFrame() const { return m_pNormalFrame; }
    void setNormalFrame(eng::SpriteFrame* frame);  // shows it at once
    eng::SpriteFrame* getHighlightFrame() const { return m_pHighlightFrame; }
    void setHighlightFrame(eng::SpriteFrame* frame) { m_pHighlightFrame = frame; }
    eng::SpriteFrame* getDisableFrame() const { return m_pDisableFrame; }
    void setDisableFrame(eng::SpriteFrame* frame) { m_pDisableFrame = frame; }
    eng::Sprite* getSprite() const { return m_pSprite; }
    bool isSpriteMode() const { return m_bSpriteMode; }

    bool getZoomInOnHighlight() const { return m_bZoomOnHighlight; }
    void setZoomInOnHighlight(bool zoom) { m_bZoomOnHighlight = zoom; }
    bool getEnable() const { return m_bEnabled; }
    // Disabled, the button shows its disable frame or tint and takes no new touch; one held on it still ends.
    void setEnable(bool enabled);
    // The tint of a disabled button without a disable frame. It reaches the sprite with setCascadeColor.
    eng::Color getUnableColor() const { return m_unableColor; }
    void setUnableColor(eng::Color color) { m_unableColor = color; }

    bool isTouchInside(const eng::Touch& touch) const;
    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    void onTouchEnded(const eng::Touch& touch) override;
    void onTouchCancelled(const eng::Touch& touch) override;

protected:
    virtual void onPressedDown();
    virtual void onPressedUp();
    virtual void onPressedMoveInside();
    virtual void onPressedMoveOutside();
    virtual void onPressedCancel();

private:
    /// The frame shown once a touch is over.
    eng::SpriteFrame* restingFrame() const;
    void showFrame(eng::SpriteFrame* frame);
    void notify(Handler handler);
    void zoomTo(float scale);

    Handler m_onPressedDown;
    Handler m_onPressedUp;
    Handler m_onMoveInside;
    Handler m_onMoveOutside;
    eng::RefPtr<eng::SpriteFrame> m_pNormalFrame;
    eng::RefPtr<eng::SpriteFrame> m_pHighlightFrame;
    eng::RefPtr<eng::SpriteFrame> m_pDisableFrame;
    eng::RefPtr<eng::Sprite> m_pSprite;
    eng::Color m_unableColor{128, 128, 128};
    bool m_bZoomOnHighlight = false;
    bool m_bEnabled = true;
    bool m_bSpriteMode = false;
};
