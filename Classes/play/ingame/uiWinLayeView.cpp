// The looks of the results screen: its nodes, the grade's stamp and the count-up.
#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "ingame/uiWinLaye.h"
#include "state/uiTools.h"
#include "ui/common/MenuKit.h"

namespace {

namespace act = eng::act;

constexpr const char* kStamp = "ProjectNode_7";
constexpr const char* kGradeScene = "Node_A.csb";
// The stamp starts at this scale and shrinks to 1 as it comes down.
constexpr float kStampScale = 2.5f;
constexpr float kStampSeconds = 0.2f;
// The most that a figure grows in one update; the last few units go one by one.
constexpr int kCountStride = 10;
constexpr int kUnearnedOpacity = 70;

/// The two material icons of each level, as pictures of "Node_stuf_pic_0.csb".
struct MaterialPictures {
    int story[LevelPayout::kMaterialCount];
    int doufu[LevelPayout::kMaterialCount];
};
// Indexed by the level's number from 0 across all chapters, so index 8 is level 2-3. The rows must
// stay in level order, and the selected index must lie within the table.
constexpr MaterialPictures WinMaterialPictureTable[kStoryLevelCount] = {
    {{2, 18}, {17, 18}},   // 1-1
    {{6, 18}, {17, 18}},   // 1-2
    {{2, 6}, {10, 18}},    // 1-3
    {{3, 18}, {11, 18}},   // 1-4
    {{7, 18}, {17, 18}},   // 1-5
    {{3, 7}, {17, 18}},    // 1-6
    {{4, 18}, {12, 18}},   // 2-1
    {{8, 18}, {13, 18}},   // 2-2
    {{4, 8}, {17, 18}},    // 2-3
    {{5, 18}, {14, 18}},   // 2-4
    {{9, 18}, {15, 18}},   // 2-5
    {{5, 9}, {17, 18}},    // 2-6
    {{10, 5}, {16, 18}},   // 3-1
    {{11, 9}, {17, 18}},   // 3-2
    {{12, 9}, {17, 18}},   // 3-3
    {{13, 14}, {18, 17}},  // 3-4
    {{15, 16}, {17, 18}},  // 3-5
    {{17, 18}, {17, 18}},  // 3-6
};

}  // namespace

// Runs after settle, since the figures need the payout. The five-fold button and its timeline are
// fetched early because disableFiveFold and wubeiSuccess use them.
void uiWinLaye::buildView() {
    m_view = SceneView::load(this, "Scene_Zhandoushengli.csb");
    m_pFiveFold = m_view.bind("Button_Wubeijingali0", this, &uiWinLaye::menuWubeijiangliCallback);
    m_view.bind("Button_xiayiguan0", this, &uiWinLaye::menuNextCallback);
    m_view.bind("Button_saodang0", this, &uiWinLaye::menuSaodangCallback);
    m_view.bind("Button_6_0", this, &uiWinLaye::menuExitCallback);
    menu::playLooping(m_view.root(), "Node_Xiayiguan.csb");
    m_pFiveFoldTimeline = menu::playLooping(m_view.root(), "Node_Wubeijiangli.csb");

    const bool sweep = m_eOccasion == Occasion::Sweep;
    // The two groups of nodes are opposites: one is seen after a played level or run, the other
    // after a sweep.
    for (const char* afterLevel : {"ProjectNode_8", "ProjectNode_9"}) m_view.show(afterLevel, !sweep);
    for (const char* afterSweep : {"buttonSaodang", "Button_6_0"}) m_view.show(afterSweep, sweep);
    // The enum's value picks the title, so its order has to match the numbering of the titles in
    // the scene.
    m_view.showOnly("Occasion", toInt(Occasion::Count), toInt(m_eOccasion));
    m_view.hide(kStamp);
    m_view.hide("guanquan");
    if (m_eOccasion == Occasion::EndlessRun) disableFiveFold();
    showMaterials();
    showFigures();
}

void uiWinLaye::showMaterials() {
    const uiTools& menus = *uiTools::getInstance();
    const MaterialPictures& row = WinMaterialPictureTable[menus.m_nCurLevelIndex];
    // A sweep pays the story's materials in either mode.
    const int* pictures = menus.m_bDoufuMode && m_eOccasion != Occasion::Sweep ? row.doufu : row.story;
    for (int i = 0; i < LevelPayout::kMaterialCount; ++i) {
        menu::showPicture(m_view.get("cailiao", i), "Node_stuf_pic_0.csb", pictures[i]);
    }
}

// The brightness follows the final amount, not the figure shown so far. An earned line is
// therefore bright from the start, even while it still reads 0.
void uiWinLaye::showFigures() {
    for (int line = 0; line < LevelPayout::kLineCount; ++line) {
        m_view.get<eng::TextNode>("jiashuzi", line)->setNumber(m_shown[line]);
        m_view.get("Earned", line)->setOpacity(m_payout.amounts[line] > 0 ? 255 : kUnearnedOpacity);
    }
    m_view.setNumber("saodangnum", uiTools::getInstance()->getSaodangquanNum());
}

void uiWinLaye::disableFiveFold() {
    m_pFiveFold->setEnabled(false);
    m_pFiveFold->setBright(false);
    m_view.hide("FiveFoldGlow");
}

void uiWinLaye::uiEefect() {
    menu::bounceIn(this, [this] { nextUI(); });
}

// Each call loads and starts a timeline of its own. The animations are numbered from the best
// grade, which plays "animation0"; the next grade plays "animation1".
eng::Timeline* uiWinLaye::playGrade() {
    const auto timeline = eng::Timeline::load(kGradeScene);
    m_view.root()->runAction(timeline);
    timeline->playAnimation("animation" + std::to_string(m_nGrade - kBestGrade), true);
    return timeline;
}

// The count-up and the stamp start together. Fading in and shrinking run side by side for the same
// 0.2 seconds, and nextA follows the shrinking.
void uiWinLaye::nextUI() {
    scheduleUpdate();
    // The animation's first frame picks the letter that comes down.
    playGrade()->pause();

    eng::Node* stamp = m_view.get(kStamp);
    stamp->setVisible(true);
    stamp->setScale(kStampScale);
    stamp->setOpacity(0);
    stamp->runAction(act::fadeIn(kStampSeconds));
    stamp->runAction(act::sequence(act::scaleTo(kStampSeconds, 1), act::call([this] { nextA(); })));
}

// Starts the grade's animation again, this time left running, and keeps the ad back until the
// stamp has landed.
void uiWinLaye::nextA() {
    playGrade();
    menu::showFullAd("passlevel");
}

std::string uiWinLaye::getAnimationNameByIndex() const {
    return m_nGrade == kBestGrade ? kGradeScene : "";
}

// With 25 left, a line grows by 10, 10 and then five times by 1, so it reaches its amount after
// seven updates and can't overshoot. Updates go on after that, which is how a bonus added later
// gets counted up too.
void uiWinLaye::update(float) {
    for (int line = 0; line < LevelPayout::kLineCount; ++line) {
        const int left = m_payout.amounts[line] - m_shown[line];
        if (left > 0) m_shown[line] += left >= kCountStride ? kCountStride : 1;
    }
    showFigures();
}

// Jumps to the final amounts; later updates then find nothing left to add.
bool uiWinLaye::onTouchBegan(const eng::Touch&) {
    m_shown = m_payout.amounts;
    showFigures();
    return true;
}
