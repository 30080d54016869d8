#include "app/ScreenCatalogue.h"

const std::vector<ScreenEntry>& ScreenCatalogue::all() {
    static const std::vector<ScreenEntry> entries = [] {
        std::vector<ScreenEntry> joined;
        for (auto* table : {homeScreens, stageScreens, inGameScreens, armouryScreens, rewardScreens,
                            olderMenuScreens, olderStoreScreens}) {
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
