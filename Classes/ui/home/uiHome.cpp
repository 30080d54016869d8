/*
 * Builds the home map and plays its entrance in two steps. init takes over the latest grades
 * before the levels are drawn, and builds the buttons before uiEfect, which moves them relative to
 * their recorded positions. uiEfect hides or displaces the buttons and slides the frames in; when
 * the bottom frame arrives, uiEffectStep2 brings the buttons back. onEnter resets the run modes
 * and lays a touch blocker over the map for the duration.
 */
#include "ui/home/uiHome.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "extension/utils/MusicHelper.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiBaseLayer.h"

namespace {

namespace act = eng::act;

// Outlasts the entrance: the bottom frame takes 0.3 s and the buttons up to 0.3 s more, while the
// panels fade in over 0.8 s.
constexpr float kTouchBlockSeconds = 1.1f;
constexpr float kFrameTravel = 100;
constexpr float kCornerButtonTravel = 200;

// The two corner buttons slide in from their side of the screen; the others grow in place.
float slideOffset(HomeButton id) {
    if (id == HomeButton::Settings) return -kCornerButtonTravel;
    if (id == HomeButton::Quit) return kCornerButtonTravel;
    return 0;
}

// Displaces the frame at once and returns the action that brings it back. The current position is
// taken as home, so the frame must be at rest when this is called.
eng::ActionPtr slideIn(eng::Node* frame, float fromY, float seconds) {
    const eng::Vec2 home = frame->position();
    frame->setY(home.y + fromY);
    return act::moveTo(seconds, home);
}

// The results screen grades from 1 (best) to 5; the map's pictures run from 0 to 4 (best).
void takeOverGrades(int gradeCount) {
    for (int level = 0; level < kStoryLevelCount; ++level) {
        const int grade = GameWorld::shared()->m_nLevelWinGrade[level];
        // With five grades, 1 becomes 4 and 5 becomes 0. A value outside 1 to 5 leaves the stored
        // grade alone.
        if (grade >= 1 && grade <= gradeCount)
            uiTools::getInstance()->setLevleDengji(level, gradeCount - grade);
    }
}

void startAwardWaitAfterRun(uiTools& menus) {
    // The exchange stands first so that the flag is cleared even when no entries are left, and one
    // run starts the wait at most once.
    if (std::exchange(menus.m_bAwardEntered, false) && menus.m_nAwardEntries > 0)
        menus.clocks().startAwardWait();
}

}  // namespace

bool uiHome::init() {
    if (!uiBaseLayepp::init()) return false;
    listenToBackKey([this] { onKeyReleased(); });

    uiTools& menus = *uiTools::getInstance();
    menus.m_bLoginFromTitle = false;
    menu::resetCurrencies();
    takeOverGrades(kGradeCount);
    startAwardWaitAfterRun(menus);

    eng::log("in major thread");
    m_view = SceneView::load(this, "Scene_Home.csb");
    menu::addCover(this);
    buildButtons();
    buildLevels();
    openModes();
    buildStatus();
    uiEfect();
    return true;
}

void uiHome::onEnter() {
    MusicHelper::shared()->playMusic("raw/music_ui.mp3", true);
    GameWorld* world = GameWorld::shared();
    world->m_bAwardMode = false;
    world->setEndlessMode(false);

    m_view.part("Button_home8").hide("ProjectNode_2");
    if (world->m_nTeachingStep == TeachStep::kEquip) homeButton(HomeButton::Wheel)->setVisible(false);
    m_view.setNumber("wujingfenshu", uiTools::getInstance()->m_nEndlessBest);

    m_pTouchBlocker = add(uiBaseLayer::create());
    runAction(act::after(kTouchBlockSeconds, [this] { jiesuochumo(); }));
}

void uiHome::jiesuochumo() {
    if (eng::Node* blocker = std::exchange(m_pTouchBlocker, nullptr)) blocker->removeFromParent();
}

void uiHome::onKeyReleased() {
    menu::quit();
}

void uiHome::uiEfect() {
    turnToSelection();
    stowButtons(0);

    eng::Node* top = m_view.get("kuangjia0");
    top->runAction(slideIn(top, kFrameTravel, 0.2f));
    eng::Node* bottom = m_view.get("kuaijiadown");
    bottom->runAction(
        act::sequence(slideIn(bottom, -kFrameTravel, 0.3f), act::call([this] { uiEffectStep2(); })));

    for (const char* name : {"Panel_Map", "Panel_yanse"}) {
        eng::Node* panel = m_view.get(name);
        panel->setOpacity(0);
        panel->runAction(act::fadeIn(0.8f));
    }
    // These are the highlights that bofangdonghua starts; stopping their actions ends the pulsing
    // when the entrance is played again.
    for (const char* name : {"ProjectNode_guangquan0", "ProjectNode_guangquan1", "dianjianxia"}) {
        eng::Node* highlight = m_view.get(name);
        highlight->stopAllActions();
        highlight->setVisible(false);
    }
}

void uiHome::uiEffectStep2() {
    buttonEnter();
    onShowCallBack();
    levepMove();
}

void uiHome::stowButtons(float scale) {
    for (const ButtonSpot& spot : m_vButtons) {
        // A button with an offset slides and keeps its size: Settings starts 200 to the left, Quit
        // 200 to the right. Offsets are added to the recorded position, so repeated calls don't
        // add up.
        if (const float offset = slideOffset(spot.id); offset != 0) {
            spot.button->setPosition(spot.position + eng::Vec2(offset, 0));
        } else {
            spot.button->setScale(scale);
        }
    }
}

void uiHome::buttonEnter() {
    stowButtons(0.1f);
    for (const ButtonSpot& spot : m_vButtons) {
        const bool slides = slideOffset(spot.id) != 0;
        spot.button->runAction(slides ? act::moveTo(0.3f, spot.position) : act::scaleTo(0.25f, 1));
    }
}
