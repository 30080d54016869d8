#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Value;
class ValueMap;
using ValueList = std::vector<Value>;

/// An immutable value of a property list, a map object or a JSON file. Text, numbers and booleans convert
/// into each other on reading, and reading the wrong kind gives zero or empty. Copies share their contents.
class Value {
public:
    enum class Type { Null, Bool, Number, Text, List, Map };

    Value() = default;
    Value(bool value) : m_type(Type::Bool), m_number(value) {}
    Value(int value) : m_type(Type::Number), m_number(value) {}
    Value(double value) : m_type(Type::Number), m_number(value) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(std::string text);
    Value(ValueList list);
    Value(ValueMap map);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::Null; }

    /// Truncates toward zero and saturates.
    int asInt() const;
    float asFloat() const;
    bool asBool() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    /// The null value when there is no such key or element.
    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

private:
    Type m_type = Type::Null;
    double m_number = 0;
    std::shared_ptr<const void> m_contents;
};

class ValueMap : public std::map<std::string, Value, std::less<>> {
public:
    using map::map;

    /// The null value when there is no such key.
    const Value& get(std::string_view key) const;
};

/// Both give the null value for malformed text and say why in `error`.
Value parsePropertyList(std::string_view xml, std::string& error);
Value parseJson(std::string_view json, std::string& error);

}  // namespace eng
