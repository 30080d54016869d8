#pragma once

#include "scene/Label.h"

// A whole number in the glyphs of a digit picture. It can count toward a new value instead of jumping.
class NumberLabel : public eng::AtlasLabel {
public:
    static eng::RefPtr<NumberLabel> create() { return eng::make<NumberLabel>(); }
    // With `colon` the text starts with ":", the glyph after "9".
    static eng::RefPtr<NumberLabel> create(std::string_view text, std::string_view picture, int glyphWidth,
                                           int glyphHeight, char first = '0', bool colon = false);
    bool init();

    int getValue() const { return m_nValue; }
    void setValue(int value, bool immediately);
    // Clock parts, shown at once with leading zeros: two digits and three.
    void setTimeValue(int value, bool = true) { showPadded(value, 2); }
    void setMicroTimeValue(int value, bool = true) { showPadded(value, 3); }
    void refreshNumber(int number);

    float getRate() const { return m_fRate; }  // units counted each second
    void setRate(float rate) { m_fRate = rate; }
    bool getZoomInOnNumberChange() const { return m_bZoomOnChange; }
    void setZoomInOnNumberChange(bool zoom) { m_bZoomOnChange = zoom; }

    void update(float dt) override;

private:
    void showPadded(int value, int digits);

    int m_nValue = 0;
    double m_fShownValue = 0;
    float m_fRate = 100;
    bool m_bZoomOnChange = false;
    bool m_bColon = false;
};
