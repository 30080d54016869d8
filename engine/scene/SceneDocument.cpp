/*
 * Reads a scene file, checks its shape and numbers, and keeps the parsed result for later calls. A
 * request goes through the cache to readDocument(), which walks the node tree and then the
 * timeline before the document is handed out. Any failure ends in fatal() with the file's name
 * and, for a number, the place where it stands, so code that gets a document can rely on a root
 * map and on the bounds checked here.
 */
#include "scene/SceneDocument.h"

#include <cmath>

#include "core/Files.h"
#include "core/Log.h"
#include "core/NameMap.h"
#include "core/TestReset.h"

namespace eng {
namespace {

/// Far beyond any position, size, frame or colour of a screen, and well inside what a float and an int hold.
constexpr double kLargestNumber = 100'000;

/// The first number out of bounds below `value`, as "KEY 1e+300", or empty.
std::string outOfBounds(const Value& value, const std::string& key) {
    // The test asks whether the number fits, not whether it is too large, so a NaN, for which each
    // comparison is false, is reported as well.
    if (value.type() == Value::Type::Number) {
        const bool fits = std::abs(value.asFloat()) <= kLargestNumber;
        return fits ? std::string() : key + " " + value.asString();
    }
    // Elements keep the key of their list, nested lists included: 5 and 200000 under "position"
    // are reported as "position" with the second number.
    if (value.type() == Value::Type::List) {
        for (const Value& element : value.asList()) {
            if (std::string found = outOfBounds(element, key); !found.empty()) return found;
        }
    }
    // Text, flags and nulls count as fitting. So does a map, whose fields are not searched, which
    // is why nodes and track keys are walked by the callers.
    return {};
}

/// Names a node by the names on its way below the root, "Panel/Button_kaishi"; one without a name by its
/// type.
void checkNode(const std::string& file, const Value& node, const std::string& way, bool isRoot = false) {
    // An unnamed node of type "Sprite" below "Panel" is reported as "Panel/(Sprite)", and one
    // without a type as "Panel/(node)".
    const std::string name = node["name"].asString();
    const std::string type = node["type"].isNull() ? "node" : node["type"].asString();
    const std::string self = name.empty() ? "(" + type + ")" : name;
    const std::string here = isRoot ? name : way.empty() ? self : way + "/" + self;
    for (const auto& [key, value] : node.asMap()) {
        // Left to the recursion below, which reports a child's numbers under the child's own path.
        if (key == "children") continue;
        if (const std::string found = outOfBounds(value, key); !found.empty())
            fatal("%s: %s has the %s, beyond %.15g either way", file.c_str(),
                  here.empty() ? "the root" : here.c_str(), found.c_str(), kLargestNumber);
    }
    for (const Value& child : node["children"].asList()) checkNode(file, child, here);
}

// Covers the timeline's own fields, then its animations, then the keys of its tracks. The last two
// get passes of their own so that the message can name the animation, or the node and property, at
// fault.
void checkTimeline(const std::string& file, const Value& timeline) {
    for (const auto& [key, value] : timeline.asMap()) {
        if (key == "tracks") continue;
        if (const std::string found = outOfBounds(value, key); !found.empty())
            fatal("%s: the timeline has the %s, beyond %.15g either way", file.c_str(), found.c_str(),
                  kLargestNumber);
    }
    for (const auto& [name, frames] : timeline["animations"].asMap()) {
        if (const std::string found = outOfBounds(frames, "animation \"" + name + "\""); !found.empty())
            fatal("%s: the timeline has the %s, beyond %.15g either way", file.c_str(), found.c_str(),
                  kLargestNumber);
    }
    for (const Value& track : timeline["tracks"].asList()) {
        for (const Value& key : track["keys"].asList()) {
            // A value may be a number or a list such as a pair of coordinates; outOfBounds()
            // handles both.
            for (const char* field : {"frame", "value"}) {
                const std::string found = outOfBounds(key[field], field);
                if (found.empty()) continue;
                fatal("%s: the track of \"%s\" %s has the %s, beyond %.15g either way", file.c_str(),
                      track["node"].asString().c_str(), track["property"].asString().c_str(), found.c_str(),
                      kLargestNumber);
            }
        }
    }
}

// The order matters: a parse error is reported with its own reason before the root is looked at,
// and the root must be a map before checkNode() walks its fields.
Value readDocument(const std::string& file) {
    if (!files::exists(file)) fatal("%s: the scene file is missing", file.c_str());
    std::string unread;
    Value document = files::readJson(file, &unread);
    if (!unread.empty()) fatal("%s: %s", file.c_str(), unread.c_str());
    if (document["root"].type() != Value::Type::Map)
        fatal("%s: the scene file is malformed or has no root", file.c_str());
    checkNode(file, document["root"], "", true);
    checkTimeline(file, document["timeline"]);
    return document;
}

}  // namespace

// The map is allocated and never deleted, so it can still be used while other static objects are
// destroyed. The reset step empties it, after which references handed out earlier must not be
// used.
const Value& sceneDocument(std::string_view file) {
    static auto& documents = *new NameMap<Value>;
    static const ResetStep forgettable([] { documents.clear(); });
    return cached(documents, file, [file] { return readDocument(std::string(file)); });
}

}  // namespace eng
