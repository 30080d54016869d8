#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Value.h"

// A value of a property-list table that knows where it came from. The game cannot run on a broken table, so
// asking for what is not there stops the start with a message that names the file and the key.
class TableNode {
public:
    // The file's root, a dictionary with at least one entry.
    static TableNode load(const std::string& file);

    bool has(std::string_view key) const { return !m_value[key].isNull(); }
    TableNode operator[](std::string_view key) const;
    std::vector<std::string> keys() const;
    std::vector<TableNode> elements() const;

    std::string text() const;
    float number() const;
    int integer() const { return eng::Value(number()).asInt(); }
    // A price or a count that is taken away: a negative one would pay the player.
    float amount() const;

    [[noreturn]] void fail(const char* complaint) const;

private:
    TableNode(eng::Value value, std::string place) : m_value(std::move(value)), m_place(std::move(place)) {}

    eng::Value m_value;
    std::string m_place;  // such as "plist/enemyInfo.plist: /boy/coins/max"
};
