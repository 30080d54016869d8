/*
 * Builds the picture and the first motion of each kind of pick-up. init stores the position, end
 * point and state through place, then hands over to the set-up of the kind. Loot, trial guns and
 * the rising kinds begin as Appearing and become Lying when their motion ends in actionCallBack.
 * The bombs switch to BombFalling at once, and boxes stay hidden until update has counted down
 * their delay. rebirth repeats only what a used box needs.
 */
#include <array>

#include "actions/Actions.h"
#include "core/Log.h"
#include "extension/animation/QelAnimation.h"
#include "extension/utils/Tools.h"
#include "level/Prop.h"
#include "level/SceneEffect.h"
#include "scene/Particles.h"
#include "scene/Sprite.h"
#include "state/GameTypes.h"

namespace act = eng::act;

namespace {

// A box's life is in seconds and shrinks by dt, while loot's is in updates: 500 of them last about
// 8.3 seconds at 60 a second.
constexpr float kBoxLifeSeconds = 600;
constexpr int kLootLifeUpdates = 500;
constexpr float kArcSeconds = 0.4f;
constexpr float kGunArcSeconds = 0.35f;
// Added to the end point, so a coin sent to (300, 100) comes to rest at (300, 90).
constexpr eng::Vec2 kArcUndershoot{0, -10};
constexpr float kRiseSeconds = 0.2f;
constexpr eng::Vec2 kRise{0, 20};
constexpr float kBombFlightSeconds = 0.3f;
constexpr float kBoxSecondsPerUnit = 0.15f;
constexpr int kPictureDepth = 3;
constexpr int kTagGoods = 100;

// By the kind of box.
constexpr std::array kGoodsPictures{"jiagongji.png", "jiafangyu.png", "jiasudu.png", "jiaxue.png",
                                    "jiarpg.png",    "jiajtl.png",    "jiajbi.png"};

// By kind, from the machine gun's trial on.
constexpr std::array kTrialGunScenes{"animation/akq.csb", "animation/sdq.csb", "animation/juq.csb",
                                     "animation/jel.csb", "animation/hjtq.csb"};

// The frames "<stem>01.png", "<stem>02.png", ... shown in turn.
struct FlipBook {
    const char* stem;
    int frames;
    float secondsEach;
    float scale;

    // Pads the number to two digits: stem "fz" and number 3 give "fz03.png".
    std::string frameName(int number) const { return eng::format("%s%02d.png", stem, number); }

    eng::RefPtr<eng::Sprite> sprite() const {
        auto sprite = eng::Sprite::create(frameName(1));
        sprite->setScale(scale);
        return sprite;
    }

    // One pass lasts frames times secondsEach, which is 12 * 0.1 = 1.2 seconds for the bomb's
    // blast. The frames count from 1, as the picture names do.
    eng::ActionPtr once() const {
        std::vector<eng::RefPtr<eng::SpriteFrame>> pictures;
        for (int number = 1; number <= frames; ++number)
            pictures.push_back(eng::frames::picture(frameName(number)));
        return act::animate(std::move(pictures), secondsEach);
    }

    eng::RefPtr<eng::Sprite> looping() const {
        auto looped = sprite();
        looped->runAction(act::forever(once()));
        return looped;
    }
};

constexpr FlipBook kCoinSpin{"add_jinbi", 4, 0.15f, 0.6f};
constexpr FlipBook kDiamondSpin{"zuanshi", 4, 0.15f, 0.6f};
constexpr FlipBook kGoodsGlow{"fz", 8, 0.1f, 1};
constexpr FlipBook kBombFall{"xl", 3, 0.1f, 0.7f};
constexpr FlipBook kBombBlast{"hb", 12, 0.1f, 0.7f};

// The picture is drawn large, for the older store's cards.
eng::RefPtr<eng::Sprite> droppedGun(const char* picture) {
    auto sprite = eng::Sprite::create(picture);
    sprite->stretchTo({64, 45});
    return sprite;
}

}  // namespace

