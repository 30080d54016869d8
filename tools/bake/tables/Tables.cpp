// Bakes the ".table" sources into property lists and JSON files.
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

void bakeTables(Job& job, const std::string& source) {
    for (const Line& line : job.source(source)) {
        if (line.keyword != "table") line.fail("\"" + line.keyword + "\" is neither a table nor a template");
        const Data data = collectionOf(line);
        blaming(line, [&] { job.write(line.arg(0), line.arg(0).ends_with(".json") ? data.json() : data.propertyList()); });
    }
}

}  // namespace

void planTables(Plan& plan) {
    plan.addForEach(".table", bakeTables);
}

}  // namespace bake
