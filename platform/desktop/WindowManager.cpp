#include "desktop/WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <span>

namespace desktop {
namespace {

int g_refusals = 0;

extern "C" int countRefusal(Display*, XErrorEvent*) {
    ++g_refusals;
    return 0;
}

/// The values of a property of 32-bit items, freed with this object.
class Property {
public:
    Property(Display* display, ::Window window, const char* name, Atom type) {
        Atom actualType = 0;
        int format = 0;
        unsigned long after = 0;
        XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, type,
                           &actualType, &format, &m_count, &after, &m_data);
        if (actualType != type || format != 32) m_count = 0;
    }
    ~Property() {
        if (m_data) XFree(m_data);
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    /// Xlib hands 32-bit items over as longs.
    std::span<const unsigned long> items() const {
        return {reinterpret_cast<const unsigned long*>(m_data), m_count};
    }

private:
    unsigned char* m_data = nullptr;
    unsigned long m_count = 0;
};

/// The window that a window manager names on the root and on itself while it runs. One that has gone may
/// leave its name on the root, of a window that no longer exists.
bool managerRuns(Display* display, ::Window root) {
    const Property onRoot(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (onRoot.items().empty()) return false;
    const ::Window manager = onRoot.items()[0];
    XSync(display, False);
    g_refusals = 0;
    const auto before = XSetErrorHandler(countRefusal);
    const Property onManager(display, manager, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    XSync(display, False);
    XSetErrorHandler(before);
    return g_refusals == 0 && !onManager.items().empty() && onManager.items()[0] == manager;
}

}  // namespace

bool grantsFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Other systems always have a compositor that does this.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    Display* display = info.info.x11.display;
    const ::Window root = DefaultRootWindow(display);
    if (!managerRuns(display, root)) return false;
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    // Named, so that the items live as long as the search: a temporary would free them before it starts.
    const Property supported(display, root, "_NET_SUPPORTED", XA_ATOM);
    return std::ranges::find(supported.items(), fullScreen) != supported.items().end();
}

void leaveStaleFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const ::Window xWindow = info.info.x11.window;
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    const Property state(display, xWindow, "_NET_WM_STATE", XA_ATOM);
    if (std::ranges::find(state.items(), fullScreen) == state.items().end()) return;
    XEvent remove{};
    remove.xclient.type = ClientMessage;
    remove.xclient.window = xWindow;
    remove.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    remove.xclient.format = 32;
    remove.xclient.data.l[0] = 0;  // remove
    remove.xclient.data.l[1] = static_cast<long>(fullScreen);
    remove.xclient.data.l[3] = 1;  // from an application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &remove);
    XFlush(display);
}

}  // namespace desktop
