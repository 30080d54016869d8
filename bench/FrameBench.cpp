// Whole drawn frames, as a player meets them: the home map, then the bot through a level of each chapter.
// Nothing is warmed up, so every kind's first appearance counts.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "combat/Hero.h"
#include "core/Log.h"
#include "drive/Session.h"
#include "drive/bot/Bot.h"
#include "level/LiveLevel.h"

namespace {

constexpr int kHomeFrames = 1200;
constexpr int kLevelFrames = 7200;

drive::Session* session = nullptr;

void report(benchmark::State& state) {
    const drive::Stats stats = session->takeStats();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["frames"] = stats.frames;
    state.counters["logic_ms_mean"] = stats.logicMsMean;
    state.counters["frame_ms_p99"] = stats.frameMsP99;
    state.counters["draw_calls_max"] = stats.drawCallsMax;
    state.counters["peak_mib"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void HomeMap(benchmark::State& state) {
    ENG_REQUIRE(session->open("uiHome"), "the home map did not open");
    session->takeStats();
    for ([[maybe_unused]] auto run : state) session->step(kHomeFrames);
    report(state);
}

void StoryLevel(benchmark::State& state) {
    ENG_REQUIRE(session->enterLevel(shortcuts::Mode::Story, static_cast<int>(state.range(0))),
                "the level did not load");
    // The first gun would not last in the later chapters.
    live::hero().addHpMax(1e6F);
    session->takeStats();
    for ([[maybe_unused]] auto run : state) drive::Bot(*session).play(kLevelFrames);
    report(state);
}

BENCHMARK(HomeMap)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StoryLevel)->Arg(5)->Arg(9)->Arg(17)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    drive::Options options;
    options.render = true;
    drive::Session game(options);
    session = &game;
    benchmark::RunSpecifiedBenchmarks();
}
