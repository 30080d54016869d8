/*
 * Runs the three tabs of the screen and what their rows share: buttons, bars and flying icons.
 * init binds the nodes, then refresh brings the tasks and achievements up to date, and from
 * onEnter on myTimer redraws the rows each frame. The draw functions also report whether a row can
 * be claimed, which shows or hides their tab's red mark. A claim changes the shared state and
 * leaves the rows to the next frame.
 */
#include "ui/rewards/uimDayRenwuLaye.h"

#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiBaseLayepp.h"
#include "ui/common/uiTeachLayer.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

struct TabNodes {
    const char* button;
    const char* panel;
    const char* selectedPicture;
    const char* plainPicture;
};
constexpr TabNodes kTabs[uimDayRenwuLaye::kTabCount] = {
    {"Button_101", "meirirenwu", "animation/meirirenwu/mrrw_1.png", "animation/meirirenwu/mrrw_2.png"},
    {"Button_102", "zaixianjingli", "animation/meirirenwu/zaijl_1.png", "animation/meirirenwu/zaijl_2.png"},
    {"Button_103", "chengjiujiangli", "animation/meirirenwu/cjjl_1.png", "animation/meirirenwu/cjjl_2.png"},
};

constexpr const char* kClaimablePicture = "animation/meirirenwu/lingqu_1.png";
constexpr const char* kUnclaimablePicture = "animation/meirirenwu/huilinqu.png";

// One flying icon each for coins, diamonds and tickets.
constexpr const char* kIconFamily = "Spritejiangli0";
constexpr int kIconCount = 3;
constexpr eng::Vec2 kScreenCentre{400, 240};

constexpr int kDimOpacity = 120;
constexpr int kTipDepth = 11;
constexpr int kTagTip = 9898;

}  // namespace

bool uimDayRenwuLaye::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    addChild(uiBaseLayepp::create());
    m_view = SceneView::load(this, "Scene_Meirirenwu.csb");
    menu::addCover(this, kDimOpacity);

    m_view.bind("Button_closeRenwu", this, &uimDayRenwuLaye::menuCloseCallback);
    m_view.bind(kTabs[kDailyTab].button, this, &uimDayRenwuLaye::menujiangli0);
    m_view.bind(kTabs[kOnlineTab].button, this, &uimDayRenwuLaye::menujiangli1);
    m_view.bind(kTabs[kAchievementTab].button, this, &uimDayRenwuLaye::menujiangli2);
    for (int tab = 0; tab < kTabCount; ++tab) m_redMarks[tab] = m_view.get("ganhao", tab);
    // Rows are bound before refresh, which labels and draws through the stored node pointers.
    bindDailyRows();
    bindOnlineRows();
    bindAchievementRows();

    showTab(kDailyTab);
    refresh();
    return true;
}

void uimDayRenwuLaye::onEnter() {
    // The last closing may have stopped an icon in mid-flight.
    m_view.showFirst(kIconFamily, kIconCount, 0);
    schedule("myTimer", 0, [this](float dt) { myTimer(dt); });
}

void uimDayRenwuLaye::uiEefect(int tab) {
    menu::unfold(this);
    showTab(tab);
    scrollToFirstReady();
}

void uimDayRenwuLaye::updateView() {
    menu::playOpenSound();
    refresh();
}

// The order matters: pickTodaysTasks tests tasks against m_nUnlockedLevels, and labelDailyRows
// needs the tasks already picked.
void uimDayRenwuLaye::refresh() {
    checkChengjiu();
    m_nUnlockedLevels = uiTools::getInstance()->unlockedLevelCount();
    pickTodaysTasks();
    labelDailyRows();
    for (eng::Node* mark : m_redMarks) {
        // refresh runs again through updateView, so the old loop is stopped before a new one
        // starts.
        mark->stopAllActions();
        menu::playLooping(mark, "Node_Gantanhao.csb");
    }
    // Draws at once, without waiting for the next frame.
    myTimer(0);
}

void uimDayRenwuLaye::myTimer(float) {
    m_redMarks[kDailyTab]->setVisible(drawDailyRows());
    m_redMarks[kOnlineTab]->setVisible(drawOnlineRows());
    m_redMarks[kAchievementTab]->setVisible(drawAchievementRows());
}

void uimDayRenwuLaye::pressTab(Tab tab, eng::TouchPhase phase) {
    if (menu::touchedDown(phase)) showTab(tab);
}

void uimDayRenwuLaye::showTab(int tab) {
    for (int i = 0; i < kTabCount; ++i) {
        const TabNodes& nodes = kTabs[i];
        m_view.show(nodes.panel, i == tab);
        m_view.get<eng::Button>(nodes.button)
            ->setNormalPicture(i == tab ? nodes.selectedPicture : nodes.plainPicture);
    }
}

void uimDayRenwuLaye::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    menu::closeCovered(this);
    if (uiHomeScene::layerhome) uiHomeScene::layerhome->levepMove();
}

void uimDayRenwuLaye::teachlayerCloseCallBack() {
    addChild(uiTeachLayer::create("", {640, 403}, kScreenCentre, false), kTipDepth, kTagTip);
}

// Row 2 of "lingqu" is the Button_1 inside lingqu2. The tag carries the row number to the handler,
// which reads it from its sender.
eng::Button* uimDayRenwuLaye::bindRow(const char* family, int row, Handler handler) {
    eng::Button* button = m_view.part(family + std::to_string(row)).bind("Button_1", this, handler);
    button->setTag(row);
    return button;
}

void uimDayRenwuLaye::setClaimable(eng::Button* claim, bool claimable) {
    // Runs every frame, so the picture is set only on a change. This relies on the button's first
    // picture matching its enabled flag.
    if (claim->isEnabled() == claimable) return;
    claim->setEnabled(claimable);
    claim->setNormalPicture(claimable ? kClaimablePicture : kUnclaimablePicture);
}

void uimDayRenwuLaye::fillBar(eng::ProgressSprite* bar, int progress, int target) {
    // The float factor comes first to avoid integer division: 3 of 8 gives 37.5, not 0. The target
    // must not be zero.
    bar->setPercent(100.0f * progress / target);
}

void uimDayRenwuLaye::flyIcon(Reward::Kind kind, const char* counter) {
    // Icons are numbered from Coins, so kind must be one of the three that have an icon.
    eng::Node* icon = m_view.get(kIconFamily, toInt(kind) - toInt(Reward::Kind::Coins));
    // The flight starts from the daily panel's position, whichever tab is open.
    const eng::Vec2 start = m_view.get(kTabs[kDailyTab].panel)->position() + kScreenCentre;
    flyRewardIcon(icon, start, m_view.get(counter)->position(), [this] { mytime0(); });
}
