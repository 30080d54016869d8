/*
 * Turns art sources into a list of items to make and an index of drawings by name, following
 * imports as it goes. A source's own drawings are entered before those of its imports, and the
 * index keeps the first entry for a name, so the earlier one wins. The kit is loaded only when a
 * lookup misses. An alias stays as written until a lookup reaches it, and is then rewritten in
 * place as a picture.
 */
#include "art/Symbols.h"

#include <algorithm>
#include <cmath>

#include "core/Job.h"
#include "core/Text.h"

namespace bake {
namespace {

constexpr const char* kKitFolder = "art/kit/";
constexpr const char* kPrelude = "art/kit/templates.inc";

/// Lifts what is indented under `sheet` and `folder` lines to their level.
void flatten(Lines& lines, std::vector<Line*>& out) {
    for (Line& line : lines) {
        out.push_back(&line);
        if (line.keyword == "sheet" || line.keyword == "folder") flatten(line.children, out);
    }
}

}  // namespace

std::vector<ArtItem> Symbols::load(const std::string& source) {
    std::vector<ArtItem> items;
    // The source is marked as loaded before its imports are followed, so sources that import each
    // other end the recursion; a second load gives no items. A list never moves its elements, so
    // pointers to these lines stay valid as more sources come in.
    if (m_loaded.insert(source).second) collect(m_files.emplace_back(m_job.source(source, kPrelude)), items);
    for (const ArtItem& item : items) {
        if (item.line->keyword != "import") continue;
        if (!m_job.tryRead(item.line->arg(0))) item.line->fail("there is no source " + item.line->arg(0));
        // The items are dropped: an import only makes its drawings known.
        load(item.line->arg(0));
    }
    return items;
}

void Symbols::collect(Lines& lines, std::vector<ArtItem>& items) {
    std::vector<Line*> flat;
    flatten(lines, flat);
    std::string sheet, folder;
    for (Line* line : flat) {
        const std::string& name = line->arg(0);
        if (line->keyword == "sheet") {
            sheet = withoutExtension(name);
            folder.clear();
        } else if (line->keyword == "folder") {
            sheet.clear();
            folder = name == "." ? "" : name + "/";
        } else {
            // A name with a slash ignores the sheet or folder in force. Under "folder ui", "star"
            // becomes "ui/star", while "fx/star" stays as it is.
            const bool isPath = name.find('/') != std::string::npos;
            items.push_back({line, isPath ? "" : sheet, isPath ? name : folder + name});
            if (line->keyword != "picture" && line->keyword != "symbol" && line->keyword != "alias") continue;
            m_drawings.emplace(items.back().name, line);
            m_drawings.emplace(name, line);
        }
    }
}

const Line& Symbols::find(const std::string& name, const Line& user) {
    const auto lookUp = [&]() -> Line* {
        for (const std::string& key : {name, name + ".png"}) {
            if (const auto found = m_drawings.find(key); found != m_drawings.end()) return found->second;
        }
        return nullptr;
    };
    Line* drawing = lookUp();
    if (!drawing) {
        for (const std::string& source : m_job.sources(kKitFolder, ".art")) load(source);
        drawing = lookUp();
    }
    if (!drawing)
        user.fail("there is no picture or symbol \"" + name + "\" here, in an import or in the kit");
    if (drawing->keyword == "alias") resolveAlias(*drawing);
    return *drawing;
}

/// Rewrites "alias NEW OLD [W H]" as a picture that uses OLD.
void Symbols::resolveAlias(Line& alias) {
    // The keyword changes before OLD is looked up, so aliases that name each other do not recurse
    // for ever.
    alias.keyword = "picture";
    const Line written = alias;
    alias.args.resize(1);
    const Line& old = find(written.arg(1), written);
    Line use{written.where, "use", {written.arg(1), "0", "0"}, written.attributes, {}};
    alias.attributes = {{"centered", "1"}};
    // "alias A B 40 30" becomes "picture A 40 30" that holds "use B 0 0 40 30".
    if (written.args.size() > 2) {
        for (Line* line : {&alias, &use})
            line->args.insert(line->args.end(), {written.arg(2), written.arg(3)});
    } else if (old.args.size() > 1) {
        const std::vector<double> scale = written.numbers("scale", {1, 1});
        for (const size_t axis : {0, 1}) {
            // Without a size of its own, the alias takes OLD's, scaled and rounded up: 33 at scale
            // -0.5 gives 17.
            alias.args.push_back(numberText(std::ceil(old.number(axis + 1) * std::abs(scale[axis]))));
        }
    }
    alias.children.insert(alias.children.begin(), std::move(use));
}

}  // namespace bake
