/*
 * Checks the hooks by which lower layers open scenes and loading screens owned by higher ones.
 * everyHook pairs each listed hook with a sample call, and the tests walk that list: calling an
 * empty hook must end the process with its name, a launch must fill them, and the reset must empty
 * them. A hook left out of the list is not tested.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Ref.h"
#include "drive/Session.h"
#include "scene/Node.h"
#include "state/SceneTable.h"
#include "tests/support/FreshGame.h"
#include "ui/common/LoadingScreens.h"

namespace {

// Each hook through which a lower layer reaches a higher one, with a call through it.
struct HookCall {
    const char* name;
    std::function<bool()> filled;
    std::function<void()> call;
};

template <class Hook, class Call>
HookCall callOf(const Hook& hook, Call call) {
    // The hook is captured by reference, so filled() tells its state when asked, not when listed.
    // The hook must therefore outlive the HookCall.
    return {hook.name(), [&hook] { return hook.filled(); }, [&hook, call] { call(hook); }};
}

std::vector<HookCall> everyHook() {
    std::vector<HookCall> hooks;
    for (const scenes::Maker* maker :
         {&scenes::loadingLevel, &scenes::loadingMenus, &scenes::level, &scenes::mainMenu,
          &scenes::chapterMenu, &scenes::store, &scenes::startLoader})
        hooks.push_back(callOf(*maker, [](auto& hook) { hook(); }));
    hooks.push_back(callOf(scenes::cutScene, [](auto& hook) { hook(1); }));
    // The node is made inside the lambda, so listing the hooks creates none.
    hooks.push_back(
        callOf(loading::open, [](auto& hook) { hook(*eng::make<eng::Node>(), LoadingType::Level); }));
    hooks.push_back(callOf(loading::openSweep, [](auto& hook) { hook(*eng::make<eng::Node>(), true); }));
    return hooks;
}

TEST(LayerHooks, AnEmptyOneStopsTheGameWithItsName) {
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the test program.
    for (const HookCall& hook : everyHook())
        EXPECT_EXIT(hook.call(), testing::ExitedWithCode(1), std::string(hook.name) + " was called before");
}

TEST(LayerHooks, AreAllFilledAtLaunchAndEmptyAgainForTheNextGame) {
    {
        const drive::Session game;
        for (const HookCall& hook : everyHook()) EXPECT_TRUE(hook.filled()) << hook.name;
    }
    resetGameForTests();
    for (const HookCall& hook : everyHook()) EXPECT_FALSE(hook.filled()) << hook.name;
}

}  // namespace