bool Prop::init(PropKind kind, eng::Vec2 position, eng::Vec2 endPosition, int delay) {
    // Has to come first: the set-ups read the position and the end point, and the bombs replace
    // the Appearing state that it sets.
    place(kind, position, endPosition, delay);
    switch (kind) {
        case PropKind::Coin: initProp_coins(); break;
        case PropKind::Diamond: initProp_SunShine(); break;
        case PropKind::Gatling: initProp_jiatelin(); break;
        case PropKind::RocketLauncher: initProp_huojiantong(); break;
        case PropKind::FallingBomb: initProp_bomb(); break;
        case PropKind::SkillBomb: initProp_bomb2(); break;
        case PropKind::GoldCup: initProp_c4(); break;
        case PropKind::GodMode: initProp_godmode(); break;
        case PropKind::MaxSpeed: initProp_maxspeed(); break;
        case PropKind::DoubleAttack: initProp_doubleattack(); break;
        case PropKind::UnlimitedAmmo: initProp_bleachmode(); break;
        case PropKind::HealPack: initProp_jiaHP(); break;
        case PropKind::MissionSample: initProp_collect(); break;
        default:
            if (isBox(kind)) initProp_DropPointGoods();
            if (isTrialGun(kind)) initProp_guns(kind);
    }
    return true;
}

// For boxes only: it reuses the player that initProp_DropPointGoods loaded. place must run before
// the goods are built, because their picture is chosen by the class id.
void Prop::rebirth(PropKind kind, eng::Vec2 position, eng::Vec2 endPosition, int delay) {
    place(kind, position, endPosition, delay);
    // The box may have been taken away while it was breaking open.
    playForever("posui");
    addParticleSystem_DropGoods();
}

// Sets what a new and a reused pick-up have in common. Clearing m_bRemove matters for a reused
// box, which would otherwise be taken away again in its first update. m_nLifeLength is left to
// initLoot, as boxes do not use it.
void Prop::place(PropKind kind, eng::Vec2 position, eng::Vec2 endPosition, int delay) {
    setm_nClass_Id(static_cast<int>(kind));
    setPosition(position);
    m_pEndPos = endPosition;
    m_nDelayCount = delay;
    m_fLifeLength = kBoxLifeSeconds;
    m_eCurActionState = ActionState_Prop::Appearing;
    m_bRemove = false;
}

void Prop::setm_pSprite(const eng::RefPtr<eng::Node>& picture) {
    if (picture.get() == m_pSprite) return;
    // The old picture leaves the tree first, so a reused box does not show two sets of goods. A
    // null picture just leaves the pick-up without one.
    if (m_pSprite) m_pSprite->removeFromParent();
    m_pSprite = picture ? add(picture, kPictureDepth) : nullptr;
}

void Prop::initProp_DropPointGoods() {
    loadAnimations("box.dat", "posui", kBoxSecondsPerUnit);
    addParticleSystem_DropGoods();
}

// The goods bob above a glowing ring. Box and goods both stay hidden until their turn.
void Prop::addParticleSystem_DropGoods() {
    m_pAnim->setVisible(false);
    setm_pSprite(eng::Node::create());
    m_pSprite->setVisible(false);

    // The class id of a box, 0 to 6, is the index: HealBox, 3, gets "jiaxue.png".
    const auto goods = eng::Sprite::create(kGoodsPictures[getm_nClass_Id()]);
    goods->setPosition(0, 10);
    // The targets are fixed heights, not steps. The goods climb from 10 to 40 and 65 once, then
    // swing between 40 and 65.
    goods->runAction(act::forever(act::sequence(act::moveTo(1, {0, 40}), act::moveTo(1, {0, 65}))));
    m_pSprite->addChild(goods, 1, kTagGoods);
    m_pSprite->addChild(kGoodsGlow.looping(), 0);
    m_pSprite->add(eng::Particles::create("particle/drop_goods.plist"), 3)->setRemovedWhenDone(true);
}

void Prop::initProp_coins() {
    initLoot(kCoinSpin.looping(), kArcSeconds, m_pEndPos + kArcUndershoot);
}

void Prop::initProp_SunShine() {
    initLoot(kDiamondSpin.looping(), kArcSeconds, m_pEndPos + kArcUndershoot);
}

