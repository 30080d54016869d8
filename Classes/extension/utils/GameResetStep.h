#pragma once

#include <functional>
#include <tuple>
#include <type_traits>

/// The game runs once in a process and never puts back the singletons and statics that it keeps for the whole
/// process. Tests run one game after another in a process, so each such static registers, beside it, how to
/// put it back as a new process finds it:
///     const GameResetStep forget([] { Cache::purge(); });
///     const GameResetStep restart = GameResetStep::restoring(s_count, s_shown);
/// Tests run the steps after the engine's own; the game never does.
class GameResetStep {
public:
    explicit GameResetStep(std::function<void()> step);
    GameResetStep(const GameResetStep&) = delete;
    GameResetStep& operator=(const GameResetStep&) = delete;

    /// Puts the values back to what they hold as the library loads, which is what their constant
    /// initialisers gave them.
    template <class... Value>
    static GameResetStep restoring(Value&... values) {
        static_assert((std::is_trivially_copyable_v<Value> && ...), "a value that a plain copy puts back");
        return GameResetStep([&values..., start = std::tuple(values...)] { std::tie(values...) = start; });
    }

    /// Runs every step, the last registered first: the statics of the upper layers, whose objects come later
    /// in the library, go before those of the layers that they use.
    static void runAll();
};
