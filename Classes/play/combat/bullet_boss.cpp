/*
 * Puts an area attack on the level map, holds it through the caller's delay plus a fixed warning,
 * then fires it and takes it off when the firing animation ends. Damage comes from key frames, not
 * from the timer. m_nState lets animationDone tell the firing from the wait.
 */
#include "combat/bullet_boss.h"

#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/Hero.h"
#include "extension/utils/Depth.h"
#include "level/QTMXTiledMap.h"

namespace {

// In the order of BossAreaKind.
constexpr const char* kFiles[] = {"bullet_boss2", "bullet_boss3", "bullet_boss61"};
constexpr float kWarningSeconds = 0.5F;
constexpr float kDamage = 10;

}  // namespace

bool bullet_boss::init(BossAreaKind kind, eng::Vec2 point, float delay) {
    m_pAnim = battle::addAnimation(*this, *this, kFiles[toInt(kind)], "hold");
    setPosition(point);
    live::map().addChild(this, depth::at(point.y));
    // A delay of 1 fires after 1.5 seconds.
    runAction(eng::act::after(delay + kWarningSeconds, [this] { addSelf(); }));
    return true;
}

void bullet_boss::addSelf() {
    m_nState = State::Firing;
    m_pAnim->runAnimation("fire", 1, true);
}

// Each key frame tests anew, in either state, so one attack can hurt more than once.
void bullet_boss::KeyFrameEvent(const QelSpriteNode*, const KeyFrameEventParameter&) {
    Hero& hero = live::hero();
    if (battle::redBox(*m_pAnim, *this).intersects(hero.getm_rBodyGreenRect())) hero.do_Hurt(kDamage);
}

void bullet_boss::animationDone(const QelSpriteNode*) {
    if (m_nState == State::Firing) removeFromParent();
}

void bullet_boss::recycle() {
    m_nState = State::Waiting;
    removeFromParent(false);
}
