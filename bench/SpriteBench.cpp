/*
 * Measures how fast a scene with many moving sprites is updated and rendered, using an offscreen
 * surface for its renderer. The sprites are made once; each iteration then begins a frame off the
 * clock, and moves the sprites and renders the scene on it.
 */
#include <benchmark/benchmark.h>

#include <climits>

#include "core/Random.h"
#include "render/Renderer.h"
#include "render/Surface.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace {

/// A frame's CPU time before GL: 2,000 sprites of one sheet move, take a new depth, are sorted and batched.
void movingSprites(benchmark::State& state) {
    std::string error;
    const auto surface = eng::Surface::openOffscreen(eng::windowSize(), error);
    // Without a surface the benchmark ends here with the error, before anything is timed.
    if (!surface) return state.SkipWithError(error.c_str());
    eng::Renderer& renderer = surface->renderer();
    const auto frame = eng::make<eng::SpriteFrame>(eng::Texture::blank({32, 32}));
    const auto scene = eng::Scene::create();
    struct Walker {
        eng::Sprite* sprite;
        eng::Vec2 velocity;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < 2000; ++i) {
        walkers.push_back(
            {scene->add(eng::Sprite::create(frame)), eng::Vec2::fromAngle(eng::random::between(0, 7)) * 2});
        walkers.back().sprite->setPosition(eng::random::between(0, 800), eng::random::between(0, 480));
    }
    for (auto _ : state) {
        // Beginning the frame is kept out of the measured time.
        state.PauseTiming();
        renderer.beginFrame(eng::windowSize(), surface->viewport());
        state.ResumeTiming();
        for (auto& [sprite, velocity] : walkers) {
            // A sprite whose next step would leave the window turns back, so the crowd does not
            // drift out of view.
            if (!eng::Rect({}, eng::windowSize()).contains(sprite->position() + velocity))
                velocity = -velocity;
            sprite->setPosition(sprite->position() + velocity);
            // Sprites lower down get a greater depth: y = 100 gives INT_MAX - 100. The clamp to 0
            // matters, since a negative y would push the result past INT_MAX and overflow.
            sprite->setDepth(INT_MAX - static_cast<int>(std::max(0.0f, sprite->y())));
        }
        scene->render(renderer, {});
    }
    state.counters["draw_calls"] = renderer.drawCalls();
}
BENCHMARK(movingSprites)->Unit(benchmark::kMillisecond);

}  // namespace
