/*
 * Builds a yes/no box on a shade and sends both buttons down one closing path. A press records
 * which button it was and runs a call action on the background; that action calls the matching
 * handler, if there is one, and then removes the dialog. The dialog holds its own references to
 * the buttons and title besides those of the node tree, so the box can be emptied and filled
 * again.
 */
#include "older/menus/Dialog.h"

#include <algorithm>
#include <cmath>

#include "actions/Actions.h"
#include "older/menus/OlderKit.h"
#include "scene/Director.h"

namespace {

enum { kTagPositiveLabel = 1, kTagNegativeLabel = 2, kTagShade = 4 };
constexpr int kShadeAlpha = 120;
constexpr float kLargestCentreNode = 100;
/// The buttons' frames stand upright, and are laid on their side.
constexpr float kButtonRotation = 90;

eng::RefPtr<eng::Label> makeLabel(std::string_view text) {
    return eng::Label::create(text, {.font = "Arial", .fontSize = 20, .align = eng::Align::Center});
}

eng::RefPtr<SpriteButton> makeButton(const char* text, int labelTag, float x, SpriteButton::Handler pressed) {
    auto button = SpriteButton::createWithPicture("default_normal.png", std::move(pressed));
    button->setHighlightFrame(eng::frames::picture("default_highlighted.png"));
    button->setDisableFrame(eng::frames::picture("default_disabled.png"));
    button->setName(text);
    button->setX(x);
    button->setZoomInOnHighlight(true);
    button->setRotation(kButtonRotation);

    auto* label = button->add(makeLabel(text));
    label->setTag(labelTag);
    label->setPosition(button->size().center());
    // Undoes the button's turn, 90 - 90 = 0, so the text reads level.
    label->setRotation(-kButtonRotation);
    return button;
}

void setLabel(const SpriteButton& button, int tag, std::string_view text) {
    // A replacement button without a label of this tag is left as it is.
    if (auto* label = dynamic_cast<eng::Label*>(button.childByTag(tag))) label->setText(text);
}

}  // namespace

eng::RefPtr<Dialog> Dialog::create(Handler positive, Handler negative) {
    const auto dialog = create();
    // This init() only stores the handlers and builds nothing; the box itself comes from the
    // init() without arguments.
    return dialog && dialog->init(std::move(positive), std::move(negative)) ? dialog : nullptr;
}

bool Dialog::init() {
    if (!TouchDisableLayer::init()) return false;
    eng::frames::addSheet("dialogDefault.plist");
    eng::frames::addSheet("dialog.plist");

    auto* shade = add(eng::ColorLayer::create(eng::kBlack.withAlpha(kShadeAlpha)));
    shade->setTag(kTagShade);
    setBackground(place::sprite(shade, "huang_02.png", eng::windowSize().center()));

    const float width = m_pBackground->size().width;
    // Only x is set here, at a quarter and three quarters of the width: 100 and 300 on a box 400
    // wide. The heights come from addDefaultDialogBtns(), which therefore has to run after the
    // buttons and the title exist.
    setBtnPositive(makeButton("YES", kTagPositiveLabel, width / 4,
                              std::bind_front(&Dialog::onPositiveBtnPressed, this)));
    setBtnNegative(makeButton("NO", kTagNegativeLabel, width * 3 / 4,
                              std::bind_front(&Dialog::onNegativeBtnPressed, this)));
    m_pTitle = makeLabel("title");
    m_pTitle->setX(width / 2);
    addDefaultDialogBtns();

    addDelegate({m_pBtnPositive, m_pBtnNegative});
    older::popIn(m_pBackground);
    return true;
}

bool Dialog::init(Handler positive, Handler negative) {
    m_onPositive = std::move(positive);
    m_onNegative = std::move(negative);
    return true;
}

void Dialog::setPositiveString(std::string_view text) {
    setLabel(*m_pBtnPositive, kTagPositiveLabel, text);
}

void Dialog::setNegativeString(std::string_view text) {
    setLabel(*m_pBtnNegative, kTagNegativeLabel, text);
}

void Dialog::dialogRunAction(eng::RefPtr<eng::Action> action) {
    m_pBackground->runAction(std::move(action));
}

void Dialog::addDefaultDialogBtns() {
    // The members keep the buttons and the title alive through this, but a centre node has no such
    // reference here and goes.
    m_pBackground->removeAllChildren();
    // Whole-number division: a box 203 high gives 40, which puts the buttons at 35 and the title
    // at 165.
    const int fifth = static_cast<int>(m_pBackground->size().height) / 5;
    m_pBackground->add(m_pBtnPositive)->setY(fifth - 5);
    m_pBackground->add(m_pBtnNegative)->setY(fifth - 5);
    m_pBackground->add(m_pTitle)->setY(fifth * 4 + 5);
}

void Dialog::addNodeInCenter(eng::RefPtr<eng::Node> node) {
    if (!node) return;
    addDefaultDialogBtns();
    node->setPosition(m_pBackground->size().center());
    const float side = std::trunc(std::max(node->size().width, node->size().height));
    // The longer side decides, which keeps the proportions: 250 by 80 is scaled by 0.4 to 100 by
    // 32. Smaller nodes aren't enlarged.
    if (side > kLargestCentreNode) node->setScale(kLargestCentreNode / side);
    m_pBackground->addChild(std::move(node));
}

void Dialog::onPositiveBtnPressed(eng::Node*) {
    m_bPositivePressed = true;
    action_fadeOut();
}

void Dialog::onNegativeBtnPressed(eng::Node*) {
    m_bPositivePressed = false;
    action_fadeOut();
}

void Dialog::action_fadeOut() {
    // Going through an action lets the button finish handling its press before the dialog is
    // removed.
    dialogRunAction(eng::act::call([this] { onDialogFadeOutFinished(); }));
}

void Dialog::onDialogFadeOutFinished() {
    // The handler runs before the removal, so it still gets a dialog that is in the tree.
    if (const Handler& handler = m_bPositivePressed ? m_onPositive : m_onNegative) handler(this);
    removeFromParent();
}
