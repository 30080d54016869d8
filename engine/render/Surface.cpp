#include "render/Surface.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "core/Files.h"
#include "core/Log.h"
#include "render/Renderer.h"
#include "scene/Director.h"

namespace eng {
namespace {

bool startVideo(std::string& error) {
#ifdef __GLIBC__
    // Pictures come and go by the megabyte. Left to itself the allocator would learn to keep that memory.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    // A software renderer frees its working memory after every frame and wants it back for the next.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    return false;
}

/// The first display less its panels and docks, as the desktop tells it.
Rect usableArea() {
    SDL_Rect area{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        SDL_GetDisplayBounds(0, &area);
    return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.w),
            static_cast<float>(area.h)};
}

SDL_Rect centredIn(const Rect& usable, Size size) {
    const int width = static_cast<int>(std::lround(size.width));
    const int height = static_cast<int>(std::lround(size.height));
    return {static_cast<int>(usable.x) + (static_cast<int>(usable.width) - width) / 2,
            static_cast<int>(usable.y) + (static_cast<int>(usable.height) - height) / 2, width, height};
}

/// Without a runtime folder or a socket of its own, Wayland has no display to offer, and its library says so
/// on the terminal before the game can: SDL then looks among its other drivers only, in its own order.
void passOverUnreachableWayland() {
    const auto given = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && *value;
    };
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    if (given("SDL_VIDEODRIVER") || given("XDG_RUNTIME_DIR") || given("WAYLAND_SOCKET") ||
        (display && display[0] == '/'))
        return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver != "wayland") drivers.append(drivers.empty() ? "" : ",").append(driver);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

float windowZoom(const Rect& usable, Size aspect, float largestZoom) {
    if (usable.width <= 0 || usable.height <= 0) return 1;  // a display that tells nothing of its size
    // Room for a title bar and a frame, which the window manager adds around the window.
    const float room = 0.9f * std::min(usable.width / aspect.width, usable.height / aspect.height);
    // Half steps of the design size keep the pictures crisp; a display too small for that gets what fits.
    if (room >= 1) return std::min(std::floor(room * 2) / 2, largestZoom);
    return std::max(room, 0.5f);
}

std::unique_ptr<Surface> Surface::openWindow(const char* title, Size aspect,
                                             const SurfaceAttributes& attributes, std::string& error,
                                             float largestZoom) {
    passOverUnreachableWayland();
    if (!startVideo(error)) return nullptr;
    // With no display SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display was found";
        return nullptr;
    }
    const Size size = aspect * windowZoom(usableArea(), aspect, largestZoom);
    auto surface = open(title, centredIn(usableArea(), size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI,
                        attributes, error);
    if (!surface) return nullptr;
    SDL_SetWindowMinimumSize(surface->m_window, static_cast<int>(aspect.width / 2),
                             static_cast<int>(aspect.height / 2));
    SDL_GL_SetSwapInterval(1);
    return surface;
}

std::unique_ptr<Surface> Surface::openOffscreen(Size pixels, std::string& error) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const SDL_Rect bounds{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    return startVideo(error) ? open("", bounds, SDL_WINDOW_HIDDEN, {}, error) : nullptr;
}

std::unique_ptr<Surface> Surface::open(const char* title, const SDL_Rect& bounds, unsigned flags,
                                       const SurfaceAttributes& attributes, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
    std::unique_ptr<Surface> surface(new Surface);
    surface->m_window =
        SDL_CreateWindow(title, bounds.x, bounds.y, bounds.w, bounds.h, flags | SDL_WINDOW_OPENGL);
    if (surface->m_window) surface->m_context = SDL_GL_CreateContext(surface->m_window);
    if (!surface->m_context) {
        error = SDL_GetError();
        return nullptr;
    }
    // Keeps the driver loaded until the process ends; unloading it strands the memory that its globals hold.
    SDL_GL_LoadLibrary(nullptr);
    surface->m_renderer = std::make_unique<Renderer>();
    return surface;
}

Surface::~Surface() {
    m_renderer.reset();
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
}

Rect letterbox(Size whole, Size design) {
    const float scale = std::min(whole.width / design.width, whole.height / design.height);
    // Whole pixels keep the picture's edges sharp; its bars differ by one pixel at most.
    const float width = std::min(whole.width, std::floor(design.width * scale + 0.5f));
    const float height = std::min(whole.height, std::floor(design.height * scale + 0.5f));
    return {std::floor((whole.width - width) / 2), std::floor((whole.height - height) / 2), width, height};
}

Rect Surface::viewport() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return letterbox(Size(width, height), windowSize());
}

void Surface::drawFrame() {
    m_renderer->beginFrame(windowSize(), viewport());
    Director::get().render(*m_renderer);
    m_renderer->endFrame();
}

void Surface::present() {
    SDL_GL_SwapWindow(m_window);
}

void Surface::setIcon(std::string_view file) {
    const std::string path = files::resolve(file);
    if (path.empty()) return reportMissing("picture", file);
    SDL_Surface* picture = IMG_Load(path.c_str());
    if (!picture) return logError("%s: %s", path.c_str(), IMG_GetError());
    SDL_SetWindowIcon(m_window, picture);
    SDL_FreeSurface(picture);
}

}  // namespace eng
