#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Shortcuts.h"
#include "core/Geometry.h"

namespace eng {
class Application;
class Node;
class Surface;
}  // namespace eng

namespace desktop {
class SaveFolderLock;
class TemporaryFolder;
}  // namespace desktop

namespace drive {

struct Options {
    std::string saves;      ///< empty: a fresh temporary folder
    std::string resources;  ///< empty: those of this build
    std::uint32_t seed = 1;
    std::string time = "2026-01-15T10:00:00";  ///< local
    bool render = false;                       ///< draw every frame, not only for screenshots
};

/// Seconds since 1970 of "2026-01-15T10:00:00".
std::optional<std::int64_t> parseTime(const std::string& text);

struct Stats {
    int frames = 0;
    double logicMsMean = 0;
    double logicMsP99 = 0;
    double frameMsP99 = 0;  ///< logic and drawing
    int drawCallsMax = 0;
    int liveObjects = 0;
    double rssMiB = 0;
};

/// The real game, launched without a window and stepped by hand. One for each process, because the game's
/// state is process-wide. Its destructor shuts the game down as closing the window does. A save folder that
/// another game uses is fatal.
class Session {
public:
    explicit Session(const Options& options = {});
    ~Session();

    void step(int frames = 1);
    /// How many have been stepped.
    std::int64_t frame() const { return m_frames; }
    /// The time of day and the one-second clocks advance, with no frames.
    void wait(double seconds);
    void draw();

    void down(int finger, eng::Vec2 point);
    void move(int finger, eng::Vec2 point);
    void up(int finger);
    /// Down, a frame, up, a frame.
    void tap(eng::Vec2 point);
    void drag(eng::Vec2 from, eng::Vec2 to, int frames = 10);
    /// Taps the centre of the topmost visible node of that name; false when there is none.
    [[nodiscard]] bool press(std::string_view name);
    void back();
    void background();
    void foreground();

    [[nodiscard]] bool enterHome();
    [[nodiscard]] bool enterLevel(shortcuts::Mode mode, int index = 0);
    [[nodiscard]] bool open(std::string_view screen);

    /// The visible nodes of the running scene, bottom first.
    std::vector<eng::Node*> shownNodes() const;
    /// The topmost visible node of that name whose centre is on the screen; null when there is none.
    eng::Node* findShown(std::string_view name) const;
    /// Class names of the visible screens and popups, bottom first.
    std::vector<std::string> layers() const;
    bool shows(std::string_view screen) const;
    /// What the game has asked of its host, as "showFullAd(pause)" and "onQuit()".
    const std::vector<std::string>& hostCalls() const { return m_hostCalls; }
    /// Since the last call.
    Stats takeStats();
    [[nodiscard]] bool shot(const std::string& file);

private:
    shortcuts::Step stepper();
    /// A start that cannot go on: one line on standard error, and status 1, with nothing left behind.
    [[noreturn]] void refuse(const std::string& why);

    std::unique_ptr<desktop::TemporaryFolder> m_temporarySaves;
    std::unique_ptr<desktop::SaveFolderLock> m_savesLock;
    std::unique_ptr<eng::Surface> m_surface;
    std::unique_ptr<eng::Application> m_application;
    std::vector<std::string> m_hostCalls;
    std::vector<double> m_logicMs;
    std::vector<double> m_frameMs;
    std::int64_t m_frames = 0;
    int m_drawCallsMax = 0;
    bool m_rendersEveryFrame;
};

}  // namespace drive
