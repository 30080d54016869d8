/*
 * Builds a figure from the lines of a rig. The constructor collects the colours of the whole
 * source first; read() then takes the lines in order, so a joint or a named solid must come before
 * the lines that use it. Groups pass their placement and condition down to nested groups, solids
 * and muzzles, and solids take their paints along. Anything written for "both" sides is added
 * twice, the second time mirrored.
 */
#include "rig/FigureReader.h"

#include <algorithm>
#include <charconv>

#include "core/Job.h"
#include "core/Text.h"
#include "rig/Words.h"

namespace bake::rig {
namespace {

template <typename Value>
using Names = std::map<std::string, Value>;

const Names<Solid::Shape> kSolidShapes = {{"ball", Solid::Shape::Ball}, {"dome", Solid::Shape::Dome},
                                          {"box", Solid::Shape::Box},   {"ring", Solid::Shape::Ring},
                                          {"limb", Solid::Shape::Limb}, {"tube", Solid::Shape::Tube}};
const Names<Paint::Shape> kPaintShapes = {{"oval", Paint::Shape::Oval},
                                          {"rect", Paint::Shape::Rect},
                                          {"triangle", Paint::Shape::Triangle},
                                          {"bowl", Paint::Shape::Bowl}};
const Names<Paint::From> kPaintSides = {{"front", Paint::From::Front},
                                        {"back", Paint::From::Back},
                                        {"around", Paint::From::Around},
                                        {"top", Paint::From::Top},
                                        {"side", Paint::From::Side}};

// Finds a word in a table or fails the line, naming the kind of thing that was sought. The result
// refers into the table.
template <typename Value>
const Value& lookUp(const Names<Value>& names, const Line& line, const std::string& name, const char* kind) {
    const auto found = names.find(name);
    if (found == names.end()) line.fail(format("there is no %s \"%s\"", kind, name.c_str()));
    return found->second;
}

Tint parseTint(const Line& line, const std::string& text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is not a hex digit, so stopping before the end
    // means a bad digit.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) {
        line.fail("\"" + text + "\" is not a colour such as #80c040");
    }
    // "#80c040" splits into 128, 192 and 64, which become about 0.50, 0.75 and 0.25.
    return Tint{float(rgb >> 16), float(rgb >> 8 & 0xff), float(rgb & 0xff)} * (1 / 255.f);
}

// Checks the arguments from `first` on; those before it have fixed meanings and are read by
// position.
void allowWords(const Line& line, std::size_t first, std::initializer_list<std::string_view> words) {
    for (std::size_t i = first; i < line.args.size(); ++i) {
        if (std::ranges::count(words, line.args[i]) == 0)
            line.fail("\"" + line.args[i] + "\" means nothing here");
    }
}

Vec3 sizeOf(const Line& line, const std::string& text) {
    const Vec3 size = vectorOf(line, text);
    // One part at 0 or below is enough to fail the line.
    if (std::min({size.x, size.y, size.z}) <= 0) line.fail("the size \"" + text + "\" is not above 0");
    return size;
}

// Adds a line's own tags to the condition it inherits, so nested conditions must all hold.
// "when=armed,!hurt" requires armed and forbids hurt.
Condition narrowed(Condition condition, const Line& line) {
    if (!line.has("when")) return condition;
    for (const std::string& tag : split(line.text("when"), ',')) {
        // The flag also serves as a number: substr(1) drops the "!", substr(0) keeps the whole
        // tag.
        const bool forbidden = tag.starts_with('!');
        (forbidden ? condition.forbidden : condition.required).push_back(tag.substr(forbidden));
    }
    return condition;
}

/// The space that a line is written in and, if it says "both", that space's mirror image.
std::vector<Transform> sidesOf(const Line& line, const Transform& space) {
    // The mirror is applied inside the space, before the space's own placement, so the copy lies
    // across the middle of that space.
    if (hasWord(line, "both")) return {space, space * Transform::mirroring()};
    return {space};
}

// Scales first, then turns, then moves, so neither the turn nor the scale affects the position
// itself.
Transform placementOf(const Line& line, const std::string& at) {
    return Transform::moving(vectorOf(line, at)) *
           Transform::turning(anglesOf(line, line.text("turn", "0"))) *
           Transform::scaling(sizeOf(line, line.text("scale", "1")));
}

// Replaces only what the line gives, so an adjusted joint keeps the rest of its values.
void shapeJoint(Joint& joint, const Line& line) {
    if (line.has("at")) joint.offset = vectorOf(line, line.text("at"));
    if (line.has("turn")) joint.angles = anglesOf(line, line.text("turn"));
    if (line.has("scale")) joint.scale = sizeOf(line, line.text("scale"));
}

}  // namespace

