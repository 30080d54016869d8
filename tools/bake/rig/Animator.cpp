/*
 * Reads the lines of a rig that are not about the figure itself. Settings are kept in members and
 * hold for the animations after them, so the order of lines matters. An animation line yields one
 * animation, or one for each facing. Each frame is posed and staged once, and its pieces and red
 * box are measured from that staging. Drawn layers are remembered by their likeness, so frames and
 * stamps that show a layer alike share one picture.
 */
#include "rig/Animator.h"

#include <algorithm>

#include "core/Text.h"
#include "rig/Renderer.h"
#include "rig/Words.h"

namespace bake::rig {
namespace {

constexpr std::string_view kFrameWords[] = {"hit",   "blast",  "shot",  "aimed", "ghost",
                                            "blank", "facing", "shift", "zone"};
constexpr std::string_view kStampWords[] = {"at"};

/// A body box reaches this far below the feet, so that it holds the origin.
constexpr int kBelowFeet = 8;
/// A blow reaches this far past its quadrant, since the hero moves during the wind-up.
constexpr int kBlowMargin = 4;

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int whole(double value) {
    return static_cast<int>(std::lround(value));
}

/// Its top-left corner and its centre are both as good as the point itself.
Box markerAt(Vec3 point) {
    // Points count y upwards and boxes count it downwards, hence the minus.
    return {whole(point.x), -whole(point.y), 2, 2};
}

/// Equal for two stagings whose layer looks the same about the layer's origin.
std::string likenessOf(const Staging& staging, int layer) {
    // Places are compared in steps of 1/256, so tiny rounding differences do not make a new
    // picture: 0.5 is noted as 128.
    constexpr float kSteps = 256;
    std::string numbers;
    const auto note = [&](Vec3 v) {
        numbers += format("%d,%d,%d ", whole(v.x * kSteps), whole(v.y * kSteps), whole(v.z * kSteps));
    };
    const Vec3 origin = staging.layerOrigins[layer];
    for (const StagedSolid& staged : staging.solids) {
        if (staged.layer != layer) continue;
        // The ground cuts a sunken solid at a place that depends on how deep it lies.
        const float sunk = std::min(0.f, staged.toView.origin.dot(staging.up));
        note({static_cast<float>(staged.index), staged.length, sunk});
        // A paint is noted by its position in the solid's list, which tells apart stagings that
        // show different paints.
        for (const Paint* paint : staged.paints)
            numbers += format("%td ", paint - staged.solid->paints.data());
        // The origin is taken relative to the layer's, so a layer that has only moved keeps its
        // likeness.
        for (const Vec3 v :
             {staged.toView.x, staged.toView.y, staged.toView.z, staged.toView.origin - origin})
            note(v);
    }
    return digest(numbers);
}

// A piece counts y downwards, so moving a piece at 10,10 by 3,2 puts it at 13,8.
Piece moved(Piece piece, Vec3 by) {
    piece.x += whole(by.x);
    piece.y -= whole(by.y);
    return piece;
}

}  // namespace

void Animator::read(const Line& line) {
    if (line.keyword == "animation") {
        addAnimations(line);
    } else if (line.keyword == "facings") {
        // A new list replaces the old one whole.
        m_facings.clear();
        for (const auto& [name, angle] : line.attributes) m_facings.emplace_back(name, line.toNumber(angle));
    } else if (line.keyword == "body") {
        const int width = line.integer(0), height = line.integer(1);
        // A body of 20 by 40 gives a box from -10,-40 that is 20 wide and 48 high: it is centred
        // on the origin and ends 8 below it.
        m_body = {-width / 2, -height, width, height + line.integer("below", kBelowFeet)};
    } else if (line.keyword == "reach") {
        m_reach = line.integer(0);
    } else if (line.keyword == "shadow") {
        if (line.integer(0) < 1 || line.integer(1) < 1) line.fail("a shadow's radii are 1 or more");
        const Cel cel = renderShadow(line.integer(0), line.integer(1), kPixelsPerPoint);
        m_shadow = m_set.piece(cel.image, cel.left, line.integer("below", 0) - cel.top);
    } else if (line.keyword == "only") {
        // From here on, frames draw just this layer and are measured from its origin.
        m_onlyLayer = layerOf(line, line.arg(0));
    } else {
        line.fail("\"" + line.keyword + "\" means nothing in a rig");
    }
}

// Makes one animation of a plain name, or one per facing of a name with a "*". With facings side=0
// and up=90, "run*" gives "runside" and "runup".
void Animator::addAnimations(const Line& line) {
    line.allowOnly({"facing"});
    const auto add = [&](const std::string& name, float facing) {
        // The frames are built anew for each facing, though a frame that gives its own facing
        // keeps it.
        Animation animation{name};
        for (const Line& frame : line.children)
            animation.frames.push_back(frameOf(frame, facingOf(frame, facing)));
        if (animation.frames.empty()) line.fail("the animation has no frames");
        if (std::ranges::count(m_set.animations(), name, &Animation::name) > 0)
            line.fail(name + " is made twice");
        m_set.add(std::move(animation));
    };
    const std::string& pattern = line.arg(0);
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos) return add(pattern, facingOf(line, Camera{}.facing));
    if (m_facings.empty()) line.fail("no facings have been given for the *");
    for (const auto& [name, facing] : m_facings) add(std::string(pattern).replace(star, 1, name), facing);
}

