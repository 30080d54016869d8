#pragma once

#include "widgets/Widget.h"

namespace eng {

class SpriteFrame;

/// A widget with a normal, a pressed and a disabled picture, anchored at its centre. Without the last two it
/// darkens the first. Captions are children.
class Button : public Widget {
public:
    static RefPtr<Button> create(std::string_view normal = {}, std::string_view pressed = {},
                                 std::string_view disabled = {});
    Button();

    /// By frame name or file; empty for none. The button takes the normal picture's size unless stretched.
    void setNormalPicture(std::string_view picture);
    void setPressedPicture(std::string_view picture);
    void setDisabledPicture(std::string_view picture);
    void stretchTo(Size size, const Insets& borders = {});
    /// A button that is not bright looks disabled but still works.
    bool isBright() const { return m_bright; }
    void setBright(bool bright) { m_bright = bright; }
    /// Whether a press also shrinks the button and its children a little (the default).
    void setZoomsWhenPressed(bool zooms) { m_zooms = zooms; }
    /// How large it is drawn while it zooms; a little smaller unless set.
    void setPressedScale(float scale) { m_pressedScale = scale; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawSubtree(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<SpriteFrame> m_normal;
    RefPtr<SpriteFrame> m_pressedPicture;
    RefPtr<SpriteFrame> m_disabled;
    Insets m_borders;
    bool m_stretched = false;
    bool m_bright = true;
    bool m_zooms = true;
    float m_pressedScale = 0.95f;
};

}  // namespace eng
