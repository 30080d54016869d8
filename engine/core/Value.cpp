/*
 * Stores a value as a type, a number and shared contents. Text has its number worked out once,
 * when it is made, so numeric reads just clamp that number. Reads of the wrong kind return
 * references to static empty objects, which lets lookups be chained without checks.
 */
#include "core/Value.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/Log.h"

namespace eng {
namespace {

const Value kNull;

/// The number that a text starts with, or 0. Unlike strtod it does not depend on the locale.
double leadingNumber(std::string_view text) {
    // from_chars takes neither leading blanks nor a plus, so " +12px" is cut to "12px" and gives
    // 12. Text of nothing else yields npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

double within(double number, double limit) {
    return std::isnan(number) ? 0 : std::clamp(number, -limit, limit);
}

}  // namespace

// The number is declared before the contents, so it is read before the text is moved away.
Value::Value(std::string text)
    : m_type(Type::Text),
      m_number(leadingNumber(text)),
      m_contents(std::make_shared<std::string>(std::move(text))) {}

Value::Value(ValueList list) : m_type(Type::List), m_contents(std::make_shared<ValueList>(std::move(list))) {}

Value::Value(ValueMap map) : m_type(Type::Map), m_contents(std::make_shared<ValueMap>(std::move(map))) {}

int Value::asInt() const {
    // The clamp is symmetric and stops at -INT_MAX, so INT_MIN needs its own case; 3e9 gives
    // INT_MAX and NaN gives 0.
    return m_number <= INT_MIN ? INT_MIN : static_cast<int>(within(m_number, INT_MAX));
}

float Value::asFloat() const {
    return static_cast<float>(within(m_number, FLT_MAX));
}

bool Value::asBool() const {
    // "2" and "true" are true; "0", "yes" and "True" are not.
    return m_number != 0 || (m_type == Type::Text && asString() == "true");
}

std::string Value::asString() const {
    switch (m_type) {
        case Type::Text: return *static_cast<const std::string*>(m_contents.get());
        case Type::Bool: return m_number != 0 ? "true" : "false";
        case Type::Number: return format("%.15g", m_number);
        default: return {};
    }
}

const ValueList& Value::asList() const {
    static const ValueList empty;
    return m_type == Type::List ? *static_cast<const ValueList*>(m_contents.get()) : empty;
}

const ValueMap& Value::asMap() const {
    static const ValueMap empty;
    return m_type == Type::Map ? *static_cast<const ValueMap*>(m_contents.get()) : empty;
}

const Value& Value::operator[](std::string_view key) const {
    return asMap().get(key);
}

const Value& Value::operator[](std::size_t index) const {
    // Anything but a list has size 0 here, so every index gives null.
    return index < asList().size() ? asList()[index] : kNull;
}

const Value& ValueMap::get(std::string_view key) const {
    const auto found = find(key);
    return found == end() ? kNull : found->second;
}

}  // namespace eng
