#pragma once

#include "scene/Sprite.h"

namespace eng {

/// A sprite of which only a share shows: a bar or a clock-like sweep. It starts at 0 percent.
class ProgressSprite : public Sprite {
public:
    /// The way in which the shown part grows. The sweeps start at twelve o'clock.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    static RefPtr<ProgressSprite> create(std::string_view picture, Fill fill = Fill::Right);
    static RefPtr<ProgressSprite> create(RefPtr<SpriteFrame> frame, Fill fill = Fill::Right);

    void setFill(Fill fill) { m_fill = fill; }
    float percent() const { return m_percent; }
    /// Clamped to 0 to 100.
    void setPercent(float percent);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawSweep(Renderer& renderer, const DrawState& state);

    Fill m_fill = Fill::Right;
    float m_percent = 0;
};

}  // namespace eng
