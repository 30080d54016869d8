#include "desktop/MissingResources.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Log.h"
#include "scene/Director.h"

namespace desktop {
namespace {

/// The kinds of report that mean a file of the resources is not there. A sound is not among them: the game
/// plays on without it, silent.
constexpr std::string_view kFileKinds[] = {"picture", "file", "animation file"};
/// More names than this are counted, not listed.
constexpr std::size_t kMostNamed = 12;

struct Missing {
    std::string kind;
    std::string name;
    std::string cause;  ///< why the system cannot read it; empty when it is not there at all
};

std::vector<Missing>& missing() {
    static std::vector<Missing> files;
    return files;
}

bool g_stopped = false;

std::string whatIsWrong(const Missing& file) {
    return file.cause.empty() ? "the " + file.kind + " is missing" : "it cannot be read: " + file.cause;
}

}  // namespace

/// "title/sky.jpg: the picture is missing", and the others after it. The first name leads, so that the host
/// can say in which folder it was looked for.
std::string resourceStop() {
    const std::vector<Missing>& files = missing();
    if (!g_stopped || files.empty()) return {};
    std::string text = files.front().name + ": " + whatIsWrong(files.front());
    if (files.size() == 1) return text;
    const std::size_t named = std::min(files.size(), kMostNamed);
    text += ", and so ";
    text += files.size() == 2 ? "is " : "are ";
    for (std::size_t i = 1; i < named; ++i) {
        text += (i == 1 ? "" : i + 1 == named && named == files.size() ? " and " : ", ") + files[i].name;
        if (!files[i].cause.empty()) text += " (" + files[i].cause + ")";
    }
    if (named < files.size()) text += eng::format(" and %zu more", files.size() - named);
    return text;
}

void stopAtMissingResources() {
    eng::setMissingListener([](std::string_view kind, std::string_view name, std::string_view cause) {
        if (std::ranges::find(kFileKinds, kind) == std::end(kFileKinds)) return;
        if (missing().empty()) {
            eng::Director::get().scheduler().schedule(&missing(), "missing resources", 0, [](float) {
                eng::Director::get().scheduler().unscheduleAll(&missing());
                g_stopped = true;
                eng::Director::get().end();
            });
        }
        missing().push_back({std::string(kind), std::string(name), std::string(cause)});
    });
}

}  // namespace desktop
