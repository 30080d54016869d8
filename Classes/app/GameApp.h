#pragma once

#include <memory>
#include <string>

#include "core/Host.h"

// The game as its host sees it: start-up, the background and foreground, and shutdown, which saves.
class GameApp : public eng::Application {
public:
    ~GameApp() override;

    eng::SurfaceAttributes surfaceAttributes() const override;
    bool onLaunchFinished() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

private:
    // The timer thread: steps the menus' clocks once a second until the process ends.
    [[noreturn]] static void myThread();

    bool m_bLaunched = false;
};

// The start hook.
std::unique_ptr<eng::Application> createApplication();

// Why the last save, such as the one at shutdown, did not reach the disk, with the file; empty when it did.
const std::string& unsavedProgress();
// Whether that save is listed as due, so that the next start that can write the folder puts it in place.
bool unsavedProgressIsDue();
// Why the launch was refused, for the player: a save file that the system could not read. Empty otherwise.
const std::string& launchRefusal();
