/*
 * Shows what the next step of the weapon in weponIndex still lacks and offers two ways to fill the
 * gap: diamonds, or a trip to a level that drops the material. Neither way closes the popup
 * itself. update() redraws the amounts and, once the shortfall is nothing, sets
 * m_bMaterialsChanged and closes, which lets the weapon screen pay for the step. Since init()
 * reads the static weponIndex, it has to be set before the popup is created.
 */
#include "ui/armoury/uiShamozhiyingLaye.h"

#include <algorithm>

#include "extension/utils/GameResetStep.h"
#include "state/GameWorld.h"
#include "state/SaveRecords.h"
#include "state/uiTools.h"
#include "ui/armoury/Shortfall.h"
#include "ui/armoury/WeaponReadouts.h"
#include "ui/armoury/uiShopLayer.h"
#include "ui/common/MenuKit.h"
#include "ui/common/uiDialogLayer.h"
#include "ui/home/LevelPanelTable.h"
#include "ui/home/uiGuankaLaye.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"

namespace {

constexpr int kCoverOpacity = 120;

// A level that drops a material.
struct Source {
    int level;
    bool doufu;
    bool isFirstReward;
};

// A level's doufu version counts only once it is open.
std::optional<Source> sourceIn(int level, StufName material) {
    // The plain version is tried first, so a material that both versions of a level drop is
    // reported with doufu false.
    for (const bool doufu : {false, true}) {
        if (doufu && uiTools::getInstance()->m_nDoufuUnlock[level] != 1) continue;
        const auto& [first, second] = levelDrops(level, doufu);
        // When both drops are the same material, it counts as the first reward.
        if (first == material || second == material) return Source{level, doufu, first == material};
    }
    return std::nullopt;
}

// Searches downwards so that the furthest open level wins: with 5 levels unlocked it tries 4, 3,
// 2, 1, 0. With none unlocked the loop does not run and the result is empty.
std::optional<Source> newestOpenSource(StufName material) {
    for (int level = uiTools::getInstance()->unlockedLevelCount() - 1; level >= 0; --level) {
        if (const auto source = sourceIn(level, material)) return source;
    }
    return std::nullopt;
}

// Searches every story level from 0 up, open or not. collect() asks it only after
// newestOpenSource() has found nothing, so the level it returns is one to name in the message
// about a locked level.
std::optional<Source> earliestSource(StufName material) {
    for (int level = 0; level < kStoryLevelCount; ++level) {
        if (const auto source = sourceIn(level, material)) return source;
    }
    return std::nullopt;
}

// The cast gives null for a child that is not a uiBaseLayer, so plain nodes on the screen do not
// count as popups.
bool hasPopup(const eng::Node& screen) {
    return std::ranges::any_of(screen.children(),
                               [](const auto& child) { return dynamic_cast<uiBaseLayer*>(child.get()); });
}

const GameResetStep restart = GameResetStep::restoring(uiShamozhiyingLaye::weponIndex);

}  // namespace

bool uiShamozhiyingLaye::init() {
    menu::playOpenSound();
    if (!uiBaseLayer::init()) return false;
    m_view = SceneView::load(this, "Scene_Shamozhiying.csb");
    menu::addCover(this, kCoverOpacity);
    // Both material nodes contain a button of the same name, so each is looked up inside its own
    // part. The callback bound to it fixes the material's index, 0 or 1, for collect().
    m_view.part("ProjectNode_shoji000")
        .bind("Button_shouji0", this, &uiShamozhiyingLaye::menuShoujiCallback0);
    m_view.part("ProjectNode_shoji222")
        .bind("Button_shouji0", this, &uiShamozhiyingLaye::menuShoujiCallback1);
    m_view.bind("Button_shangcheng0", this, &uiShamozhiyingLaye::uiShangchengLaye);
    m_view.bind("Button_6_0", this, &uiShamozhiyingLaye::menuCloseCallback);
    m_view.bind("buttonzuanshi", this, &uiShamozhiyingLaye::menuBuyCailiao);
    for (const char* sceneFile :
         {"Node_Qianwangshouji.csb", "Node_Shangchenggoumai.csb", "Node_qianwangshouji2.csb"})
        menu::playLooping(m_view.root(), sceneFile);
    menu::playLooping(m_view.get("kuangzi0"), "Node_kuangzi00.csb");

    // The pictures are set once here; the amounts and prices, which change while the popup is
    // open, belong to drawStep().
    const auto [first, second] = arsenal::materialsOf(arsenal::stepRow(weponIndex));
    menu::showPicture(m_view.root(), "Node_Shamozhiying_0.csb", weponIndex);
    menu::showPicture(m_view.get("ProjectNode_5"), "Node_stuf_pic.csb", first.id);
    menu::showPicture(m_view.get("ProjectNode_6"), "Node_stuf_pic.csb", second.id);
    readout::showLevel(m_view, weponIndex, 0);
    readout::showStars(m_view, arsenal::currentRow(weponIndex));

    // The materials of elite weapons are not sold: the widgets for buying make way for a note, and
    // collecting remains.
    const bool onSale = !arsenal::isElite(weponIndex);
    for (const char* name : {"zanshicailiao", "Sprite_goumaiwenzi", "kuangzi0", "buttonzuanshi"})
        m_view.show(name, onSale);
    m_view.show("NotOnSaleNote", !onSale);
    // Fills in the figures before the first scheduled update.
    drawStep();
    scheduleUpdate();
    return true;
}