void Prop::initProp_jiatelin() {
    initLoot(droppedGun("jiatl.png"), kGunArcSeconds, m_pEndPos);
}

void Prop::initProp_huojiantong() {
    initLoot(droppedGun("rpg.png"), kGunArcSeconds, m_pEndPos);
}

void Prop::initLoot(eng::RefPtr<eng::Node> picture, float arcSeconds, eng::Vec2 landing) {
    m_nLifeLength = kLootLifeUpdates;
    setm_pSprite(picture);
    // age fades the pick-up itself, and the picture is its child; without the cascade it would not
    // fade along.
    setCascadeOpacity(true);
    dropAlongArc(arcSeconds, landing);
}

void Prop::dropAlongArc(float seconds, eng::Vec2 landing) {
    eng::Vec2 control1;
    eng::Vec2 control2;
    // The control points are worked out for m_pEndPos, while the curve ends at landing, which can
    // lie a little lower.
    Tools::createTwoBezierPoint_dropGoods(position(), m_pEndPos, control1, control2);
    runThenCallBack(act::bezierTo(seconds, control1, control2, landing));
}

void Prop::initProp_c4() {
    initRising("animation/jinbei.csb");
}

void Prop::initProp_godmode() {
    initRising("animation/tianshi.csb");
}

void Prop::initProp_maxspeed() {
    initRising("animation/jiasu.csb");
}

void Prop::initProp_doubleattack() {
    initRising("animation/jiagong.csb");
}

void Prop::initProp_bleachmode() {
    initRising("animation/sishen.csb");
}

void Prop::initProp_jiaHP() {
    initRising("animation/jiaxue.csb");
}

void Prop::initProp_collect() {
    initRising("animation/yangben.csb");
}

void Prop::initProp_guns(PropKind trialGun) {
    // Counts from the first trial gun: SniperTrial is 70 - 68 = 2, hence "animation/juq.csb".
    showScene(kTrialGunScenes[toInt(trialGun) - toInt(PropKind::MachineGunTrial)]);
    // Trial guns fly in like coins but get no life count, since they lie until collected.
    dropAlongArc(kArcSeconds, m_pEndPos + kArcUndershoot);
}

// Rises 20 points from where it was placed; the end point plays no part.
void Prop::initRising(const char* sceneFile) {
    showScene(sceneFile);
    runThenCallBack(act::moveBy(kRiseSeconds, kRise));
}

// "animation1" shows it on the move, "animation0" lying.
void Prop::showScene(const char* sceneFile) {
    const SceneEffect picture(sceneFile);
    m_pCsbNode = add(picture.node);
    // picture is a local, so the timeline is kept in a member: actionCallBack and aiProp_c4 switch
    // its animation later.
    m_pCsbTimeline = picture.timeline;
    m_pCsbTimeline->playAnimation("animation1", true);
}

void Prop::initProp_bomb() {
    // aiProp_bomb moves the bomb only in this state, adding the acceleration to a speed that
    // starts at 0.
    m_eCurActionState = ActionState_Prop::BombFalling;
    m_nAcceleration = 1;
    loadAnimations("prop.xml", "bomb_move");
}

void Prop::initProp_bomb2() {
    m_eCurActionState = ActionState_Prop::BombFalling;
    addChild(kBombFall.looping());
    // Does not use runThenCallBack, because actionCallBack does nothing in the BombFalling state;
    // the end of this flight has to start the blast.
    runAction(act::sequence(act::moveTo(kBombFlightSeconds, m_pEndPos),
                            act::call([this] { moveOverToBombCallBack(); })));
}

void Prop::moveOverToBombCallBack() {
    removeAllChildren();
    // Set before the blast runs, so that actionCallBack at its end marks the bomb as finished. The
    // falling picture is already gone, and the blast plays on a sprite of its own.
    m_eCurActionState = ActionState_Prop::BombExploding;
    add(kBombBlast.sprite())->runAction(act::sequence(kBombBlast.once(), act::call([this] {
                                                          actionCallBack();
                                                      })));
}
