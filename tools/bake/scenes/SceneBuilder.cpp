/*
 * Converts a scene line and its nested lines into a tree of Data, with a timeline beside it.
 * build() handles the root, then addChildren() and node() call each other down the tree, and
 * attribute() checks and converts the values on the way. Tracks, animation ranges, names, links
 * and the last frame gather in members during that walk, so the timeline can only be written after
 * it. The members are not reset, so a builder serves one scene.
 */
#include "scenes/SceneBuilder.h"

#include <algorithm>
#include <cmath>

#include "core/Job.h"
#include "core/Text.h"
#include "look/Palette.h"
#include "look/PictureInfo.h"

namespace bake {
namespace {

// Stands where a node has no name. Such a node gets no "name" entry unless it is animated.
constexpr std::string_view kNoName = "-";
/// The game refuses a scene file with a larger number: no layout needs one, and a float and an int hold it.
constexpr double kLargestNumber = 100'000;

/// Each type of node, and the key that its first argument after the name gives.
const std::map<std::string, std::string> kNodeTypes = {
    {"node", ""},          {"panel", ""},         {"scroll", ""},     {"pages", ""},
    {"sprite", "picture"}, {"button", "picture"}, {"bar", "picture"}, {"atlas", "picture"},
    {"text", "text"},      {"field", "text"},     {"file", "file"},   {"particles", "file"},
    {"bitmapText", "font"}};

// Decides how attribute() checks a value and in what form it is stored.
enum class ValueKind { Text, Number, Pair, Four, Flag, Color, ColorWithAlpha, Picture, Font, File };

// A key in none of these rows is refused by attribute(). Keys that are only shorthand, such as
// `pt` and `fit`, must therefore be replaced before they get there.
const std::vector<std::pair<ValueKind, std::set<std::string>>> kKeys = {
    {ValueKind::Text,
     {"text", "placeholder", "first", "align", "valign", "direction", "blend", "play", "event"}},
    {ValueKind::Number, {"tag", "z", "rotation", "opacity", "fontSize", "outline", "shadow", "percent"}},
    {ValueKind::Pair, {"position", "size", "scale", "anchor", "cell", "contentSize"}},
    {ValueKind::Four, {"slice"}},
    {ValueKind::Flag, {"visible", "flipX", "flipY", "enabled", "touch", "zoom", "clip", "bounce"}},
    {ValueKind::Color, {"color", "textColor", "outlineColor"}},
    {ValueKind::ColorWithAlpha, {"fill"}},
    {ValueKind::Picture, {"picture", "pressed", "disabled"}},
    {ValueKind::Font, {"font"}},
    {ValueKind::File, {"file"}}};

// Each of these must also stand in kKeys, because addTrack() converts the value of a key frame
// with attribute().
const std::set<std::string> kAnimatedKeys = {"position", "scale",   "rotation", "opacity",
                                             "color",    "visible", "picture",  "event"};

bool isEase(const std::string& name) {
    for (const std::string curve : {"quad", "sine", "expo", "back", "bounce", "elastic"}) {
        if (name == curve + "In" || name == curve + "Out" || name == curve + "InOut") return true;
    }
    return name == "linear" || name == "step";
}

/// Reads "12", or "50%" of the parent's extent, which may go on as in "100%-12".
double coordinate(const std::string& text, const std::vector<double>& parent, size_t axis, const Line& line) {
    const size_t percent = text.find('%');
    if (percent == std::string::npos) return line.toNumber(text);
    if (parent.empty()) line.fail("a place in percent needs a parent with a size");
    // With a parent 200 wide, "100%-12" gives 200 * 100 / 100 - 12 = 188. A leading plus is cut
    // off before the offset is read, while a minus stays as its sign.
    const std::string offset = text.substr(percent + 1);
    return parent[axis] * line.toNumber(text.substr(0, percent)) / 100 +
           (offset.empty() ? 0 : line.toNumber(offset.substr(offset.starts_with('+'))));
}

void setDefault(Line& line, const std::string& key, const std::string& value) {
    if (!line.has(key)) line.attributes.emplace_back(key, value);
}

}  // namespace

// Hands the numbers back so that a call can wrap a value on its way into Data. The message uses
// m_file and m_node, so both must be set before. A NaN fails too, since it does not pass the `<=`
// test.
std::vector<double> SceneBuilder::bounded(std::vector<double> numbers, const std::string& key,
                                          const Line& line) const {
    for (const double number : numbers) {
        if (std::abs(number) <= kLargestNumber) continue;
        line.fail(format("%s: %s has the %s %.15g, beyond %.15g either way", m_file.c_str(), m_node.c_str(),
                         key.c_str(), number, kLargestNumber));
    }
    return numbers;
}

Data SceneBuilder::build(const Line& scene) {
    m_file = scene.arg(0);
    m_node = "the root";
    Line rootLine = scene;
    // These two belong to the timeline, and attribute() would refuse them on a node.
    std::erase_if(rootLine.attributes,
                  [](const auto& entry) { return entry.first == "duration" || entry.first == "fps"; });
    Data root = Data::map();
    setAttributes(root, rootLine);
    // Must come before the timeline, as it fills the tracks, the animations and m_lastFrame.
    // Without a size the children get an empty Size, and then a place in percent fails.
    addChildren(root, scene, "", scene.has("size") ? scene.numbers("size", {0, 0}) : Size());

    Data file = Data::map().set("root", std::move(root));
    if (!m_tracks.empty() || !m_animations.empty() || scene.has("duration")) {
        Data timeline = Data::map();
        m_node = "the timeline";
        // A scene without a written duration lasts until the latest frame that a track or
        // animation reached.
        timeline.set("duration", bounded({scene.number("duration", m_lastFrame)}, "duration", scene).front())
            .set("fps", bounded({scene.number("fps", 60)}, "fps", scene).front());
        file.set("timeline", timeline.set("animations", m_animations).set("tracks", m_tracks));
    }
    return file;
}

/// Reads "TYPE NAME [CONTENT] [X Y]".
Data SceneBuilder::node(const Line& written, const Size& parent) {
    const auto type = kNodeTypes.find(written.keyword);
    if (type == kNodeTypes.end())
        written.fail("\"" + written.keyword + "\" is neither a type of node nor a template");
    // A copy without children, which can take defaults and lose `fit`. The children are still read
    // from `written`.
    Line line{written.where, written.keyword, written.args, written.attributes, {}};
    // The first argument not yet read. For "sprite hero a.png 10 20" it moves from 1 to 2, which
    // leaves room for exactly the two coordinates.
    size_t next = 1;
    // The content argument is used up even when the same key is written as an attribute, and then
    // the attribute wins.
    if (!type->second.empty()) setDefault(line, type->second, line.arg(next++));
    if (line.args.size() > next + 2) line.fail("there are too many arguments");

    Data data = Data::map().set("type", line.keyword);
    // Set before the first call of bounded() for this node, so that an error names it and not the
    // node built before.
    m_node = line.arg(0) == kNoName ? "a " + line.keyword : "\"" + line.arg(0) + "\"";
    if (line.args.size() > next) {
        data.set("position", Data::list(bounded({coordinate(line.arg(next), parent, 0, line),
                                                 coordinate(line.arg(next + 1), parent, 1, line)},
                                                "position", line)));
    } else if (!parent.empty() && !type->second.empty() && line.keyword != "file") {
        // A node with content but no place goes to the middle of its parent: 100,50 in one of 200
        // by 100. Plain containers and `file` nodes get no position here.
        data.set("position", Data::list({parent[0] / 2, parent[1] / 2}));
    }
    // Text without a box grows from its anchor, so the anchor moves to the edge it is aligned to.
    // Any alignment but "left" and "center" takes the right edge.
    if (type->second == "text" && !line.has("size") && line.text("align", "center") != "center") {
        setDefault(line, "anchor", line.text("align") == "left" ? "0,0.5" : "1,0.5");
    }

    // The line whose size the children's percentages refer to. It may point to `picture`, which is
    // therefore declared outside the block.
    const Line* sized = &line;
    Line picture;
    if (line.has("picture")) {
        // Has to run before setAttributes(), as it adds attributes and removes `fit`.
        completeFromPicture(line);
        picture = pictureInfo(m_job, line.text("picture"), line);
        if (!line.has("size") && line.keyword != "atlas") sized = &picture;
    }
    setAttributes(data, line);

    std::string name = line.arg(0) == kNoName ? "" : line.arg(0);
    const bool animated = std::ranges::count(written.children, "animate", &Line::keyword) > 0;
    // A track finds its node by name, so an animated node without one gets a made-up name.
    if (animated && name.empty()) name = format("animated%zu", m_names.size());
    // The insertion stands first so that it happens for nodes without tracks too. That way an
    // animated node is refused if any earlier node has its name.
    if (!m_names.insert(name).second && animated)
        line.fail("an earlier node named " + name + " would get this one's tracks");
    if (!name.empty()) data.set("name", name);
    // Where the content has a size of its own, children are placed within that and not within the
    // visible frame.
    const char* sizeKey = sized->has("contentSize") ? "contentSize" : "size";
    addChildren(data, written, name, sized->has(sizeKey) ? sized->numbers(sizeKey, {0, 0}) : Size());
    return data;
}

/// Fills in what the picture's own source says, and turns `fit` into a scale.
void SceneBuilder::completeFromPicture(Line& line) {
    // What the line says itself wins, since all but the scale go in through setDefault(). The
    // slice is taken over only if the node is given a size.
    const std::string name = line.text("picture");
    const Line info = pictureInfo(m_job, name, line);
    if (info.has("slice") && line.has("size")) setDefault(line, "slice", info.text("slice"));
    if (line.keyword == "atlas") {
        for (const char* key : {"cell", "first"}) {
            if (info.has(key)) setDefault(line, key, info.text(key));
        }
        if (!line.has("cell")) line.fail(name + " was not made by `digits`, so the atlas needs a cell");
        setDefault(line, "text", "0");
    }
    for (const std::string look : {"pressed", "disabled"}) {
        // For "ok.png" this looks for "ok_pressed.png" and "ok_disabled.png". A button takes over
        // just those that exist.
        const std::string file = withoutExtension(name) + "_" + look + ".png";
        if (line.keyword == "button" && m_job.hasProduct(file)) setDefault(line, look, file);
    }
    if (line.has("fit")) {
        if (!info.has("size")) line.fail("the size of " + name + " is not known");
        const Size room = line.numbers("fit", {0, 0}), size = info.numbers("size");
        // The smaller ratio keeps the whole picture inside the room: 200 by 200 in 100 by 50 gives
        // min(0.5, 0.25) = 0.25.
        line.attributes.emplace_back("scale", numberText(std::min(room[0] / size[0], room[1] / size[1])));
        std::erase_if(line.attributes, [](const auto& entry) { return entry.first == "fit"; });
    }
}

void SceneBuilder::setAttributes(Data& data, const Line& line) {
    for (const auto& [written, value] : line.attributes) {
        const std::string key = written == "pt" ? "fontSize" : written;
        data.set(key, attribute(key, value, line));
    }
}

// Sorts nested lines: tracks and animation ranges go to the members for the timeline, and the
// others become child nodes. `name` is the node that owns the tracks, and `size` is what its
// children measure percentages against.
void SceneBuilder::addChildren(Data& data, const Line& line, std::string name, const Size& size) {
    Data children = Data::list();
    for (const Line& child : line.children) {
        if (child.keyword == "animate") {
            addTrack(child, name);
        } else if (child.keyword == "animation") {
            m_animations.set(child.arg(0),
                             Data::list(bounded({child.number(1), child.number(2)}, "animation", child)));
            m_lastFrame = std::max(m_lastFrame, child.number(2));
        } else {
            children.add(node(child, size));
        }
    }
    if (!children.empty()) data.set("children", std::move(children));
}

Data SceneBuilder::attribute(const std::string& key, const std::string& value, const Line& line) {
    const auto row =
        std::ranges::find_if(kKeys, [&](const auto& entry) { return entry.second.contains(key); });
    if (row == kKeys.end()) line.fail("a node has no attribute \"" + key + "\"");
    // The readers of Line look values up by key, so the single value is wrapped in a line that
    // keeps the place for error messages.
    const Line entry{line.where, line.keyword, {}, {{key, value}}, {}};
    switch (row->first) {
        case ValueKind::Text: break;
        case ValueKind::Number: return bounded({line.toNumber(value)}, key, line).front();
        case ValueKind::Pair: return Data::list(bounded(entry.numbers(key, {0, 0}), key, line));
        case ValueKind::Four: return Data::list(bounded(entry.numbers(key, {0, 0, 0, 0}), key, line));
        case ValueKind::Flag: return value == "true" || (value != "false" && entry.flag(key));
        case ValueKind::Color: return m_palette.color(value, line).rgbText();
        case ValueKind::ColorWithAlpha: return m_palette.color(value, line).rgbaText();
        case ValueKind::Picture: pictureInfo(m_job, value, line); break;
        case ValueKind::Font:
            // The two built-in names become paths, "display" for example "fonts/display.ttf".
            // Other fonts fall through and are recorded like files.
            if (value == "display" || value == "text") return "fonts/" + value + ".ttf";
            [[fallthrough]];
        // The file may be baked later than this scene, so it is only noted here. emplace keeps the
        // first line that names it.
        case ValueKind::File: m_links.emplace(value, line.where); break;
    }
    return value;
}

/// Reads "animate PROPERTY FRAME:VALUE[:EASE]...".
void SceneBuilder::addTrack(const Line& line, const std::string& nodeName) {
    line.allowOnly({"ease", "node"});
    m_node = "the track of \"" + nodeName + "\"";
    const std::string& property = line.arg(0);
    if (!kAnimatedKeys.contains(property)) line.fail("\"" + property + "\" cannot be animated");
    Data keys = Data::list();
    double previous = 0;
    // Runs at least once, so a track without keys still asks for argument 1.
    for (size_t i = 1; i < std::max<size_t>(line.args.size(), 2); ++i) {
        const std::vector<std::string> parts = split(line.arg(i), ':');
        if (parts.size() < 2 || parts.size() > 3) line.fail("write a key as FRAME:VALUE or FRAME:VALUE:EASE");
        // Frames are whole: 12.6 becomes 13. As `previous` starts at 0, a negative frame counts as
        // out of order, while two keys on the same frame are allowed.
        const double frame = bounded({std::round(line.toNumber(parts[0]))}, "frame", line).front();
        if (frame < previous) line.fail("the keys are not in order");
        previous = frame;
        Data key = Data::map().set("frame", frame).set("value", attribute(property, parts[1], line));
        // The ease of a key goes before that of the line, and "linear" is the default that is left
        // out of the file.
        const std::string ease = parts.size() > 2 ? parts[2] : line.text("ease", "linear");
        if (!isEase(ease)) line.fail("there is no ease \"" + ease + "\"");
        if (ease != "linear") key.set("ease", ease);
        keys.add(std::move(key));
    }
    m_lastFrame = std::max(m_lastFrame, previous);
    m_tracks.add(Data::map()
                     .set("node", line.text("node", nodeName))
                     .set("property", property)
                     .set("keys", std::move(keys)));
}

}  // namespace bake
