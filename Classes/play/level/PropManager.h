#pragma once

#include <string>
#include <vector>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "level/PropKind.h"

class DropGood;
class Prop;

// Owns a level's pick-ups: makes them on the live stage's map, updates them and removes the finished ones.
// Only StageScene::rebirth, which nothing in the game calls, calls rebirth.
class PropManager {
public:
    using Props = std::vector<eng::RefPtr<Prop>>;

    PropManager();
    ~PropManager();

    void update(float dt);
    // Removes every pick-up.
    void rebirth();

    // Each pick-up starts at from and lands at to.
    void spawn(PropKind kind, eng::Vec2 from, eng::Vec2 to);
    void createCoins(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::Coin, from, to); }
    void createSunShine(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::Diamond, from, to); }
    void CreateC4(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::GoldCup, from, to); }
    void createGodMode(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::GodMode, from, to); }
    void createMaxSpeed(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::MaxSpeed, from, to); }
    void createDoubleAttack(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::DoubleAttack, from, to); }
    void createBleachMode(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::UnlimitedAmmo, from, to); }
    void createJiaHP(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::HealPack, from, to); }
    void createCollect(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::MissionSample, from, to); }
    void createGunDrops(PropKind trialGun, eng::Vec2 from, eng::Vec2 to) { spawn(trialGun, from, to); }
    void createHuoJianTong(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::RocketLauncher, from, to); }
    void createJiaTeLin(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::Gatling, from, to); }
    void createFullScreenBomb(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::FallingBomb, from, to); }
    void createFullScreenBomb2(eng::Vec2 from, eng::Vec2 to) { spawn(PropKind::SkillBomb, from, to); }
    // Places nothing: the bombs above bring their own explosions.
    void createFullScreenBoom(eng::Vec2, eng::Vec2) {}
    // The box stays hidden for delay updates. Without goods nothing is placed.
    void createDropPointGoods(const DropGood* goods, eng::Vec2 from, eng::Vec2 to, int delay);
    // Places the pick-up that a map object's "dropname" asks for.
    void initDropsInMap(const std::string& name, eng::Vec2 at);

    const Props& getm_pProps() const { return m_pProps; }
    void setm_pProps(Props props) { m_pProps = std::move(props); }
    const Props& getm_pDropGoods() const { return m_pDropGoods; }
    void setm_pDropGoods(Props boxes) { m_pDropGoods = std::move(boxes); }
    int getm_pDropGoodsCount() const { return m_pDropGoodsCount; }
    void setm_pDropGoodsCount(int count) { m_pDropGoodsCount = count; }

private:
    void putInPlay(const eng::RefPtr<Prop>& prop);
    void takeOutOfPlay(const eng::RefPtr<Prop>& prop);

    Props m_pProps;
    Props m_vPass;
    Props m_pDropGoods;         // every box made so far; a finished one is used again
    int m_pDropGoodsCount = 0;  // kept for callers; no rule reads it
};
