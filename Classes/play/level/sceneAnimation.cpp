#include "level/sceneAnimation.h"

#include <algorithm>
#include <array>

namespace {

struct Decoration {
    const char* name;  // of the map's "type" and of the animation
    bool overhead;
};

// In the order of the kinds, from 1.
constexpr std::array<Decoration, 12> kDecorations{{
    {"shuidonghua", false},   // ripples
    {"jiaoqu_luoye", true},   // falling leaves
    {"jiaoqu_mouse", false},  // a scurrying rat
    {"chedeng", true},        // a car's warning lights
    {"liushui", false},       // running water
    {"yan", false},           // steam from a drain
    {"jiqideng", false},      // a machine's lamps
    {"paifengshan", false},   // an extractor fan
    {"paper1", false},
    {"paper2", false},
    {"kongtiao", false},  // an air conditioner
    {"yanwu", true},      // drifting smoke
}};

bool isKind(int kind) {
    return kind >= 1 && kind <= std::ssize(kDecorations);
}

}  // namespace

int sceneAnimation::kindOf(std::string_view type) {
    const auto found = std::ranges::find(kDecorations, type, &Decoration::name);
    return found == kDecorations.end() ? 0 : static_cast<int>(found - kDecorations.begin()) + 1;
}

bool sceneAnimation::isOverhead(int kind) {
    return isKind(kind) && kDecorations[kind - 1].overhead;
}

bool sceneAnimation::init(int kind) {
    if (!isKind(kind)) return false;
    loadAnimations("ani.dat", kDecorations[kind - 1].name);
    return true;
}
