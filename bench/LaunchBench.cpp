// From the start of a process to the title's first drawn frame, with a fresh save.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string_view>

namespace {

void LaunchToTitle(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for ([[maybe_unused]] auto launch : state) {
        const auto start = Clock::now();
        // The driver answers once it has drawn a frame; shutting down is not timed.
        std::FILE* answers = popen("echo state | '" DRIVE_PROGRAM "' --render", "r");
        char line[256] = "";
        const bool answered = answers && std::fgets(line, sizeof line, answers);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (answers) pclose(answers);
        if (!answered || std::string_view(line).find("uiMain") == std::string_view::npos) {
            state.SkipWithError("the title did not show");
            break;
        }
    }
}

BENCHMARK(LaunchToTitle)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
