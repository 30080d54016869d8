/*
 * Joins the screen tables of the areas into one list and looks names up in it. `find` wants the
 * exact name, case included, while `unknown` compares in lower case, so a name with wrong capitals
 * is refused but suggested. Both read the list through `all`, which builds it on first use.
 */
#include "app/ScreenCatalogue.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/Log.h"
#include "ingame/InGameScreens.h"
#include "older/menus/OlderMenuScreens.h"
#include "older/store/OlderStoreScreens.h"
#include "stage/StageScreens.h"

const std::vector<ScreenEntry>& ScreenCatalogue::all() {
    // Built once and never changed afterwards, so the entry pointers that `find` hands out stay
    // valid. The order of the tables is kept, and of two equal names `find` gives the first.
    static const std::vector<ScreenEntry> entries = [] {
        std::vector<ScreenEntry> joined;
        for (auto* table : {homeScreens, stageScreens, inGameScreens, armouryScreens, rewardScreens,
                            olderMenuScreens, olderStoreScreens}) {
            // Held in a local so that begin and end belong to the same object even if the table
            // function returns by value.
            const auto screens = table();
            joined.insert(joined.end(), screens.begin(), screens.end());
        }
        return joined;
    }();
    return entries;
}

const ScreenEntry* ScreenCatalogue::find(std::string_view name) {
    for (const ScreenEntry& entry : all()) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

namespace {

char lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), lower);
    return result;
}

/// The fewest letters to insert, delete or replace to turn one into the other.
std::size_t editDistance(std::string_view from, std::string_view to) {
    // After pass i, row[j] is the distance from the first i letters of `from` to the first j of
    // `to`. It starts with i = 0, where j letters must be inserted.
    std::vector<std::size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        // Keeps the previous pass's value at j - 1, which a single row overwrites. From "ab" to
        // "b" the row goes {0, 1}, {1, 1}, {2, 1}: distance 1.
        std::size_t diagonal = std::exchange(row[0], i);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t replaced = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, replaced}));
        }
    }
    return row.back();
}

}  // namespace

std::string ScreenCatalogue::unknown(std::string_view name) {
    constexpr std::size_t kMostShown = 5;
    // Case is no mistake worth a miss, and a part of a name ("pause") finds the screens that hold it.
    const std::string wanted = lowered(name);
    std::vector<std::pair<std::size_t, std::string_view>> near;
    for (const ScreenEntry& entry : all()) {
        const std::string candidate = lowered(entry.name);
        const std::size_t distance = editDistance(wanted, candidate);
        // From three letters on, as one or two would be found in far too many names.
        const bool holds = wanted.size() >= 3 && candidate.find(wanted) != std::string::npos;
        // One mistake is allowed for every four letters, but at least one: "stagescen" has 9
        // letters and may be 2 off.
        if (distance <= std::max<std::size_t>(1, wanted.size() / 4) || holds)
            near.emplace_back(distance, entry.name);
    }
    // Closest first; names equally far off keep the catalogue's order.
    std::ranges::stable_sort(near, {}, [](const auto& pair) { return pair.first; });
    std::string text = "no screen is named " + eng::quoted(name);
    for (std::size_t i = 0; i < near.size() && i < kMostShown; ++i)
        text += (i ? ", " : " (near it: ") + std::string(near[i].second);
    return near.empty() ? text : text + ")";
}
