/*
 * Binds the nine buttons around the map to one callback, which tells them apart by tag, and opens
 * the extra modes as levels are unlocked. m_nHomeNotice in uiTools carries a mode's opening:
 * openModes records it and schedules the notice, scheduleHighlight moves it from opened to due,
 * and bofangdonghua clears it and starts the highlight. Because openModes also marks the mode in
 * m_nFeatureShown, later visits don't announce it again.
 */
#include <algorithm>

#include "actions/Actions.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/armoury/uiShopLayer.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiDialogLayer.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"
#include "ui/home/uiSetLayer.h"
#include "ui/home/uiwujingLayer.h"
#include "ui/rewards/uimDayRenwuLaye.h"
#include "ui/rewards/uizhanpan.h"

namespace {

using enum HomeButton;

constexpr HomeButton kHomeButtons[] = {Settings, AwardMode, EndlessMode, Equipment, Weapons,
                                       Shop,     Wheel,     Tasks,       Quit};
constexpr float kNoticeDelay = 0.5f;
constexpr int kGlowRingCount = 9;
constexpr const char* kGlowScene = "Node_Dianjianniu.csb";

// A mode that opens as the story goes on, in the order of opening.
struct ModeOpening {
    int feature;
    int levelsNeeded;
    const char* button;
    DialogTextID notice;
    int opened;  // m_nHomeNotice until the highlight is scheduled
    int due;     // and from then until it starts
    float highlightDelay;
    const char* highlight;
};
// Rows must stay in ascending order of levelsNeeded, because myTimer4 stops at the first mode not
// yet shown and announces the one before it.
constexpr ModeOpening kModeOpenings[] = {
    {Feature::kAwardMode, 3, "Button_home2", DialogTextID::AwardModeOpened, HomeNotice::kAwardOpened,
     HomeNotice::kAwardHighlight, 2, "ProjectNode_guangquan0"},
    {Feature::kDoufuMode, 4, "Button_mode000", DialogTextID::DoufuModeOpened, HomeNotice::kDoufuOpened,
     HomeNotice::kDoufuHighlight, 1, "dianjianxia"},
    {Feature::kEndlessMode, 5, "Button_home3", DialogTextID::EndlessModeOpened, HomeNotice::kEndlessOpened,
     HomeNotice::kEndlessHighlight, 0.2f, "ProjectNode_guangquan1"},
};

void glow(eng::Node* ring, bool keepPulsing) {
    ring->setVisible(true);
    ring->stopAllActions();
    (keepPulsing ? menu::playLooping : menu::playOnce)(ring, kGlowScene);
}

}  // namespace

void uiHome::buildButtons() {
    for (const HomeButton id : kHomeButtons) {
        auto* button =
            m_view.bind("Button_home" + std::to_string(toInt(id)), this, &uiHome::menuBackCallback);
        button->setTag(toInt(id));
        // The position is recorded before any animation moves the button; the entrance uses it as
        // the resting place.
        m_vButtons.push_back({id, button, button->position()});
    }
    const SceneView topFrame = m_view.part("kuangjia0");
    topFrame.bind("Button_1", this, &uiHome::menuBuyJin);
    topFrame.bind("Button_2", this, &uiHome::menuBuyBao);

    m_view.showFirst("ProjectNode_guangquan", kGlowRingCount, 0);
    menu::playLooping(m_view.root(), "Node_Shangcheng.csb");
    const SceneView award = m_view.part("Button_home2");
    award.setNumber("wenzi3", uiTools::getInstance()->m_nAwardEntries);
    menu::playLooping(award.get("ProjectNode_1"), "Node_shuzihuangdi.csb");
}

// The search result is used unchecked, so id must be one of kHomeButtons and buildButtons must
// have run.
eng::Button* uiHome::homeButton(HomeButton id) const {
    return std::ranges::find(m_vButtons, id, &ButtonSpot::id)->button;
}

