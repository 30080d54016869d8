// Bakes the ".table" sources into property lists and JSON files.
#include <algorithm>
#include <stdexcept>

#include "core/Data.h"
#include "core/Module.h"
#include "core/Text.h"

namespace bake {
namespace {

constexpr std::string_view kListItem = "-";

/// A leading apostrophe keeps a number or a truth value as text.
Data scalar(const std::string& word) {
    if (word.starts_with('\'')) return word.substr(1);
    if (word == "true" || word == "false") return word == "true";
    const auto number = parseNumber(word);
    return number ? Data(*number) : Data(word);
}

Data valueOf(const Line& line);

/// The list or dictionary that a line's attributes and children make.
Data collectionOf(const Line& line) {
    const bool isList = !line.children.empty() && line.children.front().keyword == kListItem;
    if (isList && !line.attributes.empty()) line.fail("a list has no keys");
    Data data = isList ? Data::list() : Data::map();
    for (const auto& [key, value] : line.attributes) data.set(key, scalar(value));
    for (const Line& child : line.children) {
        if ((child.keyword == kListItem) != isList) child.fail("keys and list items do not mix");
        if (data.has(child.keyword)) child.fail("the key \"" + child.keyword + "\" is given twice");
        if (isList) {
            data.add(valueOf(child));
        } else {
            data.set(child.keyword, valueOf(child));
        }
    }
    return data;
}

Data valueOf(const Line& line) {
    if (line.args.empty()) return collectionOf(line);
    if (!line.attributes.empty() || !line.children.empty())
        line.fail("a key has values or further keys, not both");
    if (line.args.size() == 1) return scalar(line.arg(0));
    Data list = Data::list();
    for (const std::string& word : line.args) list.add(scalar(word));
    return list;
}

/// The game refuses a table with a larger number: it turns them into ints, and adds and multiplies them.
constexpr double kLargest = 1e7;
constexpr double kTopRating = 10;

/// A value that the game takes away from the player, or shows on a scale of ten. Out of these bounds a
/// purchase would pay the player, or a bar or a row of stars overflow.
struct Bound {
    const char* file;
    const char* key;  ///< in a JSON table, the header's name of the column
    double most;
};
constexpr Bound kBounds[] = {
    {"json_weapon.json", "num1", kLargest},
    {"json_weapon.json", "price1", kLargest},
    {"json_weapon.json", "num2", kLargest},
    {"json_weapon.json", "price2", kLargest},
    {"json_weapon.json", "coins", kLargest},
    {"json_weapon.json", "diamonds", kLargest},
    {"json_weapon.json", "stars", kTopRating},
    {"json_weapon.json", "attack", kLargest},
    {"json_weapon.json", "clip", kLargest},
    {"json_weapon.json", "speed", kTopRating},
    {"json_weapon.json", "interval", kTopRating},
    {"plist/weaponSystem.plist", "money", kLargest},
    {"plist/weaponSystem.plist", "zuanshi", kLargest},
    {"plist/weaponSystem.plist", "bulletmoney", kLargest},
    {"plist/weaponSystem.plist", "xingxing", kLargest},
    {"plist/skillUpdate.plist", "coins", kLargest},
    {"plist/skillUpdate.plist", "zuanshi", kLargest},
};

/// Checks the numbers below a value, which `object` names and which lies under `key`.
void checkNumbers(const std::string& file, const Data& value, const std::string& object,
                  const std::string& key) {
    if (value.kind() == Data::Kind::Number) {
        const double number = std::stod(value.text());
        const auto bound =
            std::ranges::find_if(kBounds, [&](const Bound& b) { return b.file == file && b.key == key; });
        const double least = bound == std::end(kBounds) ? -kLargest : 0;
        const double most = bound == std::end(kBounds) ? kLargest : bound->most;
        if (number < least || number > most) {
            throw std::runtime_error(format("%s: %s has %.15g in \"%s\", outside %.15g to %.15g",
                                            file.c_str(), object.c_str(), number, key.c_str(), least, most));
        }
    }
    for (size_t i = 0; i < value.items().size(); ++i) {
        const bool isMap = value.kind() == Data::Kind::Map;
        const std::string path = isMap ? object + "/" + value.keys()[i] : object;
        checkNumbers(file, value.items()[i], path, isMap ? value.keys()[i] : key);
    }
}

/// A JSON table is a header row of column names and rows that each begin with their id.
void checkRows(const std::string& file, const Data& table) {
    const std::vector<Data>& rows = table.items();
    for (size_t row = 1; row < rows.size(); ++row) {
        const std::vector<Data>& cells = rows[row].items();
        for (size_t column = 0; column < cells.size(); ++column) {
            const std::vector<Data>& header = rows.front().items();
            checkNumbers(file, cells[column], cells.front().text(),
                         column < header.size() ? header[column].text() : std::to_string(column));
        }
    }
}

void bakeTables(Job& job, const std::string& source) {
    for (const Line& line : job.source(source)) {
        if (line.keyword != "table") line.fail("\"" + line.keyword + "\" is neither a table nor a template");
        const Data data = collectionOf(line);
        const std::string& file = line.arg(0);
        blaming(line, [&] {
            const bool isJson = file.ends_with(".json");
            isJson ? checkRows(file, data) : checkNumbers(file, data, "", "");
            job.write(file, isJson ? data.json() : data.propertyList());
        });
    }
}

}  // namespace

void planTables(Plan& plan) {
    plan.addForEach(".table", bakeTables);
}

}  // namespace bake
