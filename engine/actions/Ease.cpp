#include "actions/Ease.h"

#include <cmath>
#include <string>

#include "core/Geometry.h"

namespace eng {
namespace {

float bounceOut(float t) {
    // Four parabolas of one curvature: {end of the arc, its middle, its lowest value}.
    constexpr float kArcs[][3] = {
        {1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const auto& [end, middle, lowest] : kArcs) {
        if (x <= end) return (x - middle) * (x - middle) + lowest;
    }
    return 1;
}

/// The "in" form of each family, in the order of the enumeration; the other two forms are reflections of it.
constexpr struct {
    std::string_view name;
    float (*in)(float);
} kFamilies[] = {
    {"quad", [](float t) { return t * t; }},
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"bounce", [](float t) { return 1 - bounceOut(1 - t); }},
    {"elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
};
constexpr std::string_view kForms[] = {"In", "Out", "InOut"};
constexpr int kFirstCurve = static_cast<int>(Ease::QuadIn);

}  // namespace

float applyEase(Ease ease, float t) {
    if (ease == Ease::Linear || t == 0 || t == 1) return t;
    if (ease == Ease::Step) return 0;
    const int curve = static_cast<int>(ease) - kFirstCurve;
    const auto in = kFamilies[curve / 3].in;
    if (curve % 3 == 0) return in(t);
    if (curve % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

Ease easeNamed(std::string_view name) {
    int curve = kFirstCurve;
    for (const auto& family : kFamilies) {
        for (const std::string_view form : kForms) {
            if (name.starts_with(family.name) && name.substr(family.name.size()) == form)
                return static_cast<Ease>(curve);
            ++curve;
        }
    }
    return name == "step" ? Ease::Step : Ease::Linear;
}

}  // namespace eng
