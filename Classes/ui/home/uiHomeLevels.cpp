/*
 * Draws the levels for the mode in uiTools and handles selection, paging and the switch between
 * story and doufu mode. buildLevels caches each level's nodes in m_levels, and doufuset is the
 * central redraw: it copies the mode to GameWorld, sets locks and shades, and ends in drawLevels.
 * The selection lives in uiTools as m_nCurLevelIndex, which the badge and the level panel read
 * from there. One badge and one unlock animation serve all levels and are moved between them.
 */
#include "actions/Actions.h"
#include "extension/utils/MusicHelper.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiGuankaLaye.h"
#include "ui/home/uiHome.h"
#include "widgets/PageView.h"

namespace {

namespace act = eng::act;

constexpr int kBadgeDepth = 20;
constexpr eng::Vec2 kBadgeOffset{-5, 40};
constexpr int kUnlockDepth = 10;
constexpr eng::Vec2 kUnlockOffset{0, 30};
constexpr float kUnlockSeconds = 0.5f;
constexpr int kDoufuShadeCount = 3;

// The face (renwu) in each level's badge.
constexpr int kBadgePictureCount = 7;
constexpr int renwuID[kStoryLevelCount] = {0, 1, 3, 2, 4, 5, 0, 6, 1, 0, 3, 5, 0, 1, 2, 6, 4, 5};

uiTools& menus() {
    return *uiTools::getInstance();
}

bool isStoryOpen(int level) {
    return menus().m_nLevelUnlock[level] == 1;
}

bool isOpenInModeShown(int level) {
    return menus().m_bDoufuMode ? menus().m_nDoufuUnlock[level] == 1 : isStoryOpen(level);
}

bool hasDoufuModeOpened() {
    return menus().m_nFeatureShown[Feature::kDoufuMode] != 0;
}

// Moves a node, with its running actions, to a place given from the middle of another.
void standOn(eng::RefPtr<eng::Node> node, eng::Node* host, eng::Vec2 offset, int depth) {
    // Passing false keeps the node's actions running, and the RefPtr held by value keeps the node
    // alive while it has no parent. On a 100 by 100 host, kBadgeOffset gives the position (45,
    // 90).
    node->removeFromParent(false);
    node->setPosition(host->size().center() + offset);
    host->addChild(node, depth);
}

}  // namespace

void uiHome::buildLevels() {
    m_pPages = m_view.get<eng::PageView>("PageView_map");
    m_pPages->setTurnHandler([this] { pageviewMapCallBack(); });
    m_view.bind("Button_left253", this, &uiHome::menuLeftCallback);
    m_view.bind("Button_Right00", this, &uiHome::menuRightCallback);
    showChapterTitle();

    for (int level = 0; level < kStoryLevelCount; ++level) {
        const int number = level + 1;
        LevelSpot& spot = m_levels[level];
        spot.button = m_view.bind("Button_level" + std::to_string(number), this, &uiHome::menuLevelCallBack);
        spot.button->setTag(level);
        spot.shade = m_view.get("huise", number);
        spot.pedestal = m_view.get("ProjectNode_dizuo", number);
        spot.doufuMark = m_view.get("doufu", number);
        // From here on the node names count from 0, while those above count from 1: level 0 has
        // Button_level1 but levelsuo0.
        spot.lock = m_view.get("levelsuo", level);
        spot.cupFound = m_view.get("pingfenkai", level);
        spot.cupMissing = m_view.get("pingfensuo", level);
        const SceneView grade = m_view.part("pingfendengji" + std::to_string(level));
        spot.grade = grade.root();
        for (int i = 0; i < kGradeCount; ++i) spot.gradePictures[i] = grade.get("dengji", i);
    }

    m_pBadge = m_view.get("guankashuzi");
    // The moves are relative, so the badge keeps bobbing wherever standOn puts it.
    m_pBadge->runAction(act::forever(act::sequence(act::moveBy(0.8f, {0, 10}), act::moveBy(0.8f, {0, -10}))));
    placeBadge(menus().m_nCurLevelIndex);

    m_view.bind("Button_mode000", this, &uiHome::menuDofuCallback);
    menu::playLooping(m_view.get("doufumoshi00"), "Button_Doufumoshi.csb");
    if (!hasDoufuModeOpened()) menus().m_bDoufuMode = false;
    foufuset(true);

    const int selected = menus().m_nCurLevelIndex;
    if (isStoryOpen(selected) && !menus().m_nLevelUnlockShown[selected]) startUnlock(selected);
    // The timer also runs when nothing is being unlocked; myTimer then just repeats the redraw and
    // leaves the badge visible.
    runAction(act::after(kUnlockSeconds, [this] { myTimer(); }));
    doufuset();
}

