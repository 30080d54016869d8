/*
 * Turns a scene document into a tree of nodes. buildFile fetches the document and hands its root
 * to build, which makes the node by its type, applies the shared keys, recurses into the children
 * and last starts a timeline, so a node's subtree is complete before its animation runs. A "file"
 * node goes back through buildFile, and the stack of open files stops cycles, names the file in
 * errors and finds the timeline. The free functions before the Builder each read one part of a
 * description and keep no state.
 */
#include "widgets/SceneFile.h"

#include <algorithm>

#include "actions/Timeline.h"
#include "core/Log.h"
#include "scene/Particles.h"
#include "scene/ProgressSprite.h"
#include "scene/SceneDocument.h"
#include "widgets/Button.h"
#include "widgets/PageView.h"
#include "widgets/ScrollView.h"
#include "widgets/TextField.h"

namespace eng {
namespace {

Vec2 pointOf(const Value& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

Size sizeOf(const Value& pair) {
    return {pair[0].asFloat(), pair[1].asFloat()};
}

Insets insetsOf(const Value& four) {
    return {four[0].asFloat(), four[1].asFloat(), four[2].asFloat(), four[3].asFloat()};
}

// For keys that are on by default: an absent key gives the fallback, while a key set to false
// still counts as false.
bool flag(const Value& value, bool fallback) {
    return value.isNull() ? fallback : value.asBool();
}

/// Sprites and buttons keep their picture's size unless the description gives one.
template <class T>
void stretch(T& node, const Value& source) {
    // The slice is read only together with a size; without one it has no effect.
    if (!source["size"].isNull()) node.stretchTo(sizeOf(source["size"]), insetsOf(source["slice"]));
}

// A template so that "bar" reads the same keys as "sprite" and gets the concrete type back, on
// which it then sets its direction and percent.
template <class T>
RefPtr<T> buildSprite(const Value& source) {
    auto sprite = make<T>();
    if (const std::string picture = source["picture"].asString(); !picture.empty())
        sprite->setPicture(picture);
    stretch(*sprite, source);
    sprite->setFlippedX(source["flipX"].asBool());
    sprite->setFlippedY(source["flipY"].asBool());
    if (source["blend"].asString() == "add") sprite->setBlend(kBlendAdd);
    return sprite;
}

// Serves both Label and TextField. Keys tested with isNull keep the TextStyle's own default when
// they are absent.
template <class T>
RefPtr<T> buildLabel(const Value& source) {
    const std::string align = source["align"].asString();
    const std::string verticalAlign = source["valign"].asString();
    TextStyle style;
    style.font = source["font"].asString();
    if (!source["fontSize"].isNull()) style.fontSize = source["fontSize"].asFloat();
    style.color = Color::parse(source["textColor"].asString());
    style.outline = source["outline"].asFloat();
    if (!source["outlineColor"].isNull())
        style.outlineColor = Color::parse(source["outlineColor"].asString());
    style.shadow = source["shadow"].asFloat();
    style.box = sizeOf(source["size"]);
    // A word that is not recognised is no error: it falls through to Left here and to Top below.
    style.align = align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left;
    style.verticalAlign = verticalAlign == "middle"   ? VerticalAlign::Middle
                          : verticalAlign == "bottom" ? VerticalAlign::Bottom
                                                      : VerticalAlign::Top;
    auto label = make<T>();
    label->setStyle(std::move(style));
    label->setText(source["text"].asString());
    return label;
}

RefPtr<Node> buildButton(const Value& source) {
    auto button = Button::create(source["picture"].asString(), source["pressed"].asString(),
                                 source["disabled"].asString());
    stretch(*button, source);
    button->setEnabled(flag(source["enabled"], true));
    // A button takes touches unless told otherwise; a panel takes them only when its description
    // says so.
    button->setTouchEnabled(flag(source["touch"], true));
    button->setZoomsWhenPressed(flag(source["zoom"], true));
    return button;
}

RefPtr<Node> buildPanel(const Value& source) {
    auto panel = Widget::create();
    panel->setSize(sizeOf(source["size"]));
    if (!source["fill"].isNull()) panel->setFill(Color::parse(source["fill"].asString()));
    panel->setClipping(source["clip"].asBool());
    panel->setTouchEnabled(source["touch"].asBool());
    return panel;
}

/// Null for a type that is not known.
RefPtr<Node> buildTyped(const std::string& type, const Value& source) {
    // Read ahead for the two types that want their text at creation; buildLabel reads it again for
    // itself.
    const std::string text = source["text"].asString();
    if (type == "sprite") return buildSprite<Sprite>(source);
    if (type == "text") return buildLabel<Label>(source);
    if (type == "button") return buildButton(source);
    if (type == "panel") return buildPanel(source);
    if (type == "pages") return PageView::create(sizeOf(source["size"]));
    if (type == "particles") return Particles::create(source["file"].asString());
    if (type == "bitmapText") return BitmapLabel::create(text, source["font"].asString());
    if (type == "atlas") {
        // The added '0' means front() has a character to read even when the key holds no text, and
        // makes '0' the default: "A" becomes "A0" and gives 'A', an empty string gives '0'.
        const char first = (source["first"].asString() + '0').front();
        return AtlasLabel::create(text, source["picture"].asString(), sizeOf(source["cell"]), first);
    }
    if (type == "bar") {
        auto bar = buildSprite<ProgressSprite>(source);
        if (source["direction"].asString() == "left") bar->setFill(ProgressSprite::Fill::Left);
        // A bar without a percent is full, not empty.
        bar->setPercent(source["percent"].isNull() ? 100 : source["percent"].asFloat());
        return bar;
    }
    if (type == "scroll") {
        using enum ScrollView::Direction;
        // Any direction but "horizontal" scrolls vertically. A content size below the view's is
        // raised to it by the constructor.
        auto view =
            ScrollView::create(sizeOf(source["size"]), sizeOf(source["contentSize"]),
                               source["direction"].asString() == "horizontal" ? Horizontal : Vertical);
        view->setBounces(flag(source["bounce"], true));
        return view;
    }
    if (type == "field") {
        auto field = buildLabel<TextField>(source);
        field->setPlaceholder(source["placeholder"].asString());
        return field;
    }
    // An empty type and "node" end here too; build tells them from a mistake and makes a plain
    // node.
    return nullptr;
}

// Walks the keys that are present instead of asking for each, so an absent key leaves the node as
// it was. This matters for a "file" node, whose included root has already been through here: a
// "position" beside the "file" key replaces the root's own, and without one the root's stays. Keys
// that are not listed are passed over, as they belong to the type's builder.
void applyCommonKeys(Node& node, const Value& source) {
    for (const auto& [key, value] : source.asMap()) {
        if (key == "name") node.setName(value.asString());
        if (key == "tag") node.setTag(value.asInt());
        if (key == "z") node.setDepth(value.asInt());
        if (key == "position") node.setPosition(pointOf(value));
        if (key == "anchor") node.setAnchor(pointOf(value));
        if (key == "scale") node.setScale(value[0].asFloat(), value[1].asFloat());
        if (key == "rotation") node.setRotation(value.asFloat());
        if (key == "color") node.setColor(Color::parse(value.asString()));
        if (key == "opacity") node.setOpacity(value.asInt());
        if (key == "visible") node.setVisible(value.asBool());
    }
    // Set on every node built here, whatever the description says; there is no key to turn either
    // off.
    node.setCascadeColor(true);
    node.setCascadeOpacity(true);
}

/// Builds nodes, and knows which files it is inside so that one cannot include itself.
class Builder {
public:
    RefPtr<Node> buildFile(const std::string& file) {
        // m_open is the chain of files being built, not a list of those seen. A file that includes
        // another twice, side by side, is fine because the first is popped before the second
        // starts; A including B including A stops here.
        if (std::ranges::find(m_open, file) != m_open.end())
            fatal("%s: the scene includes itself", file.c_str());
        const Value& document = sceneDocument(file);
        // Pushed before the build, which reads m_open.back() for its messages and for timelines.
        m_open.push_back(file);
        auto root = build(document["root"]);
        m_open.pop_back();
        return root;
    }

private:
    RefPtr<Node> build(const Value& source) {
        const std::string type = source["type"].asString();
        const std::string file = source["file"].asString();
        // An included root takes this node's place without a wrapper, so the keys and children
        // given here are added to it.
        RefPtr<Node> node = type == "file" ? buildFile(file) : buildTyped(type, source);
        if (!node) {
            // A button or a panel built as a plain node would neither answer nor block a touch.
            if (!type.empty() && type != "node") {
                fatal("%s: \"%s\" has the unknown type \"%s\"", m_open.back().c_str(),
                      source["name"].asString().c_str(), type.c_str());
            }
            node = Node::create();
            // Only a plain node gets its size here. The typed builders read theirs themselves, and
            // a "size" beside a "file" is not used.
            node->setSize(sizeOf(source["size"]));
        }
        applyCommonKeys(*node, source);
        // Asks the node rather than the type, so that children given to a "file" whose root is a
        // PageView become pages as well.
        auto* pages = dynamic_cast<PageView*>(node.get());
        for (const Value& child : source["children"].asList()) {
            pages ? pages->addPage(build(child)) : node->addChild(build(child));
        }
        if (const std::string play = source["play"].asString(); !play.empty()) {
            // By now buildFile has popped the included file, so m_open.back() is the including
            // one; a "file" node must name its own file to get its own timeline.
            const auto timeline = Timeline::load(type == "file" ? file : m_open.back());
            node->runAction(timeline);
            // Any word that is not empty starts the timeline, but only "loop" passes true.
            timeline->play(play == "loop");
        }
        return node;
    }

    // Outermost file first; the last is the one whose nodes are being read.
    std::vector<std::string> m_open;
};

}  // namespace

RefPtr<Node> loadScene(std::string_view file) {
    return Builder().buildFile(std::string(file));
}

}  // namespace eng
