/*
 * Runs a pick-up from its landing to its removal. Each update goes to the routine of its kind,
 * which watches the hero's distance and the remaining life and moves m_eCurActionState on. Flights
 * and fades are actions that end in actionCallBack, which decides what follows from the state, so
 * the state is set before the action starts. Every ending sets m_bRemove, the sign for the owner
 * to take the pick-up away.
 */
#include "level/Prop.h"

#include <limits>

#include "actions/Actions.h"
#include "actions/Timeline.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "extension/animation/QelAnimation.h"
#include "extension/utils/MusicHelper.h"
#include "level/LiveLevel.h"
#include "stage/HudLayer.h"
#include "state/uiTools.h"

using State = ActionState_Prop;

namespace {

// How near the hero must come.
constexpr float kBoxReach = 50;
constexpr float kReach = 90;
constexpr float kGunReach = 100;

constexpr float kFlightSeconds = 0.1f;
constexpr float kMagnetFlightSeconds = 0.3f;
constexpr float kMoneyFadeSeconds = 10;
constexpr float kGunFadeSeconds = 5;
constexpr int kBombRadius = 120;

bool isMagnetOn() {
    return uiTools::getInstance()->m_bCoinMagnet;
}

float moneyReach() {
    // An infinite reach lets the distance test pass wherever the hero is.
    return isMagnetOn() ? std::numeric_limits<float>::infinity() : kReach;
}

}  // namespace

void Prop::update(float dt) {
    switch (kind()) {
        case PropKind::Coin: return aiProp_coins();
        case PropKind::Diamond: return aiProp_SunShine();
        case PropKind::Gatling:
        case PropKind::RocketLauncher: return aiProp_huojiantong();
        case PropKind::FallingBomb: return aiProp_bomb();
        default:
            // A SkillBomb is in neither range: the actions given to it at set-up do all its work.
            if (isBox(kind())) aiProp_dropGoods(dt);
            if (isLasting(kind())) aiProp_c4();
    }
}

void Prop::aiProp_dropGoods(float dt) {
    // A positive count is still waiting, 0 opens the box once, and -1 marks it as opened. With a
    // delay of 2, two updates count down and the third shows the box.
    if (m_nDelayCount > 0) {
        --m_nDelayCount;
        return;
    }
    if (m_nDelayCount == 0) {
        m_nDelayCount = -1;
        live::hud().showDropGoodsTishi();
        m_pAnim->setVisible(true);
        m_pAnim->runAnimation("posui", 1, true);  // "break"
    }
    if (m_eCurActionState != State::Lying) return;

    if (isHeroWithin(kBoxReach)) {
        collect();
    } else if ((m_fLifeLength -= dt) <= 0) {
        m_bRemove = true;
    }
}

void Prop::aiProp_coins() {
    if (canBeCollected() && isHeroWithin(moneyReach())) {
        flyToHero(isMagnetOn() ? kMagnetFlightSeconds : kFlightSeconds);
    }
    age(kMoneyFadeSeconds);
}

// A diamond does not fly to the hero: the HUD flies one to its counter.
void Prop::aiProp_SunShine() {
    if (canBeCollected() && isHeroWithin(moneyReach())) {
        // Leaving Lying keeps the age call below from starting a fade on a diamond that has been
        // paid.
        m_eCurActionState = State::Fading;
        collect();
        live::hud().showHasGotAZuanShi(position());
    }
    age(kMoneyFadeSeconds);
}

void Prop::aiProp_huojiantong() {
    if (canBeCollected() && isHeroWithin(kGunReach)) flyToHero(kFlightSeconds);
    age(kGunFadeSeconds);
}

void Prop::aiProp_c4() {
    if (!canBeCollected() || !isHeroWithin(kReach)) return;
    m_pCsbTimeline->playAnimation("animation1", true);
    flyToHero(kFlightSeconds);
}

void Prop::aiProp_bomb() {
    if (m_eCurActionState != State::BombFalling) return;
    // The speed grows before the move, so with an acceleration of 1 the bomb drops 1, 2, then 3
    // points, 6 after three updates. These are steps per update, not scaled by dt.
    m_nVelocity += m_nAcceleration;
    setY(y() - static_cast<float>(m_nVelocity));
    if (y() >= m_pEndPos.y) return;
    playOnce("bomb_baozha");
    m_eCurActionState = State::BombExploding;
}

bool Prop::canBeCollected() const {
    return !m_bRemove && (m_eCurActionState == State::Lying || m_eCurActionState == State::Fading);
}

bool Prop::isHeroWithin(float radius) const {
    return position().distanceTo(live::hero().position()) < radius;
}

// The flight aims at where the hero stands now. If he walks on, the pick-up still pays, as collect
// tests no distance.
void Prop::flyToHero(float seconds) {
    m_eCurActionState = State::Collected;
    runThenCallBack(eng::act::moveTo(seconds, live::hero().position()));
}

void Prop::age(float fadeSeconds) {
    // The count falls only while the pick-up lies, because the state is tested first. A life of
    // 500 starts the fade in the 500th such update.
    if (m_eCurActionState != State::Lying || --m_nLifeLength > 0) return;
    m_eCurActionState = State::Fading;
    runThenCallBack(eng::act::fadeOut(fadeSeconds));
}

// A fade and a flight can end together; only the first pays.
void Prop::collect() {
    if (std::exchange(m_bRemove, true)) return;
    live::hero().hitProps(kind(), m_nValue);
}

void Prop::runThenCallBack(eng::ActionPtr action) {
    runAction(eng::act::sequence(action, eng::act::call([this] { actionCallBack(); })));
}

void Prop::actionCallBack() {
    if (isLasting(kind())) MusicHelper::shared()->playEffect("raw/debuff_drop.mp3");
    switch (m_eCurActionState) {
        case State::Appearing:
            if (m_pCsbTimeline) m_pCsbTimeline->playAnimation("animation0", true);
            m_eCurActionState = State::Lying;
            break;
        // If an earlier fade ends during the flight, its callback also comes here and pays at
        // once; the flight's own callback then changes nothing.
        case State::Collected: collect(); break;
        case State::Fading:
        case State::BombExploding: m_bRemove = true; break;
        case State::Lying:
        case State::BombFalling: break;
    }
}

void Prop::animationDone(const QelSpriteNode*) {
    // The breaking animation has ended: the goods replace the box, and only now can the hero
    // collect them.
    if (isBox(kind())) {
        m_pSprite->setVisible(true);
        m_pAnim->setVisible(false);
        m_eCurActionState = State::Lying;
    } else if (m_eCurActionState == State::BombExploding) {
        m_bRemove = true;
    }
}

void Prop::hurtEnemyFromBombCallBack() {
    live::enemies().hurtEnemy_from_fullScreenBomb(position(), kBombRadius);
}
