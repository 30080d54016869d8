#include <SDL.h>

#include <cstdio>
#include <optional>

#include "app/GameApp.h"
#include "app/ScreenCatalogue.h"
#include "app/Shortcuts.h"
#include "audio/Audio.h"
#include "core/Files.h"
#include "core/Log.h"
#include "desktop/Folders.h"
#include "desktop/Window.h"
#include "render/Surface.h"
#include "scene/Director.h"

namespace {

constexpr int kBadUsage = 2;
constexpr const char* kTitle = "Quorvatide";

int usage(int exitCode) {
    std::FILE* out = exitCode == 0 ? stdout : stderr;
    std::fputs(
        "usage: quorvatide [--saves DIR] [--open NAME]\n\n"
        "  --saves DIR   keep the saves there instead of in the XDG data folder\n"
        "  --open NAME   show one screen; without --saves it plays on a throwaway save\n\n"
        "WASD or the arrows move, Space fires, the mouse presses buttons, Escape goes back and\n"
        "F11 switches to full screen.\n\nScreens:",
        out);
    int column = 0;
    for (const ScreenEntry& screen : ScreenCatalogue::all())
        std::fprintf(out, "%s %s", column++ % 5 ? "" : "\n ", screen.name);
    std::fputs("\n", out);
    return exitCode;
}

/// A box for a player who started the game from a menu and sees no terminal. The game has nothing left to
/// save while it waits, so a signal to quit ends it there.
void showMessage(const std::string& text, SDL_Window* window) {
    desktop::Window::endOnSignals();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), window);
}

void answerGame(const std::string& method, const char* argument) {
    if (method == "onQuit") eng::Director::get().end();
    if (method == "showFullAd")
        std::fprintf(stderr, "no ad is shown on the desktop (%s)\n", argument ? argument : "");
}

int play(const ScreenEntry* screen) {
    auto application = createApplication();
    std::string error;
    const auto surface =
        eng::Surface::openWindow("Quorvatide", eng::windowSize(), application->surfaceAttributes(), error);
    if (!surface) {
        eng::logError("cannot open a window: %s", error.c_str());
        return EXIT_FAILURE;
    }
    // A broken resource stops the game with its name: show it to a player who started the game from a menu.
    eng::setFatalHandler([](const std::string& reason) {
        const std::string text = "The game cannot go on:\n" + reason;
        showMessage(text, nullptr);
    });
    if (!eng::audio::open()) std::fputs("no sound device: the game runs silent\n", stderr);
    eng::host::setBridge(answerGame);

    eng::Director& director = eng::Director::get();
    const bool launched = application->onLaunchFinished() &&
                          (!screen || shortcuts::openScreen(*screen, [&] { director.step(); }));
    if (launched) desktop::Window(*surface, *application).run();
    // The scenes use the game's state as they exit, and the application's destructor saves it.
    director.shutDown();
    application.reset();
    if (!launched) return EXIT_FAILURE;
    if (const std::string& failure = unsavedProgress(); !failure.empty()) {
        std::fprintf(stderr, "quorvatide: progress not saved: %s\n", failure.c_str());
        showMessage(
            "Progress not saved.\nThe game could not write its save as it closed, so what was played "
            "since the last save is lost:\n" +
                failure,
            surface->window());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

/// On the terminal, and in a box for a player who started the game from a menu. The box does not wrap its
/// text, so the folder and each sentence go on lines of their own there.
int refuse(const std::string& message) {
    std::fprintf(stderr, "quorvatide: %s\n", message.c_str());
    std::string lines = message;
    for (std::size_t end = lines.find(": "); end != std::string::npos; end = lines.find(". ", end))
        lines[++end] = '\n';
    showMessage(lines, nullptr);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::Window::quitOnSignals();
    std::optional<std::string> saves;
    const ScreenEntry* screen = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--saves" && i + 1 < argc) {
            saves = argv[++i];
            if (saves->empty()) {
                std::fputs("quorvatide: --saves names no folder\n", stderr);
                return kBadUsage;
            }
        } else if (flag == "--open" && i + 1 < argc && ScreenCatalogue::find(argv[i + 1])) {
            screen = ScreenCatalogue::find(argv[++i]);
        } else {
            return usage(flag == "--help" ? EXIT_SUCCESS : kBadUsage);
        }
    }
    // Opening a screen seeds the state, which must not end up in the player's own save.
    std::optional<desktop::TemporaryFolder> throwaway;
    if (!saves) saves = screen ? throwaway.emplace().path() : desktop::defaultSaveFolder();
    if (saves->empty()) return refuse("no save folder was found: set HOME, or give one with --saves DIR.");
    std::string refusal;
    const auto lock = desktop::useSaveFolder(*saves, refusal);
    if (!lock) return refuse(refusal);
    eng::files::setResourceRoot(desktop::resourceFolder());
    return play(screen);
}