void uiHome::startUnlock(int level) {
    // Marked before the animation plays, so that the next time the map is built it isn't played
    // again for this level.
    menus().m_nLevelUnlockShown[level] = 1;
    m_nUnlockingLevel = level;
    m_pBadge->setVisible(false);

    eng::Node* animation = m_view.get("jiesuodonghua");
    // The animation becomes a child of the lock, so the lock has to stay visible while it plays;
    // doufuset sees to that through m_nUnlockingLevel.
    standOn(animation, m_levels[level].lock, kUnlockOffset, kUnlockDepth);
    animation->setVisible(true);
    menu::playOnce(animation, "jiesuodonghua.csb");
}

void uiHome::myTimer() {
    m_nUnlockingLevel = kNoLevel;
    m_pBadge->setVisible(true);
    doufuset();
}

void uiHome::showPedestal(int level) {
    for (const LevelSpot& spot : m_levels) {
        spot.pedestal->stopAllActions();
        spot.pedestal->setVisible(false);
    }
    m_levels[level].pedestal->setVisible(true);
    menu::playLooping(m_levels[level].pedestal, "Node_Dizuo.csb");
}

void uiHome::placeBadge(int level) {
    showPedestal(level);
    standOn(m_pBadge, m_levels[level].button, kBadgeOffset, kBadgeDepth);
    const SceneView badge = m_view.part("guankashuzi");
    // At six levels to a chapter, level 7 gets the numbers 2 and 2 and the face renwuID[7], which
    // is 6.
    badge.setNumber("AtlasLabel_33", level / kLevelsPerChapter + 1);
    badge.setNumber("AtlasLabel_33_0", level % kLevelsPerChapter + 1);
    badge.showOnly("renwu", kBadgePictureCount, renwuID[level]);
}

void uiHome::levepMove() {
    // If the selected level is still closed in the story, the badge stays where it was, but the
    // page turns to the selection either way.
    if (const int level = menus().m_nCurLevelIndex; isStoryOpen(level)) placeBadge(level);
    turnToSelection();
}

void uiHome::goToLevel(int level, bool doufu) {
    // kNoLevel is -1, which is where counting down past level 0 ends. With level 5 asked for and
    // doufu levels 0 to 2 open, the search stops at 2 and the mode is doufu; with none open it
    // reaches -1, and story level 5 is selected.
    int openDoufu = doufu ? level : kNoLevel;
    while (openDoufu != kNoLevel && menus().m_nDoufuUnlock[openDoufu] != 1) --openDoufu;
    menus().m_bDoufuMode = openDoufu != kNoLevel;
    menus().m_nCurLevelIndex = menus().m_bDoufuMode ? openDoufu : level;
    menus().m_nCurChapter = menus().m_nCurLevelIndex / kLevelsPerChapter;
    foufuset(true);
    doufuset();
    levepMove();
}

void uiHome::menuLevelCallBack(eng::Widget* sender, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    const int level = sender->tag();
    if (menus().m_bDoufuMode && !isOpenInModeShown(level)) return;

    if (level != menus().m_nCurLevelIndex) {
        if (isStoryOpen(level)) placeBadge(level);
        menus().m_nCurLevelIndex = level;
    } else if (isStoryOpen(level)) {
        showPedestal(level);
        uiGuankaLaye::open(this);
    }
}

void uiHome::turnToSelection() {
    mapMoveToIndex(m_pPages, menus().m_nCurLevelIndex / kLevelsPerChapter);
}

void uiHome::mapMoveToIndex(eng::PageView* pageView, int page) {
    // Lays the pages out around the target: for page 1 of three and a width of 800 they stand at
    // -800, 0 and 800.
    for (int i = 0; i < pageView->pageCount(); ++i)
        pageView->page(i)->setX((i - page) * pageView->size().width);
    pageView->scrollToPage(page);
}