// A name from the facings line comes first; otherwise the attribute is read as an angle, with the
// fallback for a line that has none.
float Animator::facingOf(const Line& line, float fallback) const {
    const auto named =
        std::ranges::find(m_facings, line.text("facing"), &decltype(m_facings)::value_type::first);
    return named != m_facings.end() ? named->second : static_cast<float>(line.number("facing", fallback));
}

Frame Animator::frameOf(const Line& line, float facing) {
    if (line.keyword != "frame") line.fail("an animation holds only frames");
    if (line.integer(0) < 1) line.fail("a frame lasts 1 unit or more");
    // Pose words start at argument 1, after the duration. The frame words are passed along so that
    // poseOf can tell them from poses.
    const Staging staging = stage(m_figure, poseOf(m_figure, line, 1, kFrameWords), {facing});
    // Without an "only" line this is the origin of layer 0, which starts at the root joint.
    const Vec3 origin = staging.layerOrigins[m_onlyLayer.value_or(0)];
    return {.duration = line.integer(0),
            .flag = hasWord(line, "hit") || hasWord(line, "blast") || hasWord(line, "shot"),
            .pieces = piecesOf(line, staging, facing, origin),
            .red = redBox(line, staging, facing, origin),
            .green = hasWord(line, "ghost") ? Box{} : m_body};
}

// Picks the first that applies: an explicit zone, a blow's box, then a marker at the muzzle. A
// frame with none of these gets an empty box.
Box Animator::redBox(const Line& line, const Staging& staging, float facing, Vec3 origin) const {
    if (line.has("zone")) {
        const std::vector<double> zone = line.numbers("zone", {0, 0, 0, 0});
        // A zone is written as left, bottom, width and height with y upwards, while a box starts
        // at its top: 10,5,20,30 becomes 10,-35,20,30.
        return {whole(zone[0]), -whole(zone[1] + zone[3]), whole(zone[2]), whole(zone[3])};
    }
    const Vec3 ahead{std::cos(radians(facing)), std::sin(radians(facing)), 0};
    // A reach of 20 gives a far of 24 and a side of 28.
    const int far = m_reach + kBlowMargin, side = far + kBlowMargin;
    if (hasWord(line, "hit") || hasWord(line, "blast")) {
        if (m_reach <= 0) line.fail("no reach has been given for the blow");
        // A blast covers all four quadrants, with the origin in the middle.
        if (hasWord(line, "blast")) return {-far, -far, 2 * far, 2 * far};
        // A hit covers the quadrant ahead and 4 past both axes. With a reach of 20, facing 45
        // gives x from -4 to 24 and y from -24 to 4. Facing 0 is not above the axis, so it takes
        // the lower quadrant.
        return {ahead.x < 0 ? -far : -kBlowMargin, ahead.y > 0 ? -far : -kBlowMargin, side, side};
    }
    // Only a shot insists on a muzzle.
    if (!staging.muzzle) {
        if (hasWord(line, "shot")) line.fail("the figure has no muzzle to shoot from");
        return {};
    }
    if (!hasWord(line, "aimed")) return markerAt(*staging.muzzle - origin);
    // The game aims from the body box's centre through the muzzle, so that line must be the facing.
    const Vec3 centre{0, -(m_body.y + m_body.height / 2.f), 0};
    // Projects the muzzle onto the ray from the centre along the facing. The last term centres the
    // 2 by 2 marker on the result: the point 10,16 gives a box at 9,-17, whose middle is 10,-16.
    return markerAt(centre + ahead * (*staging.muzzle - centre).dot(ahead) + Vec3{-1, 1, 0});
}

