// What area events, spawn commands, bullets and map objects ask of the stage.
#include "actions/Actions.h"
#include "combat/Bullet.h"
#include "combat/BulletPool.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "core/Log.h"
#include "extension/advance/ScreenShake.h"
#include "extension/animation/QelAnimation.h"
#include "extension/utils/Depth.h"
#include "extension/utils/Tools.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "level/biochemistry.h"
#include "level/door.h"
#include "level/tiedoor.h"
#include "stage/StageScene.h"

namespace act = eng::act;

namespace {

constexpr int kTagShakeAction = 1;
constexpr float kHintSeconds = 20;
constexpr float kBlastShareOfHealth = 0.4f;

struct DirectionHint {
    const char* word;  // also the animation's name
    eng::Vec2 side;    // as shares of the area's size
};

constexpr DirectionHint kDirectionHints[] = {
    {"up", {0.5f, 1}}, {"left", {0, 0.5f}}, {"down", {0.5f, 0}}, {"right", {1, 0.5f}}};

template <class Objects>
void blowUp(const Objects& objects, const eng::Rect& area) {
    for (const auto& object : objects) {
        if (area.contains(object->position()) && !object->getm_bIsDead()) object->die();
    }
}

}  // namespace

// The number counts from 1: with three drop points, 3 takes index 2, while 0 and 4 are logged and
// drop nothing. The spot is drawn once at random inside the point's box, and the same spot fills
// both position arguments.
void StageScene::initDropPoint(int number, int value) {
    const auto& points = m_pQTMXTiledMap->getm_pDropPoints();
    if (number < 1 || number > std::ssize(points)) {
        eng::logError("a wave names drop point %d, but the map has %zu", number, points.size());
        return;
    }
    const DropPointInfo& point = points[number - 1];
    const eng::Vec2 spot = Tools::createARandomPointInRect(point.getm_rBoundingBox());
    m_pPropManager->createDropPointGoods(point.getm_pDropGood(), spot, spot, value);
}

void StageScene::do_Tip(const std::string& direction, const eng::Rect& area) {
    for (const DirectionHint& hint : kDirectionHints) {
        // The first table row whose word occurs anywhere in the text wins, so "left_up" gives the
        // "up" arrow. A text without any of the four words shows nothing.
        if (direction.find(hint.word) == std::string::npos) continue;
        const auto arrow = QelSpriteNode::create("direction_up", hint.word);
        if (!arrow) return;
        // For an area at (10, 20) of 200 by 100, "up" has the shares (0.5, 1) and lands at (110,
        // 120), the middle of the top edge.
        arrow->setPosition(area.origin() + eng::Vec2(area.width * hint.side.x, area.height * hint.side.y));
        arrow->runAction(act::sequence(act::delay(kHintSeconds), act::removeSelf()));
        m_pQTMXTiledMap->addChild(arrow, depth::kFloor);
        return;
    }
}

void StageScene::do_strongBoom(const eng::Rect& area, bool hurtHero) {
    // A death can spawn more enemies, so the walk is over a copy.
    for (const auto& enemy : EnemyManager::EnemyList(m_pEnemyManager->getm_pEnemys())) {
        if (area.contains(enemy->position())) enemy->killOutright();
    }
    blowUp(m_pQTMXTiledMap->getm_pTieDoor(), area);
    blowUp(m_pQTMXTiledMap->getm_pBiochemistry(), area);
    if (hurtHero && area.contains(m_pHero->position())) {
        // The hurt is a share of full health, not of what is left: with a maximum of 200, do_Hurt
        // gets 80 however weak the hero is.
        m_pHero->do_Hurt(kBlastShareOfHealth * m_pHero->getm_fMaxHP());
    }
}

void StageScene::removeABullet(Bullet* bullet) {
    bullet->destroy();
    // The bullet leaves the live list and its parent before it goes back to the pool, so one
    // handed out again is not still tied to its last flight.
    std::erase_if(m_pWeaponManager->getm_pBullets(),
                  [bullet](const auto& live) { return live.get() == bullet; });
    bullet->removeFromParent();
    BulletPool::shared()->freeBullet(bullet);
}

void StageScene::openDoorByName(const std::string& name) {
    for (const auto& gate : m_pQTMXTiledMap->getm_pDoor()) {
        if (gate->getm_sName() == name) gate->close();
    }
}

void StageScene::doZhengPing() {
    runShake(0.6f, 3, 3);
}

void StageScene::doZhengPingLittle() {
    runShake(0.7f, 1, 7);
}

void StageScene::doZhengPingBig() {
    runShake(1.5f, 2, 10);
}

void StageScene::doZhengPingNormal() {
    runShake(0.5f, 2, 2);
}

void StageScene::runShake(float seconds, float strengthX, float strengthY) {
    // One shake at a time: a request made while another runs is dropped, not queued. The flag
    // falls when the sequence reaches its callback, or in pauseLevel.
    if (m_bIsZhengPing || !parent()) return;
    m_bIsZhengPing = true;
    parent()->runAction(act::sequence(ScreenShake::createWithStrength(seconds, strengthX, strengthY),
                                      act::call([this] { zhengpingCallBack(); })),
                        kTagShakeAction);
}

void StageScene::zhengpingCallBack() {
    m_bIsZhengPing = false;
}

void StageScene::shake() {
    // This moves the stage itself, not its parent, and leaves m_bIsZhengPing alone, so it can run
    // together with a runShake.
    runAction(act::jumpBy(0.5f, {}, 9, 10));
}

void StageScene::pauseLevel() {
    // A shake frozen half-way would leave whatever opens over the level askew.
    parent()->stopActionByTag(kTagShakeAction);
    // Stopping the action also drops the callback at its end. Without this call the flag would
    // stay set and runShake would refuse each later shake.
    zhengpingCallBack();
    Tools::pauseAllChildren(parent());
}

void StageScene::resumeLevel() {
    // A shake that pauseLevel stopped does not come back here.
    Tools::resumeAllChildren(parent());
}
