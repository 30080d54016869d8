/*
 * Checks that the menu clocks can be used on one thread while another steps them. The first test
 * ticks a bare MenuClocks from its own thread; the second launches the game and watches the wheel
 * clock move, with the tasks screen open and again after the shutdown.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "app/GameApp.h"
#include "app/ScreenCatalogue.h"
#include "app/Shortcuts.h"
#include "core/Files.h"
#include "desktop/Folders.h"
#include "scene/Director.h"
#include "state/uiTools.h"

namespace {

// Meant for the thread sanitizer, but a lost redraw or a half-stepped clock shows without it too.
TEST(MenuClocksTest, TheMenusUseTheClocksWhileAnotherThreadStepsThem) {
    MenuClocks clocks;
    std::atomic<bool> finished = false;
    std::thread timer([&] {
        for (int pass = 0; pass < 3540; ++pass) clocks.tick();
        finished = true;
    });
    int redraws = 0;
    for (bool last = false; !last;) {
        // Read before the calls below, so one whole pass still follows the last tick and a redraw
        // raised by that tick is counted.
        last = finished;
        redraws += clocks.takeWheelRedraw();
        clocks.startAwardWait();
        clocks.claimOnline(0, 10);
        clocks.resetOnlineClaims();
        EXPECT_GE(clocks.snapshot().m_awardClock.m_nSeconds, 0);
    }
    timer.join();
    EXPECT_EQ(redraws, 1);
}

// In real time: a scripted clock would hand the threads their turns and hide any race.
TEST(TimerThreadTest, RunsBesideTheTasksScreenAndPastTheShutdown) {
    const desktop::TemporaryFolder saves;
    eng::files::setWritableFolder(saves.path());
    eng::files::setResourceRoot(desktop::resourceFolder());
    eng::Director& director = eng::Director::get();
    const auto step = [&] {
        director.step();
        // Gives the timer's thread a chance to run between frames.
        std::this_thread::yield();
    };
    const auto awaitPass = [&] {
        const auto seconds = [] {
            return uiTools::getInstance()->clocks().snapshot().m_wheelClock.m_nSeconds;
        };
        // Waits for any change of the seconds, up or down, so a clock that starts over also counts
        // as moving.
        for (const int before = seconds(); seconds() == before;) step();
    };

    auto game = createApplication();
    ASSERT_TRUE(game->onLaunchFinished());
    ASSERT_TRUE(shortcuts::openScreen(*ScreenCatalogue::find("uimDayRenwuLaye"), step));
    awaitPass();
    director.shutDown();
    game.reset();
    // The application is gone by now, so this pass shows that the clock's thread does not depend
    // on it.
    awaitPass();
}

}  // namespace
