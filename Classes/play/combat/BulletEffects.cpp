// How a bullet ends: sparks, fizzles and blasts. It leaves play when its effect has played.
#include "actions/Actions.h"
#include "combat/Battle.h"
#include "combat/Bullet.h"
#include "combat/EnemyManager.h"

using namespace eng::act;

namespace {

constexpr float kFrameSeconds = 0.1F;
constexpr float kBloodFrameSeconds = 0.15F;
// The damage falls this long after the blast appears, well before the fireball's 0.5 s are over
// and the bullet is marked for removal.
constexpr float kBlastDelay = 0.1F;
constexpr int kBlastRadius = 150;
constexpr int kBossBlastRadius = 100;

}  // namespace

void Bullet::changeState(State state) {
    // The state is stored before any effect starts, because actionDoneCallBack reads it to tell a
    // finished effect from a flight.
    m_eCurActionState = state;
    if (state == State::Flying) return;
    hidePicture();

    switch (state) {
        // A hit is a stop with a sound: both show the same sparks.
        case State::Hit: battle::playSound("zombie_hit"); [[fallthrough]];
        case State::Stopped: runBulletAction_HitWallNormal(); break;
        case State::OutOfRange: runBulletAction_outNormal(); break;
        case State::Exploding: runBulletAction_baozha(); break;
        case State::BossExploding: runBulletAction_Bosshuojian(); break;
        case State::Flying: break;
    }
}

void Bullet::hidePicture() {
    // A cannon shot has no picture and many kinds have no trail, hence the tests.
    if (m_pBulletSprite) m_pBulletSprite->setVisible(false);
    if (m_pStreakSprite) m_pStreakSprite->setVisible(false);
}

// Shows "<framePrefix>1.png" and those after it once.
eng::Sprite* Bullet::playEffect(const char* framePrefix, int frames, float secondsPerFrame) {
    // At least one frame is needed, as the first picture also creates the sprite. The prefix
    // "fire_0" with 4 frames gives "fire_01.png" to "fire_04.png"; at 0.1 s each, the bullet is
    // marked for removal after 0.4 s.
    std::vector<eng::RefPtr<eng::SpriteFrame>> pictures;
    pictures.reserve(frames);
    for (int i = 1; i <= frames; ++i)
        pictures.push_back(eng::frames::picture(framePrefix + std::to_string(i) + ".png"));
    // This has to happen before the list is moved into the action below.
    eng::Sprite* effect = add(eng::Sprite::create(pictures.front()));
    effect->runAction(
        sequence(animate(std::move(pictures), secondsPerFrame), call([this] { actionDoneCallBack(); })));
    return effect;
}

void Bullet::runBulletAction_HitWallNormal() {
    playEffect("fire_0", 4, kFrameSeconds)->setScaleX(-1);
}

void Bullet::runBulletAction_outNormal() {
    eng::Sprite* fizzle = playEffect("fireout_0", 5, kFrameSeconds);
    fizzle->setAnchor({1, 0.5F});
    fizzle->setScaleX(-1);
    // Flips the whole bullet node, not just the fizzle; initData sets the scale back before the
    // next flight.
    setScaleY(-1);
}

void Bullet::runBulletAction_bood1() {
    playEffect("jinbi_zdz0", 4, kBloodFrameSeconds);
}

void Bullet::runBulletAction_bood2() {
    playEffect("blood2_0", 4, kBloodFrameSeconds)->setAnchor({0.2F, 0.5F});
}

void Bullet::showBlast() {
    // The blast's sprites are children of the bullet, so they would lean with its flight angle if
    // it kept it.
    setRotation(0);
    eng::Sprite* fireball = playEffect("RPGBAO0", 5, kFrameSeconds);
    fireball->setScale(1.4F);
    fireball->setPosition(0, 20);
    // The ring lies behind the fireball and is gone after 0.3 s, sooner than the fireball that
    // ends the bullet.
    add(eng::Sprite::create("HUAN.png"), -1)
        ->runAction(sequence(scaleTo(0.2F, 2), spawn(scaleTo(0.1F, 1.95F), fadeOut(0.1F))));
}

void Bullet::runBulletAction_baozha() {
    // The old parts, a rocket's exhaust among them, go before the blast is added; the other way
    // round, this would remove the blast too.
    removeParts();
    showBlast();
    runAction(after(kBlastDelay, [this] { huojiantongHurtCallBack(); }));
    battle::playSound("boom");
    live::stage().doZhengPingLittle();
}

void Bullet::runBulletAction_Bosshuojian() {
    showBlast();
    runAction(after(kBlastDelay, [this] { bossHuoJianBaoZhaCallBack(); }));
}

void Bullet::huojiantongHurtCallBack() {
    // The bullet no longer moves once it has left the flying state, so this is still the spot
    // where it blew up.
    live::enemies().hurtEnemy_from_rpg(position(), kBlastRadius);
}

void Bullet::bossHuoJianBaoZhaCallBack() {
    EnemyManager::hurtHero_from_rpg(position(), kBossBlastRadius);
}

void Bullet::actionDoneCallBack() {
    // A finished effect marks the bullet for removal, a rocket still in flight explodes instead,
    // and any other flying bullet carries on.
    if (m_eCurActionState != State::Flying) {
        do_Die();
    } else if (type() == BulletType::Rocket) {
        changeState(State::Exploding);
    }
}

// For a bullet that is drawn by a frame animation.
void Bullet::animationDone(const QelSpriteNode*) {
    // Each kind lists the states in which the end of its animation finishes it. A cannon shot ends
    // even in flight, when its animation runs out. The mark is only ever added here, so one set
    // earlier stays.
    const State state = m_eCurActionState;
    switch (type()) {
        case BulletType::Pistol:
        case BulletType::Sniper:
        case BulletType::Pellet:
        case BulletType::MachineGun: m_bRemove |= state == State::Stopped || state == State::Hit; break;
        case BulletType::Cannon: m_bRemove |= state == State::Flying || state == State::Hit; break;
        case BulletType::Rocket: m_bRemove |= state == State::Exploding; break;
        default: break;
    }
}