std::string memberPath(const std::string& member) {
    return "art/cast/" + member + ".rig";
}

Lines memberSource(Job& job, const std::string& member) {
    return job.source(memberPath(member), "art/cast/parts/prelude.inc");
}

FigureReader::FigureReader(const Lines& source) {
    // The root is joint 0 and has no parent; it gives the first joint line something to hang on.
    m_figure.joints.emplace_back().name = "root";
    // Going through the source beforehand lets a line use a colour that is defined further down.
    // If a name is given twice, the later value wins.
    for (const Line& line : source) {
        if (line.keyword != "colours") continue;
        for (const auto& [name, value] : line.attributes) m_colours[name] = parseTint(line, value);
    }
}

// Returns false for a keyword it does not know, so that the caller can offer the line to another
// reader.
bool FigureReader::read(const Line& line) {
    if (line.keyword == "joint") {
        addJoint(line);
    } else if (line.keyword == "adjust") {
        adjustJoint(line);
    } else if (line.keyword == "on") {
        allowWords(line, 1, {"both"});
        // The name of a pair puts the group on both joints. Each group starts at its joint, with
        // no condition.
        for (const int joint : jointsNamed(m_figure, line, line.arg(0))) addGroup(line, {joint, {}, {}});
    } else if (line.keyword == "onto") {
        // A name can stand for several solids, such as the two halves of a "both", and each gets
        // the paints.
        const auto [first, last] = m_namedSolids.equal_range(line.arg(0));
        if (first == last) line.fail("there is no solid \"" + line.arg(0) + "\"");
        for (auto named = first; named != last; ++named)
            addPaints(line.children, m_figure.solids[named->second]);
    } else if (line.keyword == "pose") {
        // A later pose of the same name replaces the earlier one.
        m_figure.poses.insert_or_assign(line.arg(0), poseOf(m_figure, line, 1));
    } else {
        // Colours count as read, since the constructor has taken them.
        return line.keyword == "colours";
    }
    return true;
}

// Adds one joint, or a right and a left one if the line says "pair" or its parent is itself a
// pair.
void FigureReader::addJoint(const Line& line) {
    line.allowOnly({"turn", "scale"});
    allowWords(line, 3, {"pair", "layer"});
    const std::string& name = line.arg(0);
    // The name of a pair is taken too: after armR and armL, a new "arm" fails.
    if (!m_figure.find(name).empty()) line.fail("there is a joint \"" + name + "\" already");
    const std::vector<int> parents = jointsNamed(m_figure, line, line.arg(1));
    const int sides = hasWord(line, "pair") || parents.size() == 2 ? 2 : 1;
    const int first = static_cast<int>(m_figure.joints.size());
    for (int side = 0; side < sides; ++side) {
        Joint joint;
        // Side 0 is the right and side 1 the left, so "arm" becomes armR and armL.
        joint.name = sides == 1 ? name : name + "RL"[side];
        joint.parent = side == 0 ? parents.front() : parents.back();
        // With first at 5, joint 5 gets twin 6 and joint 6 gets twin 5.
        joint.twin = sides == 1 ? Joint::kNone : first + 1 - side;
        // Only a left joint on a shared parent starts the mirroring. On a left parent everything
        // is mirrored already, and doing it again would undo it.
        joint.reflects = side == 1 && parents.size() == 1;
        joint.layer = m_figure.joints[joint.parent].layer;
        // Each side of a pair gets a layer of its own, with that joint recorded as its first.
        // Otherwise the joint stays on its parent's layer.
        if (hasWord(line, "layer")) {
            joint.layer = static_cast<int>(m_figure.layers.size());
            m_figure.layers.push_back(first + side);
        }
        // Both sides take the offset as written for the right; the mirroring carries it to the
        // left.
        joint.offset = vectorOf(line, line.arg(2));
        shapeJoint(joint, line);
        m_figure.joints.push_back(joint);
    }
}

void FigureReader::adjustJoint(const Line& line) {
    line.allowOnly({"at", "turn", "scale"});
    for (const int joint : jointsNamed(m_figure, line, line.arg(0))) shapeJoint(m_figure.joints[joint], line);
}