void uiHome::pageviewMapCallBack() {
    MusicHelper::shared()->playEffect("raw/roll_page.mp3");
    // Turning a page changes the chapter but not the selected level, so a later levepMove goes
    // back to the selection's page.
    menus().m_nCurChapter = m_pPages->currentPage();
    showChapterTitle();
}

void uiHome::showChapterTitle() {
    m_view.showOnly("guankawenzi", kChapterCount, m_pPages->currentPage());
}

void uiHome::menuLeftCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) m_pPages->scrollToPage(m_pPages->currentPage() - 1);
}

void uiHome::menuRightCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) m_pPages->scrollToPage(m_pPages->currentPage() + 1);
}

void uiHome::drawLevels() {
    const bool doufu = menus().m_bDoufuMode;
    for (int level = 0; level < kStoryLevelCount; ++level) {
        const LevelSpot& spot = m_levels[level];
        const int grade = menus().getlevelDengji(level);
        const bool cleared = grade != MenuProgress::kNotCleared;
        spot.button->setNormalPicture(doufu ? "animation/daditu/guakdi1.png" : "animation/daditu/guakdi.png");
        spot.button->setEnabled(doufu ? cleared : isStoryOpen(level));

        // The badge stands where the selected level's marks would.
        const bool marked = isOpenInModeShown(level) && level != menus().m_nCurLevelIndex;
        const bool hasCup = GameWorld::shared()->m_bJinBeiGot[level];
        spot.cupFound->setVisible(marked && hasCup);
        spot.cupMissing->setVisible(marked && !hasCup);
        spot.grade->setVisible(marked && cleared);
        // Grades 0 to 4 serve directly as picture indexes, so grade 4 shows dengji4 and hides the
        // other four.
        for (int i = 0; i < kGradeCount; ++i) spot.gradePictures[i]->setVisible(i == grade);
    }
}

void uiHome::menuDofuCallback(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::clicked(phase) || !hasDoufuModeOpened()) return;
    const bool doufu = menus().m_bDoufuMode = !menus().m_bDoufuMode;
    doufuset();
    m_view.hide("dianjianxia");
    m_view.get<eng::Button>("Button_mode000")
        ->setNormalPicture(doufu ? "animation/daditu/doufumo_110.png" : "animation/daditu/doufumo_1.png");
}

void uiHome::doufuset() {
    const bool doufu = menus().m_bDoufuMode;
    GameWorld::shared()->m_bDoufuMode = doufu;
    m_view.get<eng::Button>("Button_mode000")
        ->setNormalPicture(doufu ? "animation/daditu/doufumo_1.png" : "animation/daditu/dfmsa_1.png");
    m_view.show("doufumoshi00", hasDoufuModeOpened());
    m_view.showFirst("yingying", kDoufuShadeCount, doufu ? kDoufuShadeCount : 0);

    for (int level = 0; level < kStoryLevelCount; ++level) {
        // The level being unlocked counts as locked until myTimer clears m_nUnlockingLevel,
        // although its data already says open.
        const bool locked = !isOpenInModeShown(level) || level == m_nUnlockingLevel;
        m_levels[level].shade->setVisible(locked);
        m_levels[level].lock->setVisible(locked);
    }
    const int selected = menus().m_nCurLevelIndex;
    // Steps back from a locked doufu level: with level 4 locked and 3 open, the press on level 3
    // goes through menuLevelCallBack, which selects it. drawLevels comes afterwards because it
    // leaves out the marks of the selected level.
    if (doufu && selected > 0 && !isOpenInModeShown(selected)) {
        menu::press(this, &uiHome::menuLevelCallBack, m_levels[selected - 1].button);
    }
    drawLevels();
}

// The argument is ignored; the marks follow the mode in uiTools. The full redraw runs here in
// doufu mode alone, so buildLevels and goToLevel call doufuset afterwards to cover story mode as
// well.
void uiHome::foufuset(bool) {
    for (const LevelSpot& spot : m_levels) spot.doufuMark->setVisible(menus().m_bDoufuMode);
    if (menus().m_bDoufuMode) doufuset();
}
