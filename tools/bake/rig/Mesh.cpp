/*
 * Turns a staged solid into rows of vertices in view space. latheOf() describes the shape as a
 * profile of radii, heights and normal angles; meshOf() picks the number of steps, sweeps the
 * profile through four quarter turns and maps the result to the view. The order of rows and
 * columns matters, because Raster::draw() joins each row to the next.
 */
#include "rig/Mesh.h"

#include <algorithm>

namespace bake::rig {
namespace {

/// Every shape is a profile turned about the z axis; a box also pushes the four quarters of the turn apart.
struct Lathe {
    struct Point {
        float radius, z;
        float slope;  ///< Of the normal: radians above the horizontal.
        bool onAxis;
    };

    int stepsPerQuarter = 2;
    std::vector<Point> profile;
    Vec3 spread;
    Vec3 scale{1, 1, 1};

    // A `bend` of 0 repeats one place with a turning normal, as for the dome's rim. With 2 steps a
    // quarter, half a turn gives 4 steps and 5 points.
    void arc(float radius, float z, float bend, float from, float to) {
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from) / (kPi / 2) * stepsPerQuarter)));
        for (int i = 0; i <= steps; ++i) {
            const float slope = from + (to - from) * i / steps;
            profile.push_back({radius + bend * std::cos(slope), z + bend * std::sin(slope), slope, false});
        }
    }

    // A point on the axis ignores the spread, so the flat end of a box closes at its centre.
    void cap(float z, float slope) { profile.push_back({0, z, slope, true}); }
};

/// A cone between two radii whose ends are rounded by `lowBend` and `highBend`.
void taper(Lathe& lathe, float low, float high, float half, float lowBend, float highBend, float slope) {
    lathe.cap(-half - lowBend, -kPi / 2);
    lathe.arc(low - lowBend, -half, lowBend, -kPi / 2, slope);
    lathe.arc(high - highBend, half, highBend, slope, kPi / 2);
    lathe.cap(half + highBend, kPi / 2);
}

Lathe latheOf(const Solid& solid, float length, int stepsPerQuarter) {
    constexpr float kBevel = 0.5f;
    Lathe lathe;
    lathe.stepsPerQuarter = stepsPerQuarter;
    const auto [x, y, z] = solid.size;
    switch (solid.shape) {
        case Solid::Shape::Ball:
            lathe.arc(0, 0, 1, -kPi / 2, kPi / 2);
            lathe.scale = solid.size;
            break;
        case Solid::Shape::Dome:
            lathe.cap(0, -kPi / 2);
            lathe.arc(1, 0, 0, -kPi / 2, 0);
            lathe.arc(0, 0, 1, 0, kPi / 2);
            lathe.scale = solid.size;
            break;
        case Solid::Shape::Box: {
            // Sizes are half extents: x = 4 with an edge of 0.5 gives a spread of 3.5 and reaches
            // 4 again. The minimum keeps the edge from outgrowing any of them.
            const float edge = std::min({solid.rounding, x, y, z});
            taper(lathe, edge, edge, z - edge, edge, edge, 0);
            lathe.spread = {x - edge, y - edge, 0};
            break;
        }
        case Solid::Shape::Ring:
            lathe.arc(x, 0, y, -kPi, kPi);
            lathe.scale.z = z / y;
            break;
        case Solid::Shape::Limb:
            // The side touches both end balls: radii 3 and 1 at a length of 4 lean it by
            // asin(0.5), or 30 degrees. The clamp covers one ball swallowing the other.
            taper(lathe, x, y, length / 2, x, y, std::asin(std::clamp((x - y) / length, -1.f, 1.f)));
            break;
        case Solid::Shape::Tube: {
            const float bevel = std::min(kBevel, length / 2);
            taper(lathe, x, y, length / 2 - bevel, std::min(bevel, x), std::min(bevel, y),
                  std::atan2(x - y, length));
            break;
        }
    }
    return lathe;
}

}  // namespace

Mesh meshOf(const StagedSolid& staged, float pixelsPerPoint) {
    const Solid& solid = *staged.solid;
    const float curve = solid.shape == Solid::Shape::Box
                            ? solid.rounding
                            : std::max({solid.size.x, solid.size.y, solid.size.z});
    // A chord strays from its arc by the square of its angle, so the steps grow with the radius's root.
    const int steps =
        std::max(2, static_cast<int>(1.3f * std::sqrt(curve * staged.toView.x.length() * pixelsPerPoint)));
    // A radius of 4 at scale 1 and 2 pixels a point gives 1.3 * sqrt(8) = 3.67, so 3 steps a
    // quarter and 16 columns.
    const Lathe lathe = latheOf(solid, staged.length, steps);
    const Transform toView = staged.toView * Transform::scaling(lathe.scale);
    // Uneven scaling, as of a flattened ball, would tilt the normals if they went through `toView`
    // itself.
    const Transform normalsToView = toView.forNormals();

    struct Column {
        Vec3 outward, corner;
    };
    constexpr Vec3 kQuarters[] = {{1, 1, 0}, {-1, 1, 0}, {-1, -1, 0}, {1, -1, 0}};
    std::vector<Column> columns;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Each quarter includes both its ends. The doubled directions become the flat sides of a
        // box, and collapse to faces without area in the other shapes.
        for (int i = 0; i <= steps; ++i) {
            const float angle = (quarter + static_cast<float>(i) / steps) * kPi / 2;
            columns.push_back({{std::cos(angle), std::sin(angle), 0}, lathe.spread * kQuarters[quarter]});
        }
    }

    Mesh mesh;
    mesh.columns = static_cast<int>(columns.size());
    mesh.vertices.reserve(columns.size() * lathe.profile.size());
    for (const Lathe::Point& point : lathe.profile) {
        const float level = std::cos(point.slope);
        const Vec3 rise{0, 0, std::sin(point.slope)};
        for (const Column& column : columns) {
            const Vec3 across = point.onAxis ? Vec3{} : column.outward * point.radius + column.corner;
            mesh.vertices.push_back({toView.point(across + Vec3{0, 0, point.z}),
                                     normalsToView.direction(column.outward * level + rise).unit()});
        }
    }
    return mesh;
}

}  // namespace bake::rig