// Adds everything in a group, once for each side, in the space of the outer group. The keyword
// "both" therefore doubles nested groups and muzzles as well.
void FigureReader::addGroup(const Line& line, const Group& outer) {
    line.allowOnly({"at", "turn", "scale", "when"});
    for (const Transform& side : sidesOf(line, outer.placement)) {
        const Group group{outer.joint, side * placementOf(line, line.text("at", "0")),
                          narrowed(outer.condition, line)};
        for (const Line& child : line.children) {
            if (child.keyword == "group") {
                addGroup(child, group);
            } else if (child.keyword == "muzzle") {
                // The point goes through all the groups around it and is kept in the joint's
                // space.
                m_figure.muzzles.push_back(
                    {group.joint, group.placement.point(vectorOf(child, child.arg(0))), group.condition});
            } else {
                addSolid(child, group);
            }
        }
    }
}

void FigureReader::addSolid(const Line& line, const Group& group) {
    line.allowOnly({"turn", "round", "to", "when", "as"});
    Solid solid;
    solid.shape = lookUp(kSolidShapes, line, line.keyword, "solid");
    // The arguments are colour, place and size, but a limb or tube has its end before the size,
    // which moves the size from 2 to 3.
    const std::size_t sizeArgument = solid.spansTwoPoints() ? 3 : 2;
    allowWords(line, sizeArgument + 1, {"both", "glow", "plain"});
    solid.joint = group.joint;
    solid.endJoint = line.has("to") ? jointsNamed(m_figure, line, line.text("to")).front() : group.joint;
    solid.tint = tint(line, line.arg(0));
    solid.size = sizeOf(line, line.arg(sizeArgument));
    // Read as a size so that it must be above 0; only the first part is used.
    solid.rounding = sizeOf(line, line.text("round", "0.6")).x;
    solid.glows = hasWord(line, "glow");
    solid.plain = hasWord(line, "plain");
    solid.condition = narrowed(group.condition, line);
    // Done before the sides are split, so that both copies carry the paints.
    addPaints(line.children, solid);
    for (const Transform& side : sidesOf(line, group.placement)) {
        solid.placement = side * placementOf(line, line.arg(1));
        if (solid.spansTwoPoints()) {
            const Vec3 end = vectorOf(line, line.arg(2));
            // With "to", the end belongs to another joint's space and is kept as written.
            // Otherwise it goes through the group's placement, as the start does.
            solid.end = line.has("to") ? end : side.point(end);
        }
        // The size before the push is the index the solid is about to get. An index stays valid
        // when the vector grows, which a pointer would not.
        if (line.has("as")) m_namedSolids.emplace(line.text("as"), m_figure.solids.size());
        m_figure.solids.push_back(solid);
    }
}

void FigureReader::addPaints(const Lines& lines, Solid& solid) const {
    for (const Line& line : lines) {
        if (line.keyword != "paint") line.fail("only paint can go on a solid");
        line.allowOnly({"tilt", "from", "when"});
        // The first four arguments are shape, colour, centre and size.
        allowWords(line, 4, {"both", "ink", "glow"});
        const Vec3 centre = vectorOf(line, line.arg(2));
        const Vec3 size = sizeOf(line, line.arg(3));
        const float tilt = radians(static_cast<float>(line.number("tilt", 0)));
        Paint paint{.shape = lookUp(kPaintShapes, line, line.arg(0), "paint shape"),
                    .from = lookUp(kPaintSides, line, line.text("from", "front"), "side"),
                    .u = centre.x,
                    .v = centre.y,
                    .halfWidth = size.x,
                    .halfHeight = size.y,
                    .tiltCos = std::cos(tilt),
                    .tiltSin = std::sin(tilt),
                    .tint = tint(line, line.arg(1)),
                    .inked = hasWord(line, "ink"),
                    .glows = hasWord(line, "glow"),
                    .condition = narrowed({}, line)};
        solid.paints.push_back(paint);
        // The first copy is already stored, so the same paint can be turned into its mirror image:
        // u changes sign, and a tilt of 30 degrees becomes -30, which alters the sine but not the
        // cosine.
        if (hasWord(line, "both")) {
            paint.u = -paint.u;
            paint.tiltSin = -paint.tiltSin;
            solid.paints.push_back(paint);
        }
    }
}

// A text with "#" is a colour in itself; other names must come from the source's colours lines.
Tint FigureReader::tint(const Line& line, const std::string& name) const {
    return name.starts_with('#') ? parseTint(line, name) : lookUp(m_colours, line, name, "colour");
}

}  // namespace bake::rig
