/*
 * Runs a button through its cool-down. init builds the button, its cover and the bar and starts
 * them in the ready state. A press switches to cooling, fills the bar over m_fCoolSeconds and
 * tells the owner, and the end of the bar switches back and tells the owner again.
 */
#include "older/menus/ProgressButton.h"

#include "actions/Actions.h"
#include "older/menus/OlderKit.h"

namespace act = eng::act;

eng::RefPtr<ProgressButton> ProgressButton::createProgressButton(eng::Ref* owner, float seconds,
                                                                 const char* coverFile,
                                                                 const char* normalFrame,
                                                                 const char* highlightFrame, Handler onClick,
                                                                 Handler onCoolDown) {
    return eng::make<ProgressButton>(owner, seconds, coverFile, normalFrame, highlightFrame,
                                     std::move(onClick), std::move(onCoolDown));
}

bool ProgressButton::init(eng::Ref* owner, float seconds, const char* coverFile, const char* normalFrame,
                          const char* highlightFrame, Handler onClick, Handler onCoolDown) {
    setm_pObj(owner);
    m_fCoolSeconds = seconds;
    m_onClick = std::move(onClick);
    m_onCoolDown = std::move(onCoolDown);

    // Depth -100 puts the button under the cover, and the bar goes above both at 100.
    setm_pButton(older::button(this, normalFrame, {}, -100, [this](eng::Node*) { skillClickCallBack(); }));
    m_pButton->setHighlightFrame(eng::frames::picture(highlightFrame));
    setm_pStencil(place::sprite(this, coverFile, {}));
    setm_pProgressTimer(add(eng::ProgressSprite::create(normalFrame), 100));
    // Comes last because showCooling touches all three parts, which must exist by then.
    showCooling(false);
    return true;
}

// The flag, the button and the two covering sprites change together here, so they cannot disagree
// after a press or a finished cool-down.
void ProgressButton::showCooling(bool cooling) {
    setm_bIsCool(cooling);
    m_pButton->setEnable(!cooling);
    m_pStencil->setVisible(cooling);
    m_pProgressTimer->setVisible(cooling);
}

void ProgressButton::skillClickCallBack() {
    showCooling(true);
    // After an earlier cool-down the bar still stands at 100, so without this reset it would have
    // nothing left to fill.
    m_pProgressTimer->setPercent(0);
    m_pProgressTimer->runAction(
        act::sequence(act::progressTo(m_fCoolSeconds, 100), act::call([this] { skillCoolDownCallBack(); })));
    notify(m_onClick);
}

void ProgressButton::skillCoolDownCallBack() {
    // The state changes before the call, so the handler already finds the button ready.
    showCooling(false);
    notify(m_onCoolDown);
}

void ProgressButton::notify(const Handler& handler) {
    if (m_pObj && handler) handler(this);
}
