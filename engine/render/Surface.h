#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "core/Host.h"

struct SDL_Rect;
struct SDL_Window;

namespace eng {

class Renderer;

/// The largest part of a drawable of `whole` pixels that has the shape of `design`, centred, in whole pixels:
/// the rest shows as bars on two sides.
Rect letterbox(Size whole, Size design);
/// How much larger than `aspect` a window opens in `usable`, the display's area less its panels: in half
/// steps up to `largestZoom` where there is room, else as large as fits with room for a frame.
float windowZoom(const Rect& usable, Size aspect, float largestZoom);

/// A window, on the screen or off it, with an OpenGL ES 2 context and the renderer that draws into it.
class Surface {
public:
    /// Null, with the reason in `error`, when there is no display or no GL. The window opens inside the
    /// display's usable area (without its panels), `aspect` times a zoom of at most `largestZoom`.
    static std::unique_ptr<Surface> openWindow(const char* title, Size aspect,
                                               const SurfaceAttributes& attributes, std::string& error,
                                               float largestZoom = 2);
    /// Needs no display.
    static std::unique_ptr<Surface> openOffscreen(Size pixels, std::string& error);
    ~Surface();

    SDL_Window* window() const { return m_window; }
    /// Gives the window that picture, a PNG among the resources; one that is missing or damaged is logged.
    void setIcon(std::string_view file);
    Renderer& renderer() { return *m_renderer; }
    /// The window's letterbox, in pixels.
    Rect viewport() const;
    /// Draws the Director's scene.
    void drawFrame();
    void present();

private:
    Surface() = default;
    static std::unique_ptr<Surface> open(const char* title, const SDL_Rect& bounds, unsigned flags,
                                         const SurfaceAttributes& attributes, std::string& error);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<Renderer> m_renderer;
};

}  // namespace eng
