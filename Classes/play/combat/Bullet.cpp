// Setting a bullet up for its kind.
#include "combat/Bullet.h"

#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "extension/utils/GunType.h"

using namespace eng::act;

namespace {

// The gun in the hero's hand picks the picture, even of a boss's machine-gun bullet.
const char* pictureOf(BulletType kind, GunType gun) {
    // The gun matters for sniper, rocket and machine-gun bullets; the other kinds look the same
    // with any gun.
    switch (kind) {
        case BulletType::Pistol: return "shouqiangzidan.png";
        case BulletType::Sniper: return gun == GunType::Sniper2 ? "bulletleishe.png" : "jujizidan.png";
        case BulletType::Pellet: return "sandanzidan-.png";
        case BulletType::Rocket:
            return gun == GunType::RocketLauncher2 ? "bulletliudan.png" : "rpgzidan01.png";
        case BulletType::MachineGun:
        case BulletType::BossMachineGun:
            if (gun == GunType::MachineGun1) return "bulletmp5.png";
            return gun == GunType::MachineGun2 ? "bulletak.png" : "jiqiangzidan.png";
        case BulletType::TurretShot: return "guaizidan.png";
        case BulletType::BossRocket: return "rpgzidan01.png";
        case BulletType::BossGrenade: return "bossshoulei.png";
        default: return "zidan11.png";
    }
}

}  // namespace

// Must come before the full init on a reused bullet, since it zeroes the sine, cosine and sleep
// frames that init sets. It drops the sprite pointers without removing the sprites; destroy does
// that.
void Bullet::initData() {
    m_pBulletSprite = m_pStreakSprite = nullptr;
    m_eCurActionState = State::Flying;
    m_bRemove = false;
    m_nSleeptime = m_nLifeLength = 0;
    m_fHasMoveLengthToUseStreak = m_fRadiansSin = m_fRadiansCos = 0;
    // A leftover entry could match an enemy of the next flight and wrongly count it as hurt
    // already.
    m_pJuJiHasHurtEnemy.clear();
    // Some effects flip or turn the bullet node itself, and that would carry over into the next
    // flight.
    setScale(1);
    setRotation(0);
    setVisible(true);
}

bool Bullet::init(BulletType kind, eng::Vec2 start, float radians, int sleepFrames, float speed,
                  float hurtToHero) {
    // The kind has to be stored first, because addBulletSprite picks the picture through type().
    setm_nClass_Id(toInt(kind));
    m_pInitPos = start;
    m_fRotate = radians;
    m_fRadiansSin = std::sin(radians);
    m_fRadiansCos = std::cos(radians);
    m_nSleeptime = sleepFrames;
    m_fSpeed = speed;
    m_fHurtToHero = hurtToHero;

    switch (kind) {
        case BulletType::Pistol: initBullet_normal(); break;
        case BulletType::Cannon: initBullet_huopao(); break;
        case BulletType::Sniper: initBullet_Juji(); break;
        case BulletType::Pellet: initBullet_sandan(); break;
        case BulletType::Rocket:
        case BulletType::BossRocket: initBullet_huojiantong(); break;
        case BulletType::MachineGun:
        case BulletType::BossMachineGun: initBullet_jiQiang(); break;
        case BulletType::TurretShot: initBullet_paota(); break;
        case BulletType::BossGrenade: initBullet_bossshoulei(); break;
        // A skill bullet gets neither a picture nor a place here.
        case BulletType::Skill: break;
    }
    return true;
}

void Bullet::placeAlongFlight() {
    setPosition(m_pInitPos);
    // An angle of pi/2 becomes -90 degrees, which points straight up.
    setRotation(battle::toRotation(m_fRotate));
}

void Bullet::initBullet_normal() {
    addBulletSprite();
    placeAlongFlight();
}

// There is no sprite here, so m_pBulletSprite stays null and later code has to test for it.
void Bullet::initBullet_huopao() {
    placeAlongFlight();
}

void Bullet::initBullet_Juji() {
    initBullet_normal();
    addStreakSprite();
}

// A pellet's picture is gone within a fifth of a second; its trail flies on.
void Bullet::initBullet_sandan() {
    addStreakSprite();
    initBullet_normal();
    // The draw of 0 to 98 gives 0.032 to about 0.095 s, spent once on the delay and again on the
    // fade. The call-back at the end does nothing while the pellet is still flying.
    const float seconds = (static_cast<float>(eng::random::below(99)) * 0.001F + 0.05F) * 0.64F;
    m_pBulletSprite->runAction(
        sequence(delay(seconds), fadeOut(seconds), call([this] { actionDoneCallBack(); })));
}

void Bullet::initBullet_huojiantong() {
    initBullet_normal();
    eng::Node* exhaust = battle::addParticles(*this, "particle/huojiantong.plist", {-15, 0}, 1);
    // No member points to the exhaust; the tag is the way to reach it among the children.
    exhaust->setTag(kTagExhaust);
    exhaust->setScaleX(-1);
    findEnemy();
}

void Bullet::initBullet_jiQiang() {
    initBullet_normal();
    // The test looks at the hero's gun, so a boss's machine-gun bullets also get a trail while the
    // hero holds a Gatling.
    if (live::weapons().getCurGunType() == GunType::Gatling) addStreakSprite();
}

void Bullet::initBullet_paota() {
    initBullet_normal();
    // The sprite spins once a second; the bullet node keeps its flight angle.
    m_pBulletSprite->runAction(forever(rotateBy(0.1F, 36)));
}

void Bullet::initBullet_bossshoulei() {
    constexpr float kFlightSeconds = 1;
    constexpr eng::Vec2 kArc{0, 300};
    addBulletSprite();
    m_pBulletSprite->runAction(forever(rotateBy(0.2F, 90)));
    setPosition(m_pInitPos);
    // The target is fixed at the throw, so the hero can walk out of the blast. From (100, 50) to a
    // hero at (300, 50), the upper control point is (200, 350). The launch angle plays no part in
    // this flight.
    const eng::Vec2 landing = live::hero().position();
    runAction(sequence(bezierTo(kFlightSeconds, m_pInitPos, (m_pInitPos + landing) / 2 + kArc, landing),
                       call([this] { bulletBossshouleiCallBack(); })));
}

void Bullet::addBulletSprite() {
    m_pBulletSprite = add(eng::Sprite::create(pictureOf(type(), live::weapons().getCurGunType())));
}

void Bullet::addStreakSprite() {
    m_pStreakSprite = add(eng::Sprite::create("tuowei.png"));
    // With the anchor at its right end, the trail stretches backwards from the bullet; it starts
    // with no length.
    m_pStreakSprite->setAnchor({1, 0.5F});
    m_pStreakSprite->setScaleX(0);
}

void Bullet::destroy() {
    removeParts();
    // Ends the grenade's arc and any pending blast, whose call-backs would otherwise strike a
    // bullet already back in use.
    stopAllActions();
}

void Bullet::removeParts() {
    // The pointers are cleared along with the children, so hidePicture can't reach a removed
    // sprite.
    m_pBulletSprite = m_pStreakSprite = nullptr;
    removeAllChildren();
}