void uiShamozhiyingLaye::uiEefect() {
    menu::popIn(this);
}

void uiShamozhiyingLaye::update(float) {
    drawStep();
    // A sweep may complete the step; its results screen, a child, would go with this popup unseen.
    if (hasPopup(*this) || !Shortfall::of(arsenal::stepRow(weponIndex)).isNothing()) return;
    // Set before closing, as the popup may not outlive its removal.
    // uiWeapon::serveCompletedMaterials() reads the flag and clears it.
    uiTools::getInstance()->m_bMaterialsChanged = true;
    menu::closeCovered(this);
}

void uiShamozhiyingLaye::drawStep() {
    const WeaponInfo step = arsenal::stepRow(weponIndex);
    readout::showStep(m_view, step);
    readout::showPrice(m_view, step, true);
    // The price covers just what is missing at this moment, so it falls as materials are
    // collected.
    m_view.setNumber("zanshicailiao", Shortfall::of(step).totalPrice());
}

void uiShamozhiyingLaye::menuBuyCailiao(eng::Widget*, eng::TouchPhase phase) {
    if (!menu::touchedDown(phase)) return;
    // One snapshot supplies both the price and the goods handed out, so the two agree even though
    // the grants below change the holdings.
    const Shortfall missing = Shortfall::of(arsenal::stepRow(weponIndex));
    // A step that itself lacks diamonds is refused before payDiamonds() is called, so nothing is
    // taken for it.
    if (missing.diamonds > 0 || !arsenal::payDiamonds(missing.totalPrice())) {
        uiDialogLayer::open(this, DialogTextID::NotEnoughDiamonds);
        return;
    }
    GameWorld* world = GameWorld::shared();
    // Coins are handed out in whole blocks, the number of blocks times kCoinsPerBlock.
    world->alterCoinsNum(missing.coinBlocks() * Shortfall::kCoinsPerBlock);
    // Each material is topped up by its own gap. The popup is not closed here: the next update()
    // finds the shortfall gone and does that.
    for (const arsenal::MaterialNeed& need : missing.materials) world->alertStufNum(need.id, need.missing());
    records::saveTrade();
}

// The index picks one of the step's two materials. An open source leads to its level panel, a
// locked one to a message, and a material with no source at all leaves the screen as it is.
void uiShamozhiyingLaye::collect(int material, eng::TouchPhase phase) {
    if (!menu::clicked(phase)) return;
    const StufName id = arsenal::materialsOf(arsenal::stepRow(weponIndex))[material].id;
    if (const auto source = newestOpenSource(id)) {
        uiHomeScene::layerhome->goToLevel(source->level, source->doufu);
        menu::showCover(this);
        uiGuankaLaye* panel = add(uiGuankaLaye::create());
        if (!source->isFirstReward) panel->uiEefect();
    } else if (const auto locked = earliestSource(id)) {
        // Set before the dialog opens, so that the level is in place when the dialog is built.
        uiDialogLayer::level = locked->level;
        uiDialogLayer::open(this, DialogTextID::LevelLocked);
    }
}

void uiShamozhiyingLaye::uiShangchengLaye(eng::Widget*, eng::TouchPhase phase) {
    menu::playClick();
    if (phase == eng::TouchPhase::Ended) uiShopLayer::open(this);
}

void uiShamozhiyingLaye::menuCloseCallback(eng::Widget*, eng::TouchPhase phase) {
    if (menu::clicked(phase)) menu::closeCovered(this);
}
