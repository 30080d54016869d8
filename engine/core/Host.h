#pragma once

#include <functional>
#include <string>

namespace eng {

/// Bits for each channel of the drawing surface.
struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 0, depth = 0, stencil = 0;
};

/// The program as its host sees it. The host destroys it to shut the game down.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window is made.
    virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    virtual bool onLaunchFinished() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

/// Calls from the game to whatever hosts it: the app's Java part, the desktop window or a script.
namespace host {

/// `argument` is null for a method that takes none.
using Bridge = std::function<void(const std::string& method, const char* argument)>;

void setBridge(Bridge bridge);
void call(const std::string& method, const char* argument = nullptr);

}  // namespace host
}  // namespace eng
