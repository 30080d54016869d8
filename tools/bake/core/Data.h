#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bake {

/// A tree of values to write as JSON or as a property list. A map keeps the order its keys were set in.
class Data {
public:
    enum class Kind { Text, Number, Bool, List, Map };

    Data(std::string text) : m_kind(Kind::Text), m_text(std::move(text)) {}
    Data(const char* text) : Data(std::string(text)) {}
    Data(double number);
    Data(int number) : Data(static_cast<double>(number)) {}
    Data(bool value) : m_kind(Kind::Bool), m_text(value ? "true" : "false") {}
    static Data list() { return Data(Kind::List); }
    static Data list(const std::vector<double>& numbers);
    static Data map() { return Data(Kind::Map); }

    /// Adds a map's entry or replaces it.
    Data& set(const std::string& key, Data value);
    Data& add(Data value);
    bool has(const std::string& key) const;
    bool empty() const { return m_items.empty(); }

    Kind kind() const { return m_kind; }
    /// A text, or a number or a truth value as written.
    const std::string& text() const { return m_text; }
    const std::vector<Data>& items() const { return m_items; }
    /// A map's keys, in the order of its items.
    const std::vector<std::string>& keys() const { return m_keys; }

    std::string json() const;
    std::string propertyList() const;

private:
    explicit Data(Kind kind) : m_kind(kind) {}
    void writeJson(std::string& out, const std::string& indent) const;
    void writePropertyList(std::string& out, const std::string& indent) const;

    Kind m_kind;
    std::string m_text;
    std::vector<std::string> m_keys;
    std::vector<Data> m_items;
};

}  // namespace bake
