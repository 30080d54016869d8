/*
 * Turns a tree of values into JSON or property-list text. Numbers and truth values are turned into
 * text when they are made, so the writers copy or escape that text and recurse only for lists and
 * maps. A map is two vectors in step, m_keys and m_items, which the writers pair by index. A map
 * must therefore be filled through set, because add alone stores no key.
 */
#include "core/Data.h"

#include <algorithm>

#include "core/Text.h"

namespace bake {
namespace {

std::string quoteJson(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += static_cast<unsigned char>(c) < ' ' ? format("\\u%04x", c) : std::string(1, c);
    }
    return out + '"';
}

}  // namespace

Data::Data(double number) : m_kind(Kind::Number), m_text(numberText(number)) {}

Data Data::list(const std::vector<double>& numbers) {
    Data result = list();
    for (const double number : numbers) result.add(number);
    return result;
}

Data& Data::set(const std::string& key, Data value) {
    const auto found = std::ranges::find(m_keys, key);
    if (found != m_keys.end()) {
        // The new value takes the old one's index, so a replaced entry keeps its place in the
        // output.
        m_items[found - m_keys.begin()] = std::move(value);
        return *this;
    }
    m_keys.push_back(key);
    return add(std::move(value));
}

Data& Data::add(Data value) {
    m_items.push_back(std::move(value));
    return *this;
}

bool Data::has(const std::string& key) const {
    return std::ranges::count(m_keys, key) > 0;
}

std::string Data::json() const {
    std::string out;
    writeJson(out, "\n");
    return out + "\n";
}

void Data::writeJson(std::string& out, const std::string& indent) const {
    if (m_kind != Kind::List && m_kind != Kind::Map) {
        out += m_kind == Kind::Text ? quoteJson(m_text) : m_text;
        return;
    }
    const bool isMap = m_kind == Kind::Map;
    out += isMap ? '{' : '[';
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (i > 0) out += ',';
        // Only a list or map with items in it starts a row of its own here, one space deeper than
        // its parent. Scalars and empty containers have no items and stay on the current row.
        if (!isMap && !m_items[i].empty()) out += indent + " ";
        if (isMap) out += quoteJson(m_keys[i]) + ":";
        m_items[i].writeJson(out, isMap ? indent : indent + " ");
    }
    out += isMap ? '}' : ']';
}

std::string Data::propertyList() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    writePropertyList(out, "\n");
    return out + "\n</plist>\n";
}

void Data::writePropertyList(std::string& out, const std::string& indent) const {
    const auto element = [](const std::string& tag, const std::string& text) {
        return "<" + tag + ">" + escapeXml(text) + "</" + tag + ">";
    };
    switch (m_kind) {
        case Kind::Text: out += element("string", m_text); return;
        case Kind::Number:
            out += element(m_text.find('.') == std::string::npos ? "integer" : "real", m_text);
            return;
        case Kind::Bool: out += "<" + m_text + "/>"; return;
        case Kind::List:
        case Kind::Map: break;
    }
    // The tag carries its own '>', so one string completes both the opening and the closing
    // element.
    const std::string tag = m_kind == Kind::Map ? "dict>" : "array>";
    out += "<" + tag;
    for (size_t i = 0; i < m_items.size(); ++i) {
        out += indent + " ";
        if (m_kind == Kind::Map) out += element("key", m_keys[i]);
        m_items[i].writePropertyList(out, indent + " ");
    }
    out += indent + "</" + tag;
}

}  // namespace bake
