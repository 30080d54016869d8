#pragma once

#include <SDL.h>

#include <cstdint>

#include "core/Geometry.h"

namespace eng {
class Application;
class Surface;
}  // namespace eng

namespace desktop {

/// The main loop: turns the window's events into touches and lifecycle calls, steps the game at its fixed
/// rate and draws it.
class Window {
public:
    Window(eng::Surface& surface, eng::Application& application)
        : m_surface(surface), m_application(application) {}

    /// SIGINT, SIGTERM, SIGHUP (its terminal was closed) and SIGQUIT end the game as closing the window does,
    /// which saves, and SIGPIPE (a reader of its log went away) does not end it. Called before SDL starts.
    static void quitOnSignals();
    /// Gives those signals back what they did before, for a game that has nothing left to save and waits in a
    /// message box: they then end it.
    static void endOnSignals();

    /// Returns when the window is closed, a signal asks for that, or the game ends itself.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void setInBackground(bool inBackground);
    /// F11: full screen and back.
    void switchFullScreen();
    void step();
    /// From shares of the window's size, y down, to the design space.
    eng::Vec2 toDesign(float x, float y) const;
    eng::Vec2 mouseToDesign(int x, int y) const;

    eng::Surface& m_surface;
    eng::Application& m_application;
    /// Keys that went down since the last step count as held in it, however short the press.
    bool m_pressed[SDL_NUM_SCANCODES] = {};
    bool m_inBackground = false;
    /// Steps taken since the start, which the log gives where the window goes to the background and back.
    std::uint64_t m_steps = 0;
    /// How full screen was entered, and so how it is left, whatever window manager came or went meanwhile.
    enum class FullScreen { Off, ByManager, ByHand };
    FullScreen m_fullScreen = FullScreen::Off;
    /// Where the window stood before full screen.
    SDL_Rect m_windowedBounds{};
};

}  // namespace desktop
