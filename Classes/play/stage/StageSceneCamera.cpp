// Camera scenes: a chain of pans, each with an optional dialogue, and the pan back to the hero.
#include "combat/EnemyManager.h"
#include "core/Log.h"
#include "level/QTMXTiledMap.h"
#include "stage/GamingDialogLayer.h"
#include "stage/HudLayer.h"
#include "stage/StageScene.h"
#include "stage/StoryDialogue.h"

namespace {

/// How far to the left the story boss walks off after his scene.
constexpr float kStoryBossWalk = 400;

}  // namespace

int StageScene::getSessionIDByName(const std::string& name) {
    return story::dialogueOfSession(name);
}

// Starts a camera scene. The flag stops the stage's update, and the event is kept because the
// later callbacks read their dialogue and link from it.
void StageScene::doCameraAction(const eng::ValueMap& event) {
    m_bCameraActing = true;
    m_mCameraEvent = event;

    if (getSessionIDByName(event.get("sessionid").asString()) == story::kStoryBossDialogue) {
        const eng::Vec2 spot(event.get("x").asFloat(), event.get("y").asFloat());
        const auto boss = Enemy::create(EnemyType::StoryBoss, 0);
        m_pEnemyManager->putIntoPlay(boss, spot);
        // The boss appears at the event's point and heads left: from (1000, 300) his target is
        // (600, 300).
        boss->setTargetPosition(spot - eng::Vec2(kStoryBossWalk, 0));
        m_pCameraEnemy = boss;
    }
    m_pQTMXTiledMap->doCameraAction(event);
}

// Goes on to the linked pan or to the way back. With a dialogue that step waits as its closing
// handler; without a session, or when no dialogue is created, it runs at once, so the scene cannot
// stall.
void StageScene::doCameraActionCallBack() {
    const bool linked = !m_mCameraEvent.get("linkevent").asString().empty();
    const auto goOn = [this, linked] { linked ? showDialogCallBack() : showDialogEndCallBack(); };

    const std::string session = m_mCameraEvent.get("sessionid").asString();
    if (!session.empty()) {
        // The camera flag already holds the level, so the dialogue need not pause it.
        const auto onOpen = [this] { onEnterDialogHandlerNOCotext(); };
        if (const auto dialogue =
                GamingDialogLayer::create(onOpen, goOn, getSessionIDByName(session), true)) {
            m_pHud->addChild(dialogue, kDepthSceneDialogue);
            return;
        }
    }
    goOn();
}

void StageScene::showDialogCallBack() {
    const std::string link = m_mCameraEvent.get("linkevent").asString();
    // The link was copied out first, as this overwrites the event it came from, and the error
    // message still needs it.
    m_mCameraEvent = m_pQTMXTiledMap->getCurCameraEvent(link);
    if (m_mCameraEvent.empty()) {
        eng::logError("a camera event links to \"%s\", which does not exist", link.c_str());
        showDialogEndCallBack();
        return;
    }
    // Calls the map directly, so a linked event never spawns the story boss; the camera flag is
    // still set from the first pan.
    m_pQTMXTiledMap->doCameraAction(m_mCameraEvent);
}

void StageScene::showDialogEndCallBack() {
    // The pointer is weak and tests as null if the boss is already gone.
    if (m_pCameraEnemy) m_pCameraEnemy->setm_bRemove(true);
    m_pCameraEnemy = nullptr;
    m_pQTMXTiledMap->moveBack(m_pQTMXTiledMap->heroPosToMapPos(m_vCameraBackPos));
}

// Inside the lambdas pauseLevel is the flag, which hides the method of that name; the handlers
// call the method.
void StageScene::showTextDialog(int id, bool pauseLevel) {
    const auto onOpen = [this, pauseLevel] {
        pauseLevel ? onEnterDialogHandler() : onEnterDialogHandlerNOCotext();
    };
    const auto onClose = [this, pauseLevel] {
        pauseLevel ? onExitDialogHandler() : onExitDialogHandlerNOCotext();
    };
    if (const auto dialogue = GamingDialogLayer::create(onOpen, onClose, id, false)) {
        m_pHud->addChild(dialogue, kDepthDialogue);
    }
}
