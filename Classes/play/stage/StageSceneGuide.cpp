// The arrow at the screen's edge that points to a mission's target, with a picture of its kind behind it.
#include <algorithm>
#include <optional>
#include <ranges>

#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "core/Log.h"
#include "level/GameEventManager.h"
#include "level/MissionManager.h"
#include "level/QTMXTiledMap.h"
#include "level/biochemistry.h"
#include "level/mmNPC.h"
#include "stage/StageScene.h"
#include "state/GameWorld.h"

namespace {

constexpr const char* kExitPicture = "uiButtonInGame/chukouzi.png";
constexpr const char* kEnemyPicture = "uiButtonInGame/jstou.png";
constexpr const char* kBarrelPicture = "uiButtonInGame/baozwu.png";
constexpr const char* kHostagePicture = "uiButtonInGame/renzhit.png";
constexpr const char* kTurretPicture = "uiButtonInGame/paotai.png";

/// How far behind the arrow's tip the picture stands.
constexpr float kPictureDistance = 84;

/// Where the nearest wanted node stands; nothing when there is none, or when one of them is on the screen.
template <class Nodes, class Wanted>
std::optional<eng::Vec2> nearestUnseen(Nodes&& nodes, Wanted wanted, eng::Vec2 hero,
                                       const eng::Rect& screen) {
    std::optional<eng::Vec2> nearest;
    for (const auto& node : nodes) {
        if (!wanted(*node)) continue;
        const eng::Vec2 at = node->position();
        // A wanted node in view ends the whole search, even if a hidden one has already been
        // noted, since the player then needs no arrow.
        if (screen.contains(at)) return std::nullopt;
        // Squared lengths sort the same way as lengths and save the root. On a tie the earlier
        // node stays.
        if (!nearest || (at - hero).lengthSquared() < (*nearest - hero).lengthSquared()) nearest = at;
    }
    return nearest;
}

/// Where the way from a point of the screen to a target beyond it leaves the screen.
eng::Vec2 exitPoint(const eng::Rect& screen, eng::Vec2 from, eng::Vec2 target) {
    const eng::Vec2 way = target - from;
    const auto shareWithin = [](float start, float step, float low, float high) {
        // The share of the way at which one axis meets the screen's border. An axis without
        // movement answers 1, which avoids a division by zero and leaves the limit to the other
        // axis.
        return step == 0 ? 1 : ((step < 0 ? low : high) - start) / step;
    };
    // The border met first decides. On a screen of 800 by 480, from (400, 240) to (1200, 240), x
    // gives 400 / 800 = 0.5 and y gives 1, so the way leaves at (800, 240). This expects a start
    // inside the screen and a target outside it.
    return from + way * std::min(shareWithin(from.x, way.x, screen.x, screen.right()),
                                 shareWithin(from.y, way.y, screen.y, screen.top()));
}

/// The low end of a view of that length, centred on the hero as far as the map allows.
float viewStart(float hero, float view, float map) {
    // With a view of 800 on a map of 2000, a hero at 300 gives 0, one at 1000 gives 600, and one
    // at 1900 is held at 1200, where the view's far end meets the map's.
    if (hero < view / 2) return 0;
    return std::min(hero - view / 2, map - view);
}

}  // namespace

void StageScene::updateMissionGuide() {
    // Hidden first, then shown again by pointGuideAt if there is a target. The early return and
    // the missions without a guide therefore need no hiding of their own.
    showGuide(false);
    const GameWorld& world = *GameWorld::shared();
    // A camera scene would carry the guide off with the map.
    if (world.getEndlessMode() || world.m_bAwardMode || m_bCameraActing) return;

    eng::Sprite* picture = m_pQTMXTiledMap->getm_pNearestEnemyTou();
    switch (m_pMissionManager->gettargetType()) {
        case MissionType::TimedEscape:
        case MissionType::Escape:
            picture->setPicture(kExitPicture);
            updateNearestOut(m_pMissionManager->getm_rEscapeRect().center());
            break;
        case MissionType::Kill:
        case MissionType::Collect:
            picture->setPicture(kEnemyPicture);
            updateNearestEnemyDir();
            break;
        case MissionType::C4:
            picture->setPicture(kBarrelPicture);
            updateNearestBiochemstry();
            break;
        case MissionType::Rescue:
            // A rescue has two legs: to the hostage until the hero has him, then to the rescue
            // area. Picture and target both hang on the same flag and must change together.
            picture->setPicture(m_pHero->getm_bGotNpc() ? kExitPicture : kHostagePicture);
            m_pHero->getm_bGotNpc() ? guideToRescueArea() : updateNearestNpc();
            break;
        case MissionType::Destroy:
            picture->setPicture(kTurretPicture);
            updateNearestTurret();
            break;
        case MissionType::KillBoss:
        case MissionType::None: break;
    }
}