// Lists the pieces from back to front: shadow, stamps behind, the figure's layers, stamps in
// front. A blank frame has none of them.
std::vector<Piece> Animator::piecesOf(const Line& frame, const Staging& staging, float facing, Vec3 origin) {
    std::vector<Piece> pieces;
    if (hasWord(frame, "blank")) return pieces;
    if (m_shadow) pieces.push_back(*m_shadow);
    const auto addStamps = [&](bool behind) {
        for (const Line& line : frame.children) {
            // A stamp with y above 0 lies behind the figure; one at 0 or below lies in front.
            if ((vectorOf(line, line.text("at", "0")).y > 0) != behind) continue;
            if (const auto piece = stamp(line, facing)) pieces.push_back(*piece);
        }
    };
    addStamps(true);
    for (int layer = 0; layer < std::ssize(m_figure.layers); ++layer) {
        // Without an "only" the layer is compared with itself, so none is skipped.
        if (layer != m_onlyLayer.value_or(layer)) continue;
        const auto piece = draw(staging, layer, origin);
        // The shift moves the figure's layers alone; shadow, stamps and boxes stay where they are.
        if (piece) pieces.push_back(moved(*piece, vectorOf(frame, frame.text("shift", "0"))));
    }
    addStamps(false);
    return pieces;
}

// Draws one layer in a pose of its own, as an extra piece of the frame.
std::optional<Piece> Animator::stamp(const Line& line, float facing) {
    if (line.keyword != "stamp") line.fail("a frame holds only stamps");
    const int layer = layerOf(line, line.arg(0));
    Staging staging = stage(m_figure, poseOf(m_figure, line, 1, kStampWords), {facing});
    std::erase_if(staging.solids, [&](const StagedSolid& solid) { return solid.layer != layer; });
    // draw() places a layer by its distance from the origin it is given, so this origin puts the
    // layer's own exactly at "at".
    return draw(staging, layer, staging.layerOrigins[layer] - vectorOf(line, line.text("at", "0")));
}

std::optional<Piece> Animator::draw(const Staging& staging, int layer, Vec3 origin) {
    const Vec3 layerOrigin = staging.layerOrigins[layer];
    // A new entry starts empty and stays so if nothing is visible, so an empty layer is not
    // rendered again either.
    const auto [drawn, isNew] = m_drawn.try_emplace(likenessOf(staging, layer));
    if (isNew) {
        if (const Cel cel = render(staging, kPixelsPerPoint, layer); !cel.empty()) {
            // Stored relative to the layer's origin, so that it fits wherever the layer goes. A
            // piece at x 12 with the layer at 5 is kept as 7; with the layer at 9 it comes out at
            // 16.
            drawn->second = moved(m_set.piece(cel.image, cel.left, -cel.top), layerOrigin * -1);
        }
    }
    if (!drawn->second) return std::nullopt;
    return moved(*drawn->second, layerOrigin - origin);
}

// For a pair of joints, the first one's layer counts.
int Animator::layerOf(const Line& line, const std::string& joint) const {
    return m_figure.joints[jointsNamed(m_figure, line, joint).front()].layer;
}

}  // namespace bake::rig
