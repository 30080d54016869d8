// Pick-ups, from the map, from loot and from drop points.
#include <functional>

#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "core/Log.h"
#include "level/Prop.h"
#include "level/PropManager.h"
#include "level/QTMXTiledMap.h"
#include "state/GameWorld.h"
#include "state/uiTools.h"
#include "tests/support/LevelTest.h"

using eng::Vec2;

namespace {

// Away from the hero's start, so nothing here is picked up before a test moves the hero.
constexpr Vec2 kSpot{600, 400};

using PickUps = LevelTest;

// Pairs the name of a drop with a check that can be repeated until its effect shows.
struct Effect {
    const char* source;
    std::function<bool()> shows;
};

int coins() {
    return GameWorld::shared()->getCoinsValue();
}
// Counts the pick-ups still on the map. A taken one has to leave this list as well as have its
// effect.
size_t lying() {
    return live::props().getm_pProps().size();
}
// The slot is captured by value, as the check is called long after this function has returned.
std::function<bool()> holdsGun(int slot) {
    return [slot] { return live::weapons().getm_nCurGun() == slot; };
}
std::function<bool()> hasBuff(PropKind kind) {
    return [kind] { return live::stage().isHasAutoSkill(kind); };
}
std::function<bool()> healthAbove(float share) {
    return [share] { return live::hero().getm_fHP() > live::hero().getm_fMaxHP() * share; };
}

TEST_F(PickUps, EveryDropOfTheMapTakesEffectWhenReached) {
    // Each entry is played in a level of its own, so no effect carries over from the drop before.
    const Effect effects[] = {
        {"godmode", [] { return live::stage().m_bGodMode; }},
        {"bleachmode", [] { return live::stage().m_bBleachMode; }},
        {"maxspeed", [] { return live::stage().m_bMaxSpeed; }},
        {"jiahp", healthAbove(0.99f)},
        {"doubleattack", [] { return live::map().find("Missile") != nullptr; }},
        {"collect", [] { return GameWorld::shared()->getDailyTaskNum(DAILYTASK::CollectItems) == 1; }},
        {"jiqiang", holdsGun(4)},
        {"sandanqiang", holdsGun(5)},
        {"juji", holdsGun(6)},
        {"jiatelin", holdsGun(7)},
        {"huojiantong", holdsGun(8)},
    };
    for (const auto& [name, shows] : effects) {
        SCOPED_TRACE(name);
        play(FixtureMap().add("drops", around(kSpot), {{"dropname", name}}));
        // At full health a healing drop would change nothing that could be seen.
        live::hero().setm_fHP(live::hero().getm_fMaxHP() / 2);
        run(1);
        // Shows that the effect isn't there already, so that it must come from reaching the drop.
        EXPECT_FALSE(shows());
        standAt(kSpot);
        EXPECT_TRUE(runUntil(shows, 1));
        // The effect may show before the drop has left the list, hence one more frame.
        step();
        EXPECT_EQ(lying(), 0u);
    }
}

TEST_F(PickUps, EveryKindOfGoodsComesOutOfTheOneReusedBox) {
    // The last entry takes the purse when the table is built, before the level starts. The guns
    // come in the order 5 and then 4, so each box has to change the weapon.
    const Effect effects[] = {
        {"add_hurt", hasBuff(PropKind::AttackBox)},
        {"add_fangyu", hasBuff(PropKind::DefenceBox)},
        {"add_movespeed", hasBuff(PropKind::SpeedBox)},
        {"add_hp", healthAbove(0.79f)},
        {"drop_huo", holdsGun(5)},
        {"drop_jl", holdsGun(4)},
        {"drop_coins", [before = coins()] { return coins() == before + 30; }},
    };
    FixtureMap file;
    // The points are added in the table's order, so that point 1 holds the first entry's goods.
    // Each value is 30, which is what the coins check expects.
    for (const Effect& effect : effects) file.add("drop_point", {kSpot, {}}, {{effect.source, 30}});
    // One more point is added without goods, which makes it number 8.
    play(file.add("drop_point", around(kSpot)));
    // From half health, an add_hp of 30 leads to 80 percent, just above the 0.79 that is asked
    // for.
    live::hero().setm_fHP(live::hero().getm_fMaxHP() / 2);
    standAt(kSpot);

    int point = 0;
    for (const auto& [goods, shows] : effects) {
        SCOPED_TRACE(goods);
        live::stage().initDropPoint(++point, 60);
        run(1.5f);
        EXPECT_FALSE(shows()) << "it waits for its delay and then breaks open";
        EXPECT_TRUE(runUntil(shows, 1));
    }
    // Seven boxes have broken open by now, yet a single one was ever made.
    EXPECT_EQ(live::props().getm_pDropGoods().size(), 1u);

    // 0 is below the first number, 8 has no goods and 9 is past the last. None of them may put
    // anything down.
    for (const int withoutGoods : {0, 8, 9}) live::stage().initDropPoint(withoutGoods, 0);
    EXPECT_EQ(lying(), 0u);
}

TEST_F(PickUps, TheMagnetBringsMoneyFromAnywhere) {
    play(FixtureMap());
    const int coinsBefore = coins(), diamondsBefore = GameWorld::shared()->getZuanValue();
    // The hero stays at the start, so the money has to come across the map by itself. Three coins
    // are worth 5 each, and the sunshine is one diamond.
    for (int i = 0; i < 3; ++i) live::props().createCoins({1500, 900}, {1520, 880});
    live::props().createSunShine({1500, 900}, {1520, 880});
    run(1);
    EXPECT_EQ(coins(), coinsBefore + 15);
    EXPECT_EQ(GameWorld::shared()->getZuanValue(), diamondsBefore + 1);
    EXPECT_EQ(lying(), 0u);
}

TEST_F(PickUps, AFadingCoinPaysOnceOrNotAtAll) {
    play(FixtureMap());
    // With the magnet on, the coin would fly off by itself and never lie long enough to fade.
    uiTools::getInstance()->m_bCoinMagnet = false;
    // The fade lasts 600 frames and the flight 6, so one of these ends both in the same frame.
    for (const int faded : {592, 593, 594, 595, 610}) {
        SCOPED_TRACE(faded);
        const int before = coins();
        // The hero starts away from the coin each time, or it would be taken before it begins to
        // fade.
        standAt(FixtureMap::kHeroStart);
        live::props().createCoins(kSpot, kSpot);
        const auto coin = live::props().getm_pProps().front();
        ASSERT_TRUE(runUntil([&] { return coin->getm_eCurActionState() == ActionState_Prop::Fading; }, 10));
        step(faded);
        standAt(kSpot);
        run(0.5f);
        // A pick-up at 592 to 595 frames still pays 5, and only once. At 610 the coin is gone and
        // pays nothing.
        EXPECT_EQ(coins() - before, faded < 600 ? 5 : 0);
        EXPECT_EQ(lying(), 0u);
    }
}

TEST_F(PickUps, AGoldCupIsFoundOnceAndOnlyInAStoryLevel) {
    const auto file = FixtureMap().add("drops", around(kSpot), {{"dropname", "c4"}});
    play(file);
    GameWorld& world = *GameWorld::shared();
    // A small level of 0 stands for a level outside the story, where a cup may not be put down.
    // The old value is kept and restored, because the rest of the test needs the story level.
    const int storyLevel = std::exchange(world.m_nCurSmallLevel, 0);
    live::props().initDropsInMap("c4", kSpot);
    world.m_nCurSmallLevel = storyLevel;
    // This one is the cup of the map itself: the call above added none.
    ASSERT_EQ(lying(), 1u);

    standAt(kSpot);
    run(1);
    EXPECT_TRUE(world.m_bJinBeiGot[0]);
    // The same map again, but with the cup already marked as found.
    play(file);
    EXPECT_EQ(lying(), 0u);
}

TEST_F(PickUps, BombsAndExplosionsLeaveNothingBehind) {
    play(FixtureMap());
    const size_t children = live::map().children().size();
    // Taken before the effects start, because the check is that they add no missing picture, not
    // that there were none.
    const int missing = eng::missingCount();
    live::props().createFullScreenBomb2(kSpot + Vec2(0, 300), kSpot);
    live::props().createFullScreenBomb(kSpot + Vec2(0, 300), kSpot);
    live::props().createJiaTeLin(FixtureMap::kHeroStart, FixtureMap::kHeroStart);
    live::map().do_heroSkillAnimation({600, -50});
    // Long enough for all the effects to end, after which the map must have as many children as
    // before.
    run(3);
    EXPECT_EQ(live::map().children().size(), children);
    EXPECT_EQ(eng::missingCount(), missing);
}

}  // namespace
