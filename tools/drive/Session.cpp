/*
 * Hosts the game inside the driver's process and moves it on by hand. The constructor fixes saves,
 * resources, time and seed before it creates the application, since the launch depends on them.
 * From then on step() is where frames happen: it advances the scripted clock, runs the director
 * once and records timings, and draws if asked. Input goes in as touches on the director, while
 * queries walk the visible nodes of the running scene. tap, drag and press step frames themselves;
 * down, move and up do not.
 */
#include "drive/Session.h"

#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <typeindex>
#include <unordered_map>

#include "app/GameApp.h"
#include "app/ScreenCatalogue.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Log.h"
#include "core/Random.h"
#include "desktop/Folders.h"
#include "render/Renderer.h"
#include "render/Surface.h"
#include "scene/Director.h"

namespace drive {
namespace {

// Shared by tap, drag and press. A script that holds a finger under another ID can still tap
// meanwhile.
constexpr int kTapFinger = 100;
constexpr std::int64_t kFramesPerSecond = 60;

eng::Director& director() {
    return eng::Director::get();
}

/// Visits the visible nodes of the running scene, bottom first.
template <class Visit>
void forEachShown(eng::Node* node, const Visit& visit) {
    // A hidden node hides its whole subtree, and a null scene yields no visits.
    if (!node || !node->isVisible()) return;
    visit(*node);
    for (const auto& child : node->children()) forEachShown(child.get(), visit);
}

/// The catalogue's entry for a node's class, if it has one.
const ScreenEntry* screenOf(const eng::Node& node) {
    // Remembers classes without an entry as null too, so each class is demangled and looked up
    // once. The pointers are kept for the life of the process, so catalogue entries must not move.
    static std::unordered_map<std::type_index, const ScreenEntry*> known;
    const auto [entry, isNew] = known.try_emplace(typeid(node));
    if (isNew) {
        // The demangled name is allocated with malloc, hence free as the deleter.
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        entry->second = ScreenCatalogue::find(name.get());
    }
    return entry->second;
}

eng::Vec2 centreOf(const eng::Node& node) {
    return node.toWorld(node.size().center());
}

// Takes a copy because nth_element reorders it. The index is rounded down and stays below the
// size: 200 samples give index 198, and 60 give 59, the largest.
double percentile99(std::vector<double> samples) {
    if (samples.empty()) return 0;
    const auto rank = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() * 99 / 100);
    std::ranges::nth_element(samples, rank);
    return *rank;
}

double residentMiB() {
    double total = 0, resident = 0;
    // The file counts in pages. With pages of 4096 bytes, 25600 resident pages make 100 MiB; if it
    // cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::unique_ptr<eng::Surface> openSurface() {
    // Sharp screenshots for the README are taken with QUORVATIDE_ZOOM=2.
    const char* zoom = std::getenv("QUORVATIDE_ZOOM");
    std::string error;
    auto surface =
        eng::Surface::openOffscreen(eng::windowSize() * (zoom ? eng::Value(zoom).asFloat() : 1), error);
    if (!surface) eng::fatal("cannot draw: %s", error.c_str());
    return surface;
}

}  // namespace

std::optional<std::int64_t> parseTime(const std::string& text) {
    std::tm parts{};
    // Lets mktime work out daylight saving. It reads the parts as local time, so the result
    // depends on TZ, which the constructor sets to UTC beforehand.
    parts.tm_isdst = -1;
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    // Text left over after the seconds also counts as a wrong form.
    if (!end || *end != '\0') return std::nullopt;
    return std::mktime(&parts);
}

void Session::refuse(const std::string& why) {
    std::fprintf(stderr, "drive: %s\n", why.c_str());
    // exit() does not destroy a Session still under construction, so both are released by hand,
    // the lock before the folder it covers.
    m_savesLock.reset();
    m_temporarySaves.reset();
    std::exit(EXIT_FAILURE);
}

Session::Session(const Options& options) : m_rendersEveryFrame(options.render) {
    if (options.saves.empty()) m_temporarySaves = std::make_unique<desktop::TemporaryFolder>();
    std::string refusal;
    auto lock = desktop::useSaveFolder(m_temporarySaves ? m_temporarySaves->path() : options.saves, refusal);
    if (!lock) refuse(refusal);
    m_savesLock = std::make_unique<desktop::SaveFolderLock>(std::move(*lock));
    if (!desktop::useResources(options.resources, refusal)) refuse(refusal);
    // The game seeds itself from the time, so a script must mean the same moment on every machine.
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ before parseTime uses it.
    tzset();
    const auto time = parseTime(options.time);
    ENG_REQUIRE(time, "the time is not of the form 2026-01-15T10:00:00");
    eng::clock::useScript(*time);
    eng::random::setSalt(options.seed);
    // Installed before the launch so that requests made during it are recorded as well. It
    // captures this, so the destructor has to take it out again.
    eng::host::setBridge([this](const std::string& method, const char* argument) {
        m_hostCalls.push_back(method + "(" + (argument ? argument : "") + ")");
    });
    if (options.render) m_surface = openSurface();
    m_application = createApplication();
    if (!m_application->onLaunchFinished())
        eng::fatal("%s", launchRefusal().empty() ? "the game did not launch" : launchRefusal().c_str());
    // A new session has therefore already run one frame, and frame() starts at 1.
    step();
}

