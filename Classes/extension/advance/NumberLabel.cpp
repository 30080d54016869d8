/*
 * Keeps two numbers, the value asked for and the one on show, and lets update move the second
 * toward the first. An immediate setValue makes them equal, which leaves update nothing to do.
 */
#include "extension/advance/NumberLabel.h"

#include <algorithm>

#include "actions/Actions.h"
#include "core/Log.h"

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.2f;
}  // namespace

eng::RefPtr<NumberLabel> NumberLabel::create(std::string_view text, std::string_view picture, int glyphWidth,
                                             int glyphHeight, char first, bool colon) {
    auto label = create();
    label->setAtlas(picture, {glyphWidth, glyphHeight}, first);
    label->setText(text);
    label->m_bColon = colon;
    // This writes "0" or ":0" as the text, so m_bColon has to be set before it.
    label->setValue(0, true);
    return label;
}

bool NumberLabel::init() {
    scheduleUpdate();
    return true;
}

void NumberLabel::setValue(int value, bool immediately) {
    m_nValue = value;
    if (immediately) {
        m_fShownValue = value;
        refreshNumber(value);
    } else if (m_bZoomOnChange) {
        runAction(eng::act::sequence(eng::act::scaleTo(kPulseSeconds, kPulseScale),
                                     eng::act::scaleTo(kPulseSeconds, 1)));
    }
}

void NumberLabel::showPadded(int value, int digits) {
    setValue(value, true);
    // The padding comes after setValue, which writes the plain number: 7 with two digits turns
    // from "7" into "07". Negative values and labels with a colon keep the plain form.
    if (!m_bColon && value >= 0) setText(eng::format("%0*d", digits, value));
}

void NumberLabel::refreshNumber(int number) {
    setText((m_bColon ? ":" : "") + std::to_string(number));
}

void NumberLabel::update(float dt) {
    if (m_fShownValue == m_nValue) return;
    const double step = m_fRate * dt;
    const double target = m_nValue;
    // The limit keeps a step from passing the target. At a rate of 100 and frames of 0.016 s,
    // counting from 0 to 5 goes 1.6, 3.2, 4.8, 5 and shows 1, 3, 4, 5.
    m_fShownValue = m_fShownValue < target ? std::min(m_fShownValue + step, target)
                                           : std::max(m_fShownValue - step, target);
    refreshNumber(static_cast<int>(m_fShownValue));
}
