/*
 * Fills a popup from the level index and mode held in uiTools, then keeps its sweep button and
 * ticket count in step with uiTools through update. The level's pictures and numbers are drawn
 * once, in init, so the selection has to be set before the panel is created. Starting and sweeping
 * both pass through prepareRun, which hands the mode to GameWorld before a loading screen is
 * opened. The exit button instead clears GameWorld's endless and award modes and closes the panel.
 */
#include "ui/home/uiGuankaLaye.h"

#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/common/LoadingScreens.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiDialogLayer.h"
#include "ui/common/uiTeachForceTouch.h"
#include "ui/home/LevelPanelTable.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

constexpr int kStarCount = 10;

// Pairs the picture node and the amount label of one reward. showLevel matches the rows to the
// level's rewards by index, so a level may have no more rewards than there are rows.
struct RewardNodes {
    const char* picture;
    const char* amount;
};
constexpr RewardNodes kRewardNodes[] = {{"strujin", "AtlasLabel_kaishi1"},
                                        {"strubao", "AtlasLabel_2_kaishi3"}};

}  // namespace

uiGuankaLaye* uiGuankaLaye::open(eng::Node* opener) {
    menu::showCover(opener);
    uiGuankaLaye* panel = opener->add(create());
    panel->uiEefect();
    return panel;
}

bool uiGuankaLaye::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    m_view = SceneView::load(this, "Scene_Guanka1_3.csb");
    m_pSweep = m_view.bind("Button_saodang0", this, &uiGuankaLaye::menuSaodangCallback);
    m_view.bind("Button_kaishi0", this, &uiGuankaLaye::uiKaishiLaye);
    m_view.part("guankaxxx").bind("Button_6_0", this, &uiGuankaLaye::menuExit);
    m_pTickets = m_view.get<eng::TextNode>("saodangnum");
    menu::playLooping(m_view.root(), "Node_Saodang99.csb");
    menu::playLooping(m_view.root(), "Node_Kaishi.csb");

    const uiTools* menus = uiTools::getInstance();
    showLevel(menus->m_nCurLevelIndex, menus->m_bDoufuMode);
    // Sets the sweep button and the ticket count before the first frame. update uses m_pSweep and
    // m_pTickets, so both must be bound by now.
    update(0);
    scheduleUpdate();
    return true;
}

void uiGuankaLaye::showLevel(int level, bool doufu) {
    // level counts from 0 across all chapters while the labels count from 1: with six levels to a
    // chapter, level 7 shows as 2 and 2.
    m_view.setNumber("AtlasLabel_guanka1", level / kLevelsPerChapter + 1);
    m_view.setNumber("AtlasLabel_1_guank", level % kLevelsPerChapter + 1);
    m_view.show("DoufuTag", doufu);
    m_view.showOnly("Place", kChapterCount, level / kLevelsPerChapter);

    const SceneView tasks = m_view.part("renwuzi");
    for (const auto& task : tasks.root()->children()) task->setVisible(false);
    tasks.get("Node_", level + 1)->setVisible(true);

    const LevelPanelInfo& info = levelPanelInfo(level, doufu);
    m_view.showFirst("Sprite_star", kStarCount, info.stars);
    for (std::size_t i = 0; i < info.rewards.size(); ++i) {
        menu::showPicture(m_view.get(kRewardNodes[i].picture), "Node_stuf_pic_0.csb",
                          info.rewards[i].picture);
        m_view.setNumber(kRewardNodes[i].amount, info.rewards[i].amount);
    }
}

void uiGuankaLaye::onEnter() {
    if (GameWorld::shared()->m_nTeachingStep != TeachStep::kMove) return;
    uiTeachForceTouch::spotlight(this, "teach_3.png", {501, 166}, {330, 140}, false,
                                 [this] { onGotoLevelPressed(); });
}

void uiGuankaLaye::update(float) {
    const uiTools* menus = uiTools::getInstance();
    // Story and doufu grades are kept in separate arrays, so a level cleared in one mode can't be
    // swept in the other until it is cleared there too.
    const int* grades = menus->m_bDoufuMode ? menus->m_nDoufuGrade : menus->m_nLevelGrade;
    const bool cleared = grades[menus->m_nCurLevelIndex] != MenuProgress::kNotCleared;
    m_pSweep->setEnabled(cleared);
    m_pSweep->setBright(cleared);
    m_pTickets->setNumber(menus->getSaodangquanNum());
}

void uiGuankaLaye::uiEefect() {
    menu::popIn(this);
}

// The mode that the panel shows is the one played and graded, whichever screens came before it.
void uiGuankaLaye::prepareRun() {
    GameWorld::shared()->m_bDoufuMode = uiTools::getInstance()->m_bDoufuMode;
    parent()->removeChildByTag(menu::kTagShopShade);
}

// Without a ticket the offer opens and the panel stays. Otherwise closing comes last, because
// prepareRun and the loading screen both need parent().
void uiGuankaLaye::menuSaodangCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    if (uiTools::getInstance()->getSaodangquanNum() < 1) {
        uiDialogLayer::offerSweepTickets(this);
        return;
    }
    prepareRun();
    loading::openSweep(*parent(), true);
    menu::closeCovered(this);
}

void uiGuankaLaye::uiKaishiLaye(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    prepareRun();
    loading::open(*this, LoadingType::Level);
}

void uiGuankaLaye::onGotoLevelPressed() {
    menu::press(this, &uiGuankaLaye::uiKaishiLaye);
}

void uiGuankaLaye::menuExit(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    if (uiHomeScene::layerhome) uiHomeScene::layerhome->levepMove();
    GameWorld::shared()->setEndlessMode(false);
    GameWorld::shared()->m_bAwardMode = false;
    menu::closeCovered(this);
}