Session::~Session() {
    // The director goes first, while the application still exists. The bridge is removed last, so
    // requests made during shutdown still reach m_hostCalls. The save lock and temporary folder
    // are members and outlast all of this.
    director().shutDown();
    m_application.reset();
    eng::host::setBridge({});
}

void Session::step(int frames) {
    using Clock = std::chrono::steady_clock;
    for (; frames > 0; --frames, ++m_frames) {
        // Takes the difference of two rounded totals, because a sixtieth of a second is not a
        // whole number of microseconds. The first three frames add 16666, 16667 and 16667, exactly
        // 50000, so rounding never builds up.
        eng::clock::advance((m_frames + 1) * 1'000'000 / kFramesPerSecond -
                            m_frames * 1'000'000 / kFramesPerSecond);
        const auto start = Clock::now();
        const auto elapsedMs = [start] {
            return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        };
        director().step();
        m_logicMs.push_back(elapsedMs());
        // Without rendering no frame times are collected, and frameMsP99 comes out as 0.
        if (!m_rendersEveryFrame) continue;
        draw();
        m_frameMs.push_back(elapsedMs());
    }
}

void Session::draw() {
    // A session that does not render opens its surface only at the first draw.
    if (!m_surface) m_surface = openSurface();
    m_surface->drawFrame();
    m_surface->renderer().finish();
    m_drawCallsMax = std::max(m_drawCallsMax, m_surface->renderer().drawCalls());
}

void Session::wait(double seconds) {
    // m_frames stays as it was, so the next step still adds just its own sixtieth of a second.
    eng::clock::advance(static_cast<std::int64_t>(seconds * 1e6));
}

void Session::down(int finger, eng::Vec2 point) {
    director().input().touchDown(finger, point);
}

void Session::move(int finger, eng::Vec2 point) {
    director().input().touchMove(finger, point);
}

void Session::up(int finger) {
    director().input().touchUp(finger);
}

void Session::tap(eng::Vec2 point) {
    // With 0 frames the loop in drag is skipped, and so is its division by frames.
    drag(point, point, 0);
}

void Session::drag(eng::Vec2 from, eng::Vec2 to, int frames) {
    down(kTapFinger, from);
    // Gives the game a frame with the finger down before it moves. The default of 10 frames takes
    // 12 in all: this one, ten moves of which the last lands exactly on the target, and one after
    // the release.
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        move(kTapFinger, eng::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        step();
    }
    up(kTapFinger);
    step();
}

bool Session::press(std::string_view name) {
    const eng::Node* node = findShown(name);
    if (node) tap(centreOf(*node));
    // Only compares the pointer: the frames that tap stepped may have destroyed the node.
    return node != nullptr;
}

void Session::back() {
    director().input().pressBack();
}

void Session::background() {
    director().input().cancelAllTouches();
    m_application->onEnterBackground();
}

void Session::foreground() {
    m_application->onEnterForeground();
}

shortcuts::Step Session::stepper() {
    return [this] { step(); };
}

bool Session::enterHome() {
    return shortcuts::enterHome(stepper());
}

bool Session::enterLevel(shortcuts::Mode mode, int index) {
    return shortcuts::enterLevel(mode, index, stepper());
}

bool Session::open(std::string_view screen) {
    const ScreenEntry* entry = ScreenCatalogue::find(screen);
    // An unknown name gives false before the game is touched.
    return entry && shortcuts::openScreen(*entry, stepper());
}

std::vector<eng::Node*> Session::shownNodes() const {
    std::vector<eng::Node*> nodes;
    // The scene owns these nodes, so the pointers should not be kept across a step.
    forEachShown(director().runningScene(), [&](eng::Node& node) { nodes.push_back(&node); });
    return nodes;
}

eng::Node* Session::findShown(std::string_view name) const {
    eng::Node* topmost = nullptr;
    forEachShown(director().runningScene(), [&](eng::Node& node) {
        // Later visits lie higher and overwrite earlier ones. The centre test passes over nodes
        // outside the window, so press never taps beyond its edge.
        if (node.name() == name && eng::Rect({}, eng::windowSize()).contains(centreOf(node))) topmost = &node;
    });
    return topmost;
}

std::vector<std::string> Session::layers() const {
    std::vector<std::string> names;
    forEachShown(director().runningScene(), [&](const eng::Node& node) {
        if (const ScreenEntry* screen = screenOf(node)) names.emplace_back(screen->name);
    });
    return names;
}

bool Session::shows(std::string_view screen) const {
    return std::ranges::count(layers(), screen) > 0;
}

Stats Session::takeStats() {
    // The exchange empties the samples for the next period. Live objects and memory are readings
    // of the moment and are not reset.
    const std::vector<double> logic = std::exchange(m_logicMs, {});
    const double total = std::accumulate(logic.begin(), logic.end(), 0.0);
    return {.frames = static_cast<int>(logic.size()),
            .logicMsMean = logic.empty() ? 0 : total / static_cast<double>(logic.size()),
            .logicMsP99 = percentile99(logic),
            .frameMsP99 = percentile99(std::exchange(m_frameMs, {})),
            .drawCallsMax = std::exchange(m_drawCallsMax, 0),
            .liveObjects = eng::Ref::liveObjects(),
            .rssMiB = residentMiB()};
}

bool Session::shot(const std::string& file) {
    // Draws afresh, so the picture shows the current state even when frames are not rendered, and
    // m_surface is certain to exist.
    draw();
    return m_surface->renderer().readPixels().savePng(file);
}

}  // namespace drive