// Worked out afresh from the hero's place and the map's size, not read from the map's scroll
// position.
eng::Rect StageScene::getHeroInMapRect() const {
    return {{viewStart(m_pHero->x(), winSize.width, QTMXTiledMap::m_FMapWidth),
             viewStart(m_pHero->y(), winSize.height, QTMXTiledMap::m_FMapHeight)},
            winSize};
}

void StageScene::guideToRescueArea() {
    const auto& areas = m_pEventManger->getm_vNpcSaveArea();
    if (areas.empty()) {
        eng::reportMissing("rescue area", "npcsave1");
        return;
    }
    // Only the first rescue area is pointed at, even if the map has several.
    updateNearestOut(areas.front().center());
}

void StageScene::updateNearestOut(eng::Vec2 target) {
    // Only the target point counts: an area whose edge is already in view keeps its arrow until
    // its centre is in view too.
    pointGuideAt(getHeroInMapRect().contains(target) ? std::nullopt : std::optional(target));
}

void StageScene::updateNearestTurret() {
    const auto standing = [](const Turret& turret) {
        return turret.getm_nTurretState() != TurretState::Dead;
    };
    pointGuideAt(nearestUnseen(std::views::values(m_pEnemyManager->getm_pPTEnemys()), standing,
                               m_pHero->position(), getHeroInMapRect()));
}

void StageScene::updateNearestNpc() {
    const auto waiting = [](const mmNPC& hostage) { return !hostage.getm_bSaved(); };
    pointGuideAt(
        nearestUnseen(m_pQTMXTiledMap->getm_pNpc(), waiting, m_pHero->position(), getHeroInMapRect()));
}

void StageScene::updateNearestBiochemstry() {
    const auto whole = [](const biochemistry& barrel) { return !barrel.getm_bIsDead(); };
    pointGuideAt(
        nearestUnseen(m_pQTMXTiledMap->getm_pBiochemistry(), whole, m_pHero->position(), getHeroInMapRect()));
}

void StageScene::updateNearestEnemyDir() {
    const eng::Rect screen = getHeroInMapRect();
    std::optional<eng::Vec2> first;
    for (const auto& enemy : m_pEnemyManager->getm_pEnemys()) {
        if (enemy->getm_eCurActionState() == ActionState_Enemy::Die) continue;
        // Breakable and dying enemies count here as well: one of them in view is enough to hide
        // the guide, although neither is ever chosen as the target below.
        if (screen.contains(enemy->position())) {
            first.reset();
            break;
        }
        // Takes the first fitting enemy in list order without comparing distances. The loop still
        // runs on, because a later enemy may be on the screen.
        if (!first && !isBreakable(enemy->type()) && !enemy->isDying()) first = enemy->position();
    }
    pointGuideAt(first);
}

void StageScene::pointGuideAt(std::optional<eng::Vec2> target) {
    showGuide(target.has_value());
    if (target) setDirPos(exitPoint(getHeroInMapRect(), m_pHero->position(), *target), *target);
}

void StageScene::showGuide(bool visible) {
    m_pQTMXTiledMap->getm_pNearestEnemyDir()->setVisible(visible);
    m_pQTMXTiledMap->getm_pNearestEnemyTou()->setVisible(visible);
}

void StageScene::setDirPos(eng::Vec2 edge, eng::Vec2 target) {
    // The angle is taken from the hero, and the edge point lies on the same line, so arrow and
    // picture line up with the target.
    const float angle = (target - m_pHero->position()).angle();
    eng::Sprite* arrow = m_pQTMXTiledMap->getm_pNearestEnemyDir();
    arrow->setPosition(edge);
    // setRotation takes degrees with the opposite sign: a target straight up, at 90 degrees, gives
    // -90.
    arrow->setRotation(-eng::toDegrees(angle));
    // The picture is set back along the same line: for an edge point of (800, 240) and a target to
    // the right it stands at (716, 240).
    m_pQTMXTiledMap->getm_pNearestEnemyTou()->setPosition(edge -
                                                          eng::Vec2::fromAngle(angle) * kPictureDistance);
}
