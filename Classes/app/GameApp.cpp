#include "app/GameApp.h"

#include "app/LayerHooks.h"
#include "audio/Audio.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Random.h"
#include "extension/animation/QelAnimationCache.h"
#include "extension/io/IOHelper.h"
#include "extension/io/RecordStore.h"
#include "extension/utils/GameResetStep.h"
#include "extension/utils/MusicHelper.h"
#include "scene/Director.h"
#include "state/DataEncryption.h"
#include "state/GameRecord.h"
#include "state/GameTask.h"
#include "state/GameWorld.h"
#include "state/RecordPair.h"
#include "state/SaveRecords.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"
#include "ui/common/Notice.h"
#include "ui/home/uiMain.h"

namespace {

// The launch names the director's view where no host named it before. No host does, and nothing reads the
// name: there is no GL view to carry it, and the desktop window opens with a title of its own.
constexpr const char* kViewName = "My Game";
constexpr eng::Size kDesignSize{800, 480};
constexpr float kFrameInterval = 1.0f / 60;
constexpr int kTimerMicroseconds = 1'000'000;
// Where every animation of the game is read from.
constexpr const char* kAnimationFolder = "anim/";

std::string g_launchRefusal;
const GameResetStep forgetRefusal([] { g_launchRefusal.clear(); });

// False when the start is refused, and nothing is loaded.
bool loadRecords() {
    g_launchRefusal = RecordPair::load().refused;
    if (!g_launchRefusal.empty()) return false;
    // The main record was lost. Its tutorial would point at a map and an armoury that have long moved on.
    int& step = GameWorld::shared()->m_nTeachingStep;
    if (step == TeachStep::kEquip && uiTools::getInstance()->unlockedLevelCount() > 1)
        step = TeachStep::kDone;
    return true;
}

}  // namespace

std::unique_ptr<eng::Application> createApplication() {
    eng::log("main: creating the application");
    return std::make_unique<GameApp>();
}

const std::string& unsavedProgress() {
    return RecordStore::lastFailure();
}

bool unsavedProgressIsDue() {
    return RecordStore::lastFailureIsDue();
}

const std::string& launchRefusal() {
    return g_launchRefusal;
}

GameApp::~GameApp() {
    MusicHelper::purgeShared();  // also ends the audio engine
    GameTask::purgeShared();
    QelAnimationCache::purgeAll();
    DataEncryption().deleteData();
    RecordStore::onSaveFailing({});
    // Without a launch the records were never read, and saving would put a fresh game over them.
    if (m_bLaunched) records::save();
    GameWorld::purgeShared();
}

eng::SurfaceAttributes GameApp::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool GameApp::onLaunchFinished() {
    fillLayerHooks();
    eng::Director& director = eng::Director::get();
    if (director.viewName().empty()) director.setViewName(kViewName);
    director.setDesignSize(kDesignSize);
    director.setFrameInterval(kFrameInterval);

    const eng::clock::TimeOfDay now = eng::clock::now();
    eng::random::seed(static_cast<std::uint32_t>(now.seconds + now.microseconds));

    GameWorld::shared();
    RecordStore::onSaveFailing(menu::showSaveFailed);
    // A save that cannot be read now is left as it is, and nothing is played or saved over it.
    if (!loadRecords()) return false;
    m_bLaunched = true;
    // Copies of animation files that an earlier run left are no one's data, and take the room of saves.
    IOHelper::removeLeftCopies(kAnimationFolder);
    uiTools* menus = uiTools::getInstance();
    menus->m_nCurLevelIndex = menus->unlockedLevelCount() - 1;

    // The thread lives as long as the process, so a second launch in the same process keeps the first's.
    eng::clock::startThreadOnce("menu clocks", myThread);
    eng::files::addSearchPath("animation");
    director.runScene(uiMain::createScene());
    return true;
}

void GameApp::onEnterBackground() {
    eng::Director::get().stopFrames();
    eng::Director::get().pause();
    eng::audio::pauseMusic();
}

void GameApp::onEnterForeground() {
    eng::Director::get().startFrames();
    eng::Director::get().resume();
    eng::audio::resumeMusic();
}

// The clocks and their lock are never destroyed, so a pass that falls into the shutdown does no harm.
void GameApp::myThread() {
    MenuClocks& clocks = uiTools::clocks();
    for (;;) {
        eng::clock::sleep(kTimerMicroseconds);
        clocks.tick();
    }
}