void uiHome::menuBackCallback(eng::Widget* sender, eng::TouchPhase phase) {
    const auto id = static_cast<HomeButton>(sender->tag());
    // An Ended touch counts only after a recorded press, and the exchange below uses that press
    // up, so one press runs at most one button. The flag lives in uiTools and is shared by all
    // nine buttons.
    bool& isDown = uiTools::getInstance()->m_bHomeButtonDown;
    if (menu::touchedDown(phase)) {
        isDown = true;
        // The rings are numbered from the reward-mode button on.
        if (id != Settings && id != Quit) {
            // Shop, with id 6, lights ring 6 - 2 = 4. For AwardMode and EndlessMode this is also
            // the highlight ring, so a press replaces the steady pulsing with a single play.
            glow(m_view.get("ProjectNode_guangquan", toInt(id) - toInt(AwardMode)), false);
        }
    } else if (phase == eng::TouchPhase::Ended && std::exchange(isDown, false)) {
        runButton(id);
    }
}

void uiHome::runButton(HomeButton id) {
    switch (id) {
        case Settings: showLayerSet(); break;
        case AwardMode:
            if (uiwujingLayer::canEnterAwardMode()) uiwujingLayer::open(this, uiwujingLayer::Mode::Award);
            break;
        case EndlessMode: uiwujingLayer::open(this, uiwujingLayer::Mode::Endless); break;
        case Equipment: uiHomeScene::showEquipment(); break;
        case Weapons: uiHomeScene::showWeapons(m_nWeaponMark); break;
        case Shop: openShop(); break;
        case Wheel:
            menu::showFullAd("custom");
            menu::showCover(this);
            add(uizhanpan::create())->uiEefect();
            break;
        case Tasks:
            menu::showFullAd("custom");
            menu::showCover(this);
            // Unlike the wheel, which is created on each opening, the tasks layer is one instance
            // held by uiHomeScene, so its contents are refreshed through updateView.
            add(uiHomeScene::layerDayRenwu)->uiEefect(m_nTaskTab);
            uiHomeScene::layerDayRenwu->updateView();
            break;
        case Quit: menu::quit(); break;
    }
}

void uiHome::showLayerSet() {
    menu::unfold(add(uiSetLayer::create()));
}

void uiHome::openShop() {
    uiShopLayer::open(this);
}

void uiHome::menuBuyJin(eng::Widget*, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) openShop();
}

void uiHome::openModes() {
    uiTools* menus = uiTools::getInstance();
    for (const ModeOpening& mode : kModeOpenings) {
        const bool open = menus->unlockedLevelCount() >= mode.levelsNeeded;
        m_view.show(mode.button, open);
        // With five levels unlocked and nothing shown before, all three modes are marked in one
        // pass and m_nHomeNotice ends as kEndlessOpened, so only the last one goes on to a
        // highlight.
        if (!open || menus->m_nFeatureShown[mode.feature]) continue;
        menus->m_nFeatureShown[mode.feature] = 1;
        menus->m_nHomeNotice = mode.opened;
        scheduleOnce("myTimer4", kNoticeDelay, [this](float) { myTimer4(); });
    }
    // buildLevels runs before this method and hides the node while the doufu mode is unmarked, so
    // it is shown here on the visit that opens the mode.
    m_view.show("doufumoshi00", menus->m_nFeatureShown[Feature::kDoufuMode] != 0);
}

void uiHome::myTimer4() {
    const ModeOpening* newest = nullptr;
    for (const ModeOpening& mode : kModeOpenings) {
        if (!uiTools::getInstance()->m_nFeatureShown[mode.feature]) break;
        newest = &mode;
    }
    if (newest) uiDialogLayer::open(this, newest->notice);
}

// In any state but an opened one no row is found and nothing happens, so repeated calls schedule a
// highlight only once. Storing the due value is what lets bofangdonghua find the same row after
// the delay.
void uiHome::scheduleHighlight() {
    int& state = uiTools::getInstance()->m_nHomeNotice;
    const auto* mode = std::ranges::find(kModeOpenings, state, &ModeOpening::opened);
    if (mode == std::end(kModeOpenings)) return;
    state = mode->due;
    runAction(eng::act::after(mode->highlightDelay, [this] { bofangdonghua(); }));
}

void uiHome::bofangdonghua() {
    int& state = uiTools::getInstance()->m_nHomeNotice;
    const auto* mode = std::ranges::find(kModeOpenings, state, &ModeOpening::due);
    if (mode == std::end(kModeOpenings)) return;
    state = HomeNotice::kNone;
    glow(m_view.get(mode->highlight), true);
}
