/*
 * Wraps property-list values so that each step down the tree extends the place named in error
 * messages. Values are checked as they are asked for, and a failed check ends in eng::fatal.
 */
#include "state/tables/TableNode.h"

#include <charconv>
#include <cmath>

#include "core/Files.h"
#include "core/Log.h"

TableNode TableNode::load(const std::string& file) {
    std::string unread;
    eng::Value root = eng::files::readPropertyList(file, &unread);
    // Comes before the test for an empty root, so that a reading error is reported as itself and
    // not as a malformed table.
    if (!unread.empty()) eng::fatal("%s: %s", file.c_str(), unread.c_str());
    if (root.asMap().empty()) eng::fatal("%s: the table is malformed or empty", file.c_str());
    return {std::move(root), file + ": "};
}

TableNode TableNode::operator[](std::string_view key) const {
    const TableNode child(m_value[key], m_place + "/" + std::string(key));
    if (child.m_value.isNull()) child.fail("is missing");
    return child;
}

std::vector<std::string> TableNode::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_value.asMap()) keys.push_back(key);
    return keys;
}

std::vector<TableNode> TableNode::elements() const {
    if (m_value.asList().empty()) fail("is not a list with elements");
    std::vector<TableNode> nodes;
    for (const eng::Value& element : m_value.asList())
        nodes.push_back({element, m_place + "/" + std::to_string(nodes.size())});
    return nodes;
}

std::string TableNode::text() const {
    if (m_value.type() == eng::Value::Type::List || m_value.type() == eng::Value::Type::Map)
        fail("is not a text");
    return m_value.asString();
}

float TableNode::number() const {
    const std::string digits = text();
    const char* end = digits.data() + digits.size();
    float value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // The whole text must be one number: "12a" stops before the end and an empty text is an error.
    // from_chars also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) fail("is not a number");
    // The game turns these into ints, and adds and multiplies them.
    constexpr float kLargest = 1e7;
    if (std::abs(value) > kLargest) fail("is too large");
    return value;
}

float TableNode::amount() const {
    const float value = number();
    if (value < 0) fail("must not be negative");
    return value;
}

void TableNode::fail(const char* complaint) const {
    eng::fatal("%s %s", m_place.c_str(), complaint);
}
