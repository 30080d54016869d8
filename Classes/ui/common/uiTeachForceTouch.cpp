/*
 * Drives a tutorial overlay in one of two modes, told apart later by whether the confirm button
 * exists. The spotlight fades its mask in, then shows the arrow and the figure, and waits for a
 * tap on the target. Confirm mode shows its cover, button and figure at once. A press hides them
 * and runs the next queued step, and setContentPos brings them back with a new tip.
 */
#include "ui/common/uiTeachForceTouch.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "widgets/Button.h"

namespace {

constexpr int kTagCover = 999;
constexpr int kCoverDepth = 1;
constexpr int kCoverOpacity = 180;
constexpr int kConfirmDepth = 100;
constexpr eng::Vec2 kConfirmPlace{400, 40};

}  // namespace

uiTeachForceTouch* uiTeachForceTouch::spotlight(eng::Node* screen, const std::string& tip, eng::Vec2 target,
                                                eng::Vec2 figure, bool flipped, std::function<void()> onTap) {
    const eng::RefPtr<uiTeachForceTouch> overlay = create(tip, false, target, figure, flipped);
    overlay->bindCloseCallBack(std::move(onTap));
    return screen->add(overlay);
}

bool uiTeachForceTouch::init(const std::string& tip, bool confirmMode, eng::Vec2 target, eng::Vec2 figure,
                             bool flipped) {
    setTouchEnabled(true);
    // Lets the closing fade-out of the overlay act on its children as well.
    setCascadeOpacity(true);
    m_target = target;
    if (confirmMode) {
        addConfirmControls();
        addFigure(tip, figure, flipped);
    } else {
        // The capture copies the tip text, since the caller's string may be gone by the time the
        // mask has faded in.
        fadeInMask([=, this] {
            addArrow();
            addFigure(tip, figure, flipped);
        });
    }
    return true;
}

void uiTeachForceTouch::addConfirmControls() {
    addChild(eng::ColorLayer::create(eng::kBlack.withAlpha(kCoverOpacity)), kCoverDepth, kTagCover);
    m_pConfirm = add(eng::Button::create("uiButtonInGame/btn_confirm.png"), kConfirmDepth);
    m_pConfirm->setName("Button_confirm");
    m_pConfirm->setPosition(kConfirmPlace);
    m_pConfirm->setTouchHandler(
        [this](eng::Widget* sender, eng::TouchPhase phase) { onConfirmPressed(sender, phase); });
}

// For confirm mode only, where the button and the cover exist; the figure may be missing.
void uiTeachForceTouch::showConfirmControls(bool shown) {
    m_pConfirm->setEnabled(shown);
    m_pConfirm->setVisible(shown);
    childByTag(kTagCover)->setVisible(shown);
    if (eng::Node* figure = childByTag(kTagFigure)) figure->setVisible(shown);
}

void uiTeachForceTouch::setContentPos(const std::string& tip, eng::Vec2 figure, bool flipped) {
    if (!ENG_EXPECT(m_pConfirm, "only a confirm overlay has further tips")) return;
    // The old figure goes first, so that two tips never stand on top of each other.
    removeChildByTag(kTagFigure);
    addFigure(tip, figure, flipped);
    showConfirmControls(true);
}

void uiTeachForceTouch::onConfirmPressed(eng::Widget*, eng::TouchPhase phase) {
    if (!m_bEnabled || phase != eng::TouchPhase::Ended) return;
    // Hiding comes before the step, because the step may call setContentPos to show the controls
    // again. With an empty queue the press only hides them.
    showConfirmControls(false);
    if (m_vSteps.empty()) return;
    // The step is moved out and erased before it runs, so it can queue further steps or remove
    // this overlay. No member is touched after the call.
    const std::function<void()> step = std::move(m_vSteps.front());
    m_vSteps.erase(m_vSteps.begin());
    step();
}

bool uiTeachForceTouch::onTouchBegan(const eng::Touch& touch) {
    // The lesson of a screen that has been switched away waits for it, and must not act for it unseen.
    if (!isAllParentVisible()) return false;
    eng::log("teachLayerTouchPos  pos.x = %f pos.y = %f", touch.location.x, size().height - touch.location.y);
    return true;
}

void uiTeachForceTouch::onTouchEnded(const eng::Touch& touch) {
    // The finger must both start and end on the target, so sliding onto it or off it does not
    // count.
    if (!m_bEnabled || m_pConfirm || !isOnTarget(touch.startLocation) || !isOnTarget(touch.location)) return;
    // Input goes off before the callback, so that another tap during the fade cannot run it twice.
    touchEnable(false);
    if (m_onClose) m_onClose();
    runAction(eng::act::sequence(eng::act::fadeOut(kMaskSeconds), eng::act::removeSelf()));
}
