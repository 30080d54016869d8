// A frame's logic in the thick of a fight: thirty enemies on the hero and the gatling firing into them.
#include <benchmark/benchmark.h>

#include "combat/EndlessEnemyCreater.h"
#include "combat/EnemyManager.h"
#include "combat/Hero.h"
#include "combat/WeaponManager.h"
#include "core/Log.h"
#include "drive/Session.h"
#include "level/LiveLevel.h"
#include "stage/HudLayer.h"

namespace {

constexpr size_t kCrowd = 30;
constexpr int kFrames = 6000;
constexpr int kWarmUpFrames = 300;

// Kinds that stay alive beside the hero, with more HP than the run can take off them.
void gatherCrowd() {
    constexpr EnemyType kKinds[] = {EnemyType::Normal, EnemyType::DogZombie, EnemyType::BulletZombie,
                                    EnemyType::HighSpeed, EnemyType::Shield};
    for (size_t i = 0; i < kCrowd; ++i) {
        const eng::Vec2 place = live::hero().position() + eng::Vec2::fromAngle(static_cast<float>(i)) * 150;
        const char* name = EndlessEnemyCreater::getNameByIndex(kKinds[i % std::size(kKinds)]);
        live::enemies().createAEnemy(0, name, 0, place, 0, 100'000);
    }
}

void ThirtyEnemiesAndTheGatling(benchmark::State& state) {
    drive::Session game;
    ENG_REQUIRE(game.enterLevel(shortcuts::Mode::Endless), "the endless level did not load");
    live::hero().addHpMax(1e6F);
    live::hud().changeGun(GunSlot::kTrialGatling);
    live::stage().m_bBleachMode = true;
    gatherCrowd();
    game.down(0, HudLayer::kFireStickCentre);
    game.step(kWarmUpFrames);

    game.takeStats();
    for ([[maybe_unused]] auto frame : state) game.step();
    const drive::Stats stats = game.takeStats();

    if (live::enemies().getm_pEnemys().size() != kCrowd) state.SkipWithError("the crowd changed");
    state.counters["logic_ms_mean"] = stats.logicMsMean;
    state.counters["logic_ms_p99"] = stats.logicMsP99;
    state.counters["shots"] = live::weapons().getm_nCurHasShootNum();
}

// A fixed count, so that the game is launched once.
BENCHMARK(ThirtyEnemiesAndTheGatling)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
