#include "ingame/uiLodingLaye.h"

#include "core/Log.h"
#include "core/Random.h"
#include "extension/utils/MusicHelper.h"
#include "scene/Director.h"
#include "scene/ProgressSprite.h"
#include "stage/Placement.h"
#include "state/SaveRecords.h"
#include "ui/armoury/uiEquip.h"
#include "ui/armoury/uiWeapon.h"
#include "ui/common/MenuKit.h"
#include "ui/home/uiHome.h"
#include "ui/home/uiHomeScene.h"
#include "ui/rewards/uimDayRenwuLaye.h"
#include "widgets/SceneFile.h"

namespace {

constexpr const char* kTimer = "build";
constexpr int kTipCount = 5;
constexpr float kTipBelowCentre = 120;

/// The frame on which each step of the menus' build runs.
enum MenuBuildStep {
    kSave = 10,
    kWeaponScreen = 30,
    kHomeMap = 50,
    kEquipmentScreen = 80,
    kTasksScreen = 90,
    kShowMenus = 105,
};

}  // namespace

eng::RefPtr<uiLodingLaye> uiLodingLaye::create() {
    return eng::make<uiLodingLaye>();
}

eng::RefPtr<eng::Scene> uiLodingLaye::createScene() {
    return eng::Scene::create(create());
}

bool uiLodingLaye::init() {
    if (!uiBaseLayer::init()) return false;
    add(eng::ColorLayer::create(eng::kBlack));

    eng::Node* root = add(eng::loadScene("Scene_Loading.csb"));
    const eng::Vec2 centre = eng::windowSize().center();
    place::sprite(root, "Loading/xshui.png", centre, -1);
    m_pProgress =
        root->add(eng::ProgressSprite::create("Loading/xlording.png", eng::ProgressSprite::Fill::Up), -1);
    m_pProgress->setPosition(centre);
    place::sprite(root, eng::format("uiButtonInGame/loadingzi%d.png", 1 + eng::random::below(kTipCount)),
                  centre - eng::Vec2(0, kTipBelowCentre), -1);

    schedule(kTimer, 0, [this](float) { myTimer(); });
    return true;
}

void uiLodingLaye::onEnter() {
    MusicHelper::shared()->stopMusic(true);
    // Over the title or a panel of the home map the back key quits, and it still does while this builds. The
    // quit saves the records, as it does when the window closes mid-build.
    if (!dynamic_cast<eng::Scene*>(parent())) listenToBackKey(menu::quit);
    // Nothing else may start a second build or close the screen that holds this one.
    eng::Director::get().input().blockWhileRunning(*this);
}

void uiLodingLaye::onExit() {
    // Input is blocked while it builds, so nothing should close the screen that holds it before the end.
    const eng::Node* root = this;
    while (root->parent()) root = root->parent();
    if (isScheduled(kTimer) && root == eng::Director::get().runningScene())
        eng::logError("uiLodingLaye: closed on frame %d of its build, which is left unfinished", m_nFrame);
}

void uiLodingLaye::myTimer() {
    // While it fades out, the old scene still owns the level's singletons and has not stored its endless
    // best.
    if (eng::Director::get().isChangingScene()) return;

    m_pProgress->setPercent(++m_nFrame);
    if (m_eType == LoadingType::Menus) {
        runMenuBuildStep();
    } else {
        runLevelBuildStep();
    }
}

void uiLodingLaye::stopBuilding() {
    unschedule(kTimer);
}

void uiLodingLaye::runMenuBuildStep() {
    switch (m_nFrame) {
        case kSave: records::save(records::Second::Always); break;
        case kWeaponScreen: uiHomeScene::layerWuqi = uiWeapon::create(); break;
        case kHomeMap: uiHomeScene::layerhome = uiHome::create(); break;
        case kEquipmentScreen: uiHomeScene::layerZhangbei = uiEquip::create(); break;
        case kTasksScreen: uiHomeScene::layerDayRenwu = uimDayRenwuLaye::create(); break;
        case kShowMenus: {
            stopBuilding();
            const auto scene = uiHomeScene::create();
            scene->addLayers();
            eng::Director::get().replaceScene(scene);
            break;
        }
        default: break;
    }
}
