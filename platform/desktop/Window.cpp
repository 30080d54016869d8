#include "desktop/Window.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <iterator>
#include <thread>
#include <utility>

#include "core/Host.h"
#include "core/Log.h"
#include "desktop/KeySticks.h"
#include "desktop/WindowManager.h"
#include "render/Surface.h"
#include "scene/Director.h"

namespace desktop {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kFirstScreenFinger = 16;
constexpr int kMostCatchUpSteps = 4;
/// A frame this close to a whole number of steps counts as exactly that, or a 60 Hz display would now and
/// then show one step twice and skip the next.
constexpr double kSnapToStep = 0.05;
constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

/// Set by a handler, which may do nothing else safely; the main loop looks at it.
volatile std::sig_atomic_t g_quitSignal = 0;
/// What each of those signals did before the game took them.
struct sigaction g_before[std::size(kQuitSignals)];

extern "C" void askToQuit(int signal) {
    g_quitSignal = signal;
}

eng::Input& input() {
    return eng::Director::get().input();
}

}  // namespace

void Window::quitOnSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = askToQuit;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i) {
        // What started the game may have asked it to outlive the terminal (nohup) or a Ctrl+C.
        if (sigaction(kQuitSignals[i], nullptr, &g_before[i]) == 0 && g_before[i].sa_handler == SIG_IGN)
            continue;
        sigaction(kQuitSignals[i], &action, nullptr);
    }
    // A write to a closed pipe then fails, and the game plays on to its save.
    std::signal(SIGPIPE, SIG_IGN);
}

void Window::endOnSignals() {
    for (std::size_t i = 0; i < std::size(kQuitSignals); ++i)
        sigaction(kQuitSignals[i], &g_before[i], nullptr);
}

void Window::run() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    const eng::Director& director = eng::Director::get();
    auto last = Clock::now();
    double stepsOwed = 1;
    while (!director.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        if (g_quitSignal) eng::Director::get().end();
        const auto now = Clock::now();
        const double passed = Seconds(now - std::exchange(last, now)).count() / director.frameInterval();
        const bool snaps = passed > 0.5 && std::abs(passed - std::round(passed)) < kSnapToStep;
        stepsOwed = std::min<double>(stepsOwed + (snaps ? std::round(passed) : passed), kMostCatchUpSteps);
        if (m_inBackground) {
            stepsOwed = 0;
            SDL_WaitEventTimeout(nullptr, 100);
        } else if (stepsOwed < 1) {
            std::this_thread::sleep_for(Seconds((1 - stepsOwed) * director.frameInterval()));
        } else {
            for (; stepsOwed >= 1; --stepsOwed) step();
            m_surface.drawFrame();
            m_surface.present();
        }
    }
}

void Window::step() {
    const Uint8* down = SDL_GetKeyboardState(nullptr);
    const auto held = [&](SDL_Scancode key) { return down[key] || m_pressed[key]; };
    const auto either = [&](SDL_Scancode letter, SDL_Scancode arrow) {
        return held(letter) || held(arrow) ? 1 : 0;
    };
    const eng::Vec2 direction(
        either(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - either(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
        either(SDL_SCANCODE_W, SDL_SCANCODE_UP) - either(SDL_SCANCODE_S, SDL_SCANCODE_DOWN));
    keySticks::update(direction, held(SDL_SCANCODE_SPACE));
    std::ranges::fill(m_pressed, false);
    eng::Director::get().step();
    ++m_steps;

    const bool typing = input().keyboardFocus() != nullptr;
    if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::handle(const SDL_Event& event) {
    // SDL repeats a finger on a touch screen as a mouse.
    const bool isLeftButton =
        event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID;
    switch (event.type) {
        case SDL_QUIT: return eng::Director::get().end();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_TEXTINPUT: return input().typeText(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_MOUSEMOTION:
            return input().touchMove(kMouseFinger, mouseToDesign(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (isLeftButton) input().touchDown(kMouseFinger, mouseToDesign(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (isLeftButton) input().touchUp(kMouseFinger);
            return;
        default: return;
    }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // The player went elsewhere: nothing may happen to the game meanwhile.
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
        // Back when the player is: a window restored or shown again waits for the keyboard.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (SDL_GetWindowFlags(m_surface.window()) & SDL_WINDOW_INPUT_FOCUS) setInBackground(false);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return setInBackground(false);
        // Without a compositor nobody keeps the picture of a window that another one covered. A game that
        // runs draws again within a frame anyway; one that waits shows its last frame again, as it stands,
        // without a step.
        case SDL_WINDOWEVENT_EXPOSED:
            if (m_inBackground) {
                m_surface.drawFrame();
                m_surface.present();
            }
            return;
        default: return;
    }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.sym == SDLK_BACKSPACE) input().deleteBackward();
    if (event.repeat) return;
    m_pressed[event.keysym.scancode] = true;
    if (event.keysym.sym == SDLK_ESCAPE) input().pressBack();
    if (event.keysym.sym == SDLK_F11) switchFullScreen();
}

void Window::switchFullScreen() {
    SDL_Window* window = m_surface.window();
    const auto putBack = [&] {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, m_windowedBounds.w, m_windowedBounds.h);
        SDL_SetWindowPosition(window, m_windowedBounds.x, m_windowedBounds.y);
    };
    switch (std::exchange(m_fullScreen, FullScreen::Off)) {
        case FullScreen::ByManager:
            SDL_SetWindowFullscreen(window, 0);
            // A manager that went away meanwhile left the window over the display, with nobody to give it
            // back its place.
            if (!grantsFullScreen(window)) putBack();
            return;
        case FullScreen::ByHand: return putBack();
        case FullScreen::Off: break;
    }
    SDL_GetWindowPosition(window, &m_windowedBounds.x, &m_windowedBounds.y);
    SDL_GetWindowSize(window, &m_windowedBounds.w, &m_windowedBounds.h);
    if (grantsFullScreen(window)) {
        leaveStaleFullScreen(window);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
            m_fullScreen = FullScreen::ByManager;
        return;
    }
    // Asked for full screen with nobody to grant it, SDL takes the window for as large as the display while
    // it keeps its size, and the picture comes out cropped. Cover the display by hand instead.
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
    m_fullScreen = FullScreen::ByHand;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

void Window::handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad
    const int finger = kFirstScreenFinger + static_cast<int>(event.fingerId & 0xFFFFFF);
    if (event.type == SDL_FINGERDOWN) return input().touchDown(finger, toDesign(event.x, event.y));
    input().touchMove(finger, toDesign(event.x, event.y));
    if (event.type == SDL_FINGERUP) input().touchUp(finger);
}

void Window::setInBackground(bool inBackground) {
    if (std::exchange(m_inBackground, inBackground) == inBackground) return;
    eng::log("%s at step %llu", inBackground ? "the window goes to the background" : "the window comes back",
             static_cast<unsigned long long>(m_steps));
    input().cancelAllTouches();
    inBackground ? m_application.onEnterBackground() : m_application.onEnterForeground();
}

eng::Vec2 Window::toDesign(float x, float y) const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_surface.window(), &width, &height);
    const eng::Rect view = m_surface.viewport();
    const eng::Vec2 pixel(x * static_cast<float>(width), (1 - y) * static_cast<float>(height));
    return (pixel - view.origin()) * (eng::windowSize().width / view.width);
}

eng::Vec2 Window::mouseToDesign(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(m_surface.window(), &width, &height);
    return toDesign(static_cast<float>(x) / static_cast<float>(width),
                    static_cast<float>(y) / static_cast<float>(height));
}

}  // namespace desktop
