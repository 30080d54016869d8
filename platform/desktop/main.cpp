#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/GameApp.h"
#include "app/ScreenCatalogue.h"
#include "app/Shortcuts.h"
#include "audio/Audio.h"
#include "core/Files.h"
#include "core/Log.h"
#include "desktop/CommandLine.h"
#include "desktop/Folders.h"
#include "desktop/MessageText.h"
#include "desktop/MessageWindow.h"
#include "desktop/MissingResources.h"
#include "desktop/Window.h"
#include "render/Surface.h"
#include "scene/Director.h"

namespace {

constexpr const char* kTitle = "Quorvatide";
/// The window's own picture; the menus of the desktop take theirs from the installed icons.
constexpr const char* kIcon = "desktop/icon_64.png";

std::string screenList() {
    std::string names;
    for (const ScreenEntry& screen : ScreenCatalogue::all())
        names += std::string(names.empty() ? "" : " ") + screen.name;
    return "Screens:\n  " + desktop::wrapped(names, 78, 2) + '\n';
}

/// The game's window while it is open, which gives way to a message window of the game's own.
std::unique_ptr<eng::Surface>* g_gameSurface = nullptr;
/// The save folder's lock while the game holds it.
desktop::SaveFolderLock* g_saveFolder = nullptr;

/// The process that forks, as the child cannot ask it after it has gone.
pid_t g_forking = 0;

/// A child of the game ends with it: the desktop's box, which the toolkit shows from a child of its own,
/// would otherwise stay on the screen after the game was ended.
void diesWithTheGame() {
    static const bool once = [] {
        pthread_atfork([] { g_forking = ::getpid(); }, nullptr,
                       [] {
                           ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                           if (::getppid() != g_forking) ::raise(SIGKILL);
                       });
        return true;
    }();
    static_cast<void>(once);
}

/// A box for a player who started the game from a menu and sees no terminal: the desktop's own, or where
/// that cannot open (no helper program, no fonts on the X server) one that the game draws. The game has
/// nothing left to save while it waits, so it lets go of its save folder first, for the next game to start,
/// and a signal to quit ends it there. Every refusal and every failure that ends the game comes here.
void showMessage(const std::string& text) {
    if (g_saveFolder) g_saveFolder->release();
    desktop::Window::endOnSignals();
    diesWithTheGame();
    // The game's window goes first: while the desktop's box waits, nothing draws it, and without a compositor
    // a window closed over it would leave its picture there. The engine draws into one window at a time, too.
    if (g_gameSurface) g_gameSurface->reset();
    const std::string boxText = desktop::desktopBoxText(text);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, boxText.c_str(), nullptr) == 0) return;
    eng::log("the desktop's message box failed: %s", SDL_GetError());
    desktop::showOwnMessage(kTitle, text);
}

/// The desktop shows no ads: the game asks for one at every pause and every won level, which only a verbose
/// log tells.
void answerGame(const std::string& method, const char*) {
    if (method == "onQuit") eng::Director::get().end();
}

int refuse(const std::string& message);

/// A broken or missing resource, with where it lies, for a player who started the game from a menu.
void tellBrokenResource(const std::string& reason, const std::string& resources,
                        const std::string& more = {}) {
    const std::string located = desktop::withResourceFolder(reason, resources);
    std::fprintf(stderr, "quorvatide: the game cannot go on: %s\n", located.c_str());
    showMessage("The game cannot go on:\n" + located + more);
}

