/*
 * Plays a dialogue as a chain of timed steps, each started by the end of the one before: init()
 * slides the bars in, upDownBlackHasOver() brings the portrait, and girlHasCome() adds the text
 * box and the tap catcher. From there taps drive it until close() slides the bars and portrait out
 * and goOutCallBack() hands the level back. Steps find their nodes by tag, so each relies on the
 * earlier ones having added them. Game events are paused in init() and resumed in goOutCallBack().
 */
#include "stage/GamingDialogLayer.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "extension/advance/SpriteButton.h"
#include "level/GameEventManager.h"
#include "level/LiveLevel.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "stage/HudLayer.h"
#include "stage/Placement.h"
#include "stage/StoryDialogue.h"
#include "state/GameWorld.h"

namespace act = eng::act;

namespace {

enum Tag {
    kTagText = 100,
    kTagBox,
    kTagHint,
    kTagCatcher,
    kTagLeftPortrait,
    kTagTopBar,
    kTagBottomBar,
    kTagRightPortrait
};

constexpr float kBarHeight = 74;
constexpr float kBarsInSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr eng::Vec2 kPortraitOffScreen{-166.5f, 236.5f};
constexpr eng::Vec2 kLeftPortrait{210.5f, 230.5f};
constexpr eng::Vec2 kRightPortrait{590.5f, 230.5f};

/// The texts of a dialogue, without those that the text table lacks.
std::vector<std::string> linesOf(int dialogue) {
    std::vector<std::string> lines;
    for (const std::string& key : story::lineKeys(dialogue)) {
        std::string text = GameWorld::shared()->getText(key);
        if (text.empty()) {
            eng::reportMissing("text", key);
        } else {
            lines.push_back(std::move(text));
        }
    }
    return lines;
}

eng::Vec2 atHeight(float y) {
    return {eng::windowSize().width / 2, y};
}

}  // namespace

eng::RefPtr<GamingDialogLayer> GamingDialogLayer::create(const Handler& onOpen, const Handler& onClose,
                                                         int id, bool alternateSpeakers) {
    return eng::make<GamingDialogLayer>(onOpen, onClose, id, alternateSpeakers);
}

bool GamingDialogLayer::init(const Handler& onOpen, const Handler& onClose, int id, bool alternateSpeakers) {
    m_vLines = linesOf(id);
    // Both failure returns stand ahead of onOpen and pauseAll(), because a layer that was never
    // made could not reach goOutCallBack() to resume the events.
    if (m_vLines.empty()) {
        eng::logError("dialogue %d is skipped: it has no text", id);
        return false;
    }
    if (!TouchDisableLayer::init()) return false;
    m_onClose = onClose;
    m_nDialogId = id;
    m_bAlternateSpeakers = alternateSpeakers;

    if (onOpen) onOpen();
    GameEventManager::getInstance()->pauseAll();

    const float top = eng::windowSize().height;
    auto* topBar = place::tagged(this, "black.png", atHeight(top), 0, kTagTopBar);
    // Anchored by its lower edge, the bar starts just above the window. With a height of 480 it
    // slides from y 480 to 406, and the bottom bar mirrors it from 0 to 74.
    topBar->setAnchor({0.5f, 0});
    topBar->runAction(act::moveTo(kBarsInSeconds, atHeight(top - kBarHeight)));
    auto* bottomBar = place::tagged(this, "black.png", atHeight(0), 0, kTagBottomBar);
    bottomBar->setAnchor({0.5f, 1});
    // One bar carries the callback for both, since they take the same time.
    bottomBar->runAction(act::sequence(act::moveTo(kBarsInSeconds, atHeight(kBarHeight)),
                                       act::call([this] { upDownBlackHasOver(); })));
    return true;
}

void GamingDialogLayer::upDownBlackHasOver() {
    live::hud().setControlsVisible(false);
    const bool firstHero = GameWorld::shared()->m_nPlayInfo[0] == HeroState::kChosen;
    place::tagged(this, firstHero ? "touxiang_1.png" : "touxiang.png", kPortraitOffScreen, 2,
                  kTagLeftPortrait)
        ->runAction(
            act::sequence(act::moveTo(kSlideSeconds, kLeftPortrait), act::call([this] { girlHasCome(); })));
    // Stays hidden unless the speakers alternate, when showDialogText() reveals it for the odd
    // lines.
    place::tagged(this, "touxiang.png", kRightPortrait, 2, kTagRightPortrait)->setVisible(false);
}

void GamingDialogLayer::girlHasCome() {
    place::tagged(this, "duihuakuang.png", {464.5f, 105}, 3, kTagBox);
    place::tagged(this, "zi_djjx.png", {450, 159}, -1, kTagHint);

    // A button without a picture, far larger than the screen, hears every tap.
    auto* catcher = add(SpriteButton::create(), -1);
    catcher->setTag(kTagCatcher);
    catcher->setSize({10000, 10000});
    catcher->setPosition(409.5f, 105);
    catcher->setPressedUpHandler([this](SpriteButton*) { onNextTextShowPressed(); });
    addDelegate(catcher);

    auto* text = add(eng::Label::create("", {.font = "Arial", .fontSize = 18, .box = {515, 74}}), 4);
    text->setTag(kTagText);
    text->setAnchor({0, 1});
    text->setPosition(223, 139);
    showDialogText(m_nCurLine);
}

void GamingDialogLayer::showDialogText(int line) {
    if (m_bAlternateSpeakers) {
        childByTag(kTagLeftPortrait)->setVisible(line % 2 == 0);
        childByTag(kTagRightPortrait)->setVisible(line % 2 != 0);
    }
    static_cast<eng::Label*>(childByTag(kTagText))->setText(m_vLines[line]);
}

void GamingDialogLayer::onNextTextShowPressed() {
    // With 3 lines, the third tap makes this 3 and closes. The catcher outlives close(), so a
    // fourth tap can still arrive during the slide; it makes 4, matches neither branch, and
    // close() does not run twice.
    ++m_nCurLine;
    if (m_nCurLine < std::ssize(m_vLines)) {
        showDialogText(m_nCurLine);
    } else if (m_nCurLine == std::ssize(m_vLines)) {
        close();
    }
}

void GamingDialogLayer::close() {
    live::hud().setControlsVisible(true);
    for (const Tag tag : {kTagText, kTagBox, kTagHint}) removeChildByTag(tag);
    childByTag(kTagRightPortrait)->setVisible(false);
    childByTag(kTagLeftPortrait)->runAction(act::moveTo(kSlideSeconds, kPortraitOffScreen));
    childByTag(kTagTopBar)->runAction(act::moveTo(kSlideSeconds, atHeight(eng::windowSize().height)));
    childByTag(kTagBottomBar)->runAction(act::moveTo(kSlideSeconds, atHeight(0)));
    // Waits as long as the slides above take, so the layer is not removed while they are still
    // moving.
    runAction(act::after(kSlideSeconds, [this] { goOutCallBack(); }));
}

void GamingDialogLayer::goOutCallBack() {
    if (story::announcesBigWave(m_nDialogId)) live::hud().showBigWaveComming();
    if (m_onClose) m_onClose();
    GameEventManager::getInstance()->resumeAll();
    // Stays last: leaving the parent may drop the final reference to this layer, after which no
    // member may be used.
    removeFromParent();
}
