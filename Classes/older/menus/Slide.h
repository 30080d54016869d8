#pragma once

#include <utility>

#include "extension/advance/TouchDisableLayer.h"
#include "widgets/Flick.h"

enum class slideType { Horizontal = 0, Vertical = 1 };

/// The margins at which a Slide's content comes to rest.
struct SlideBorder {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;

    void setBorder(int newTop, int newBottom, int newLeft, int newRight) {
        *this = {newTop, newBottom, newLeft, newRight};
    }
};

/// A window-sized container that is dragged and flicked along one axis, by one finger at a time, a little
/// past its ends at most. Its delegates are offered each touch first; only a touch that none of them takes
/// scrolls it, and another finger in its touch rectangle is taken meanwhile and moves nothing.
/// Nothing in the game calls setBorder.
class Slide : public TouchDisableLayer {
public:
    static eng::RefPtr<Slide> create() { return eng::make<Slide>(); }
    bool init();

    void addNode(eng::RefPtr<eng::Node> node) { m_pContainer->addChild(std::move(node)); }
    void addNode(eng::RefPtr<eng::Node> node, int depth) { m_pContainer->addChild(std::move(node), depth); }

    /// How long the content is along the axis.
    int getMaxSlideLength() const { return m_nSlideLength; }
    void setMaxSlideLength(int length) { m_nSlideLength = length; }
    slideType getSlideType() const { return m_eType; }
    /// Also makes the content as long as the window.
    void setSlideType(slideType type);
    eng::Rect getTouchRect() const { return m_touchRect; }
    void setTouchRect(const eng::Rect& rect) { m_touchRect = rect; }
    /// With absorption the content rests on whole tiles: pages or rows.
    int getTileLength() const { return m_nTileLength; }
    void setTileLength(int length) { m_nTileLength = length; }
    bool getIsTileAbsorb() const { return m_bTileAbsorb; }
    void setIsTileAbsorb(bool absorb) { m_bTileAbsorb = absorb; }
    SlideBorder getBorder() const { return m_border; }
    /// Also moves the content by the leading margin.
    void setBorder(SlideBorder border);

    bool onTouchBegan(const eng::Touch& touch) override;
    void onTouchMoved(const eng::Touch& touch) override;
    /// Glides on, to rest within the content.
    void onTouchEnded(const eng::Touch& touch) override;
    /// Comes to rest as a drag that stopped before the finger came up.
    void onTouchCancelled(const eng::Touch& touch) override;

private:
    bool coversAll() const override { return false; }
    bool isVertical() const { return m_eType == slideType::Vertical; }
    /// The least and the most that the container's position along the axis is where it comes to rest.
    std::pair<float, float> restingRange() const;
    /// The touch in whole points, with nothing across the axis.
    eng::Vec2 alongAxis(const eng::Touch& touch) const;
    float glideDistance() const;
    bool absorbs() const { return m_bTileAbsorb && m_nTileLength > 0; }
    float tileBeyond(float boundary) const;
    void slideHorizon();
    void slideVertical();
    /// To rest within the content, from how fast the drag that ended was.
    void settle();
    void glideTo(eng::Vec2 goal);

    int m_nSlideLength = 0;
    slideType m_eType = slideType::Horizontal;
    eng::Rect m_touchRect;
    int m_nTileLength = 0;
    bool m_bTileAbsorb = false;
    SlideBorder m_border;
    eng::Flick m_flick;
    eng::Node* m_pContainer = nullptr;
};
