/*
 * Plays missile and explosion animations as children of the map and reacts to the events in their
 * timelines. A "boom" event replaces the running effect with an explosion that hurts enemies, so
 * the missile itself does no damage when it is launched.
 */
#include "combat/EnemyManager.h"
#include "core/Log.h"
#include "extension/utils/Depth.h"
#include "level/LiveLevel.h"
#include "level/QTMXTiledMap.h"
#include "level/SceneEffect.h"

namespace {
constexpr const char* kMissile = "animation/daodan.csb";
constexpr int kMissileFrames = 60;
constexpr const char* kExplosion = "animation/baozha.csb";
constexpr int kExplosionFrames = 27;
constexpr int kBlastRadius = 200;
}  // namespace

void QTMXTiledMap::do_heroSkillAnimation(eng::Vec2 point) {
    playEffect(kMissile, kMissileFrames, point, depth::ofEffect(point.y));
    live::stage().doZhengPing();
}

void QTMXTiledMap::do_boomAnimationWithoutEffect(eng::Vec2 point) {
    playEffect(kExplosion, kExplosionFrames, point, depth::kOverlay);
    live::stage().doZhengPingLittle();
}

void QTMXTiledMap::do_boomAnimation(eng::Vec2 point) {
    playEffect(kExplosion, kExplosionFrames, point, depth::kOverlay);
    // This call is the only difference from do_boomAnimationWithoutEffect, which shows the same
    // blast and shake without hurting enemies.
    live::enemies().hurtEnemy_from_fullScreenBomb(point, kBlastRadius);
    live::stage().doZhengPingLittle();
}

void QTMXTiledMap::playEffect(const char* file, int lastFrame, eng::Vec2 point, int depth) {
    const SceneEffect effect(file);
    place(effect.node, point, depth);
    // The handler is set before play starts, so events on the first frames have a receiver.
    effect.timeline->setEventHandler([this](const eng::FrameEvent& event) { onFrameEvent(event); });
    effect.timeline->play(0, lastFrame, false);
}

// Events sit on a direct child of the effect's root.
void QTMXTiledMap::onFrameEvent(const eng::FrameEvent& event) {
    eng::Node* effect = event.node->parent();
    if (event.name == "boom") {
        // The position is read before the effect is removed. The effect is a child of this map, so
        // its position is already in map coordinates and fits the explosion unchanged.
        do_boomAnimation(effect->position());
        effect->removeFromParent();
    } else if (event.name == "remove") {
        eng::log("callfunc remove arrived");
        effect->removeFromParent();
    }
}