int play(const ScreenEntry* screen, const std::string& resources) {
    auto application = createApplication();
    std::string error;
    std::unique_ptr<eng::Surface> surface =
        eng::Surface::openWindow(kTitle, eng::windowSize(), application->surfaceAttributes(), error);
    if (!surface) {
        eng::logError("cannot open a window: %s", error.c_str());
        return EXIT_FAILURE;
    }
    surface->setIcon(kIcon);
    g_gameSurface = &surface;
    // No pointer to the window outlives it.
    const struct Forget {
        ~Forget() { g_gameSurface = nullptr; }
    } forget;
    // A broken resource stops the game with its name: show it, and where it lies, to a player who started
    // the game from a menu.
    eng::setFatalHandler([&resources](const std::string& reason) {
        desktop::TemporaryFolder::removeAll();
        tellBrokenResource(reason, resources);
    });
    desktop::stopAtMissingResources();
    if (!eng::audio::open()) std::fputs("no sound device: the game runs silent\n", stderr);
    eng::host::setBridge(answerGame);

    eng::Director& director = eng::Director::get();
    const bool launched = application->onLaunchFinished() &&
                          (!screen || shortcuts::openScreen(*screen, [&] { director.step(); }));
    if (launched) desktop::Window(*surface, *application).run();
    // The scenes use the game's state as they exit, and the application's destructor saves it.
    director.shutDown();
    application.reset();
    if (!launched) return launchRefusal().empty() ? EXIT_FAILURE : refuse(launchRefusal());
    std::string unsaved;
    if (const std::string& failure = unsavedProgress(); !failure.empty()) {
        std::fprintf(stderr, "quorvatide: %s\n",
                     desktop::unsavedProgressLine(failure, unsavedProgressIsDue()).c_str());
        unsaved = std::string(unsavedProgressIsDue()
                                  ? "Progress not yet in place.\nThe game could not finish its save as it "
                                    "closed. The next start finishes it, once the save folder can be "
                                    "written:\n"
                                  : "Progress not saved.\nThe game could not write its save as it closed, "
                                    "so what was played since the last save is lost:\n") +
                  failure;
    }
    // The game was ended as a quit is, its records saved, for resources that it lacks.
    if (const std::string stop = desktop::resourceStop(); !stop.empty()) {
        tellBrokenResource(stop, resources, unsaved.empty() ? "" : "\n\n" + unsaved);
        return EXIT_FAILURE;
    }
    if (!unsaved.empty()) {
        showMessage(unsaved);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// On the terminal, and in a box for a player who started the game from a menu, where the folder and each
/// sentence go on lines of their own.
int refuse(const std::string& message) {
    std::fprintf(stderr, "quorvatide: %s\n", message.c_str());
    std::string lines = message;
    for (std::size_t end = lines.find(": "); end != std::string::npos; end = lines.find(". ", end))
        lines[++end] = '\n';
    showMessage(lines);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::Window::quitOnSignals();
    std::string saves, resources;
    const ScreenEntry* screen = nullptr;
    desktop::CommandLine line{
        desktop::kGameName,
        "",
        "A top-down two-stick zombie shooter.",
        {},
        "WASD or the arrows move, Space fires and the mouse presses buttons. Escape quits\n"
        "from the title and the home map, and does nothing in a level. F11 switches to\n"
        "full screen.\n\n" +
            screenList()};
    line.addSharedOptions(saves, "keep the saves there instead of in the XDG data folder", resources);
    line.options.push_back({"--open", "NAME", "a screen's name",
                            "show one screen; without --saves it plays on a throwaway save",
                            [&screen](const std::string& name) {
                                screen = ScreenCatalogue::find(name);
                                return screen ? std::string() : ScreenCatalogue::unknown(name);
                            }});
    if (const auto status = line.parse(argc, argv)) return *status;
    // Opening a screen seeds the state, which must not end up in the player's own save.
    std::optional<desktop::TemporaryFolder> throwaway;
    std::string refusal;
    if (!desktop::useResources(resources, refusal)) return refuse(refusal);
    if (saves.empty()) saves = screen ? throwaway.emplace().path() : desktop::defaultSaveFolder();
    if (saves.empty()) return refuse("no save folder was found: set HOME, or give one with --saves DIR.");
    auto lock = desktop::useSaveFolder(saves, refusal);
    if (!lock) return refuse(refusal);
    g_saveFolder = &*lock;
    const int status = play(screen, resources);
    g_saveFolder = nullptr;
    return status;
}
