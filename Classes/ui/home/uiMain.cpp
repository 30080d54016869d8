/*
 * Builds the title screen and does the bookkeeping of a new day. init plays the entrance, whose
 * last frame calls nextUI to bring in the start button, and that button opens the loading of the
 * menus. Meanwhile init reports records that were set aside, resets the daily counters when the
 * day number has changed, and delays the login popup if the current login day is unclaimed.
 */
#include "ui/home/uiMain.h"

#include <algorithm>

#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "extension/utils/MusicHelper.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"
#include "state/uiTools.h"
#include "ui/common/LoadingScreens.h"
#include "ui/common/MenuKit.h"
#include "ui/common/Notice.h"
#include "ui/rewards/uidenglu.h"

namespace {

constexpr const char* kForegroundScene = "Scene_Fengmian1.csb";
constexpr float kLoginPopupDelay = 3.5f;
constexpr float kStartButtonTravel = 640;

void resetForNewDay(uiTools& menus) {
    menus.m_nLastResetDay = menus.m_nToday;

    GameWorld::shared()->resetDailyTaskNum();
    std::ranges::fill(menus.m_nDailyTaskClaimed, 0);
    menus.m_bTasksNewDay = true;

    menus.m_nReviveCount = 0;
    menus.m_bDailyLevelFlag = true;
    menus.m_bDailyReviveFlag = true;

    // Wraps around: the day after kLoginCycleDays - 1 is 0 again. The claims are cleared along
    // with it, so the new login day starts unclaimed.
    menus.m_nLoginDay = (menus.m_nLoginDay + 1) % MenuProgress::kLoginCycleDays;
    std::ranges::fill(menus.m_nLoginClaimed, 0);

    menus.m_nWheelSpins = 0;
    menus.clocks().resetOnlineClaims();
    menus.m_nAwardEntries = MenuProgress::kAwardEntriesPerDay;
}

}  // namespace

bool uiMain::init() {
    listenToBackKey([this] { onKeyReleased(); });
    uiTools& menus = *uiTools::getInstance();
    menus.m_bLoginFromTitle = true;

    SceneView::load(this, "Scene_Fengmian.csb");
    m_foreground = SceneView::load(this, kForegroundScene);
    m_pTimeline = eng::Timeline::load(kForegroundScene);
    m_foreground.root()->runAction(m_pTimeline);
    m_pTimeline->playAnimation("chucahng", false);
    m_pTimeline->setLastFrameHandler([this] { nextUI(); });
    menu::playLooping(m_foreground.root(), "Node_fmks.csb");
    m_foreground.bind("Button_kaishi00", this, &uiMain::menuPlayCallback);
    // Stays hidden until nextUI slides it in.
    m_foreground.hide("ProjectNode_kaishi");

    // The first matching case wins. If one record was mended but another is Damaged, and nothing
    // was restored, the notice is not Mended but PartKept or Lost, depending on partKept.
    if (const RecordPair::Start start = RecordPair::takeStart(); start.setAside) {
        const bool lostAny = std::ranges::find(start.found, RecordState::Damaged) != start.found.end();
        menu::addRecordsNotice(this,
                               start.restored                      ? menu::RecordsTold::Restored
                               : !start.mended.empty() && !lostAny ? menu::RecordsTold::Mended
                               : start.partKept                    ? menu::RecordsTold::PartKept
                                                                   : menu::RecordsTold::Lost,
                               start.mended);
    }

    menus.m_nToday = uiTools::getcurrTimeDay();
    // Must come before the login check below, because the reset moves m_nLoginDay and clears the
    // claims which that check reads.
    if (menus.m_nToday != menus.m_nLastResetDay) resetForNewDay(menus);
    if (!menus.m_nLoginClaimed[menus.m_nLoginDay]) {
        runAction(eng::act::after(kLoginPopupDelay, [this] { denglu(); }));
    }
    return true;
}

void uiMain::onEnter() {
    MusicHelper::shared()->playMusic("raw/music_ui.mp3", true);
}

void uiMain::onKeyReleased() {
    menu::quit();
}

void uiMain::nextUI() {
    // The idle animation loops, so with the handler left in place its last frame would call nextUI
    // again and restart the slide.
    m_pTimeline->setLastFrameHandler({});
    m_pTimeline->playAnimation("jingzhi", true);

    eng::Node* start = m_foreground.get("ProjectNode_kaishi");
    // Read before the button is moved aside, as this is the place to which it slides back in a
    // third of a second.
    const eng::Vec2 home = start->position();
    start->setVisible(true);
    start->setX(home.x + kStartButtonTravel);
    start->runAction(eng::act::moveTo(1.0f / 3, home));
}

void uiMain::menuPlayCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    pause();  // holds back a login popup that is still to come
    loading::open(*this, LoadingType::Menus);
}

void uiMain::denglu() {
    add(uidenglu::create())->uiEefect();
}
