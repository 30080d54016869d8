/*
 * Holds the rewards and difficulty that the level panel shows for each story level and its doufu
 * version. A second table, computed from the first at compile time, keeps only the material ids,
 * so the two cannot disagree. Both lookups take a level from 0 to 17 and return references into
 * these constant tables.
 */
#include "ui/home/LevelPanelTable.h"

namespace {

constexpr LevelReward coins(int amount) {
    return {LevelReward::kCoins, amount};
}
constexpr LevelReward diamonds(int amount) {
    return {LevelReward::kDiamonds, amount};
}
// Materials share one picture numbering with coins and diamonds, so their ids are shifted by 2:
// material(4, 3) is picture 6, amount 3.
constexpr LevelReward material(StufName id, int amount) {
    return {LevelReward::kFirstMaterial + id, amount};
}

struct Row {
    LevelPanelInfo story;
    LevelPanelInfo doufu;
};

// The row index is the level, so the order matters: level 7 is row 2-2. The first entry of a row
// is the story version, the second the doufu one.
constexpr Row LevelPanelTable[kStoryLevelCount] = {
    {{{material(0, 2), coins(100)}, 1}, {{coins(500), diamonds(5)}, 4}},              // 1-1
    {{{material(4, 3), coins(200)}, 2}, {{coins(1000), diamonds(5)}, 6}},             // 1-2
    {{{material(0, 2), material(4, 2)}, 4}, {{material(8, 5), diamonds(15)}, 10}},    // 1-3
    {{{material(1, 3), coins(500)}, 5}, {{material(9, 5), diamonds(5)}, 10}},         // 1-4
    {{{material(5, 3), coins(500)}, 5}, {{coins(2500), diamonds(5)}, 10}},            // 1-5
    {{{material(1, 3), material(5, 3)}, 4}, {{coins(3000), diamonds(25)}, 8}},        // 1-6
    {{{material(2, 4), coins(1000)}, 3}, {{material(10, 5), diamonds(5)}, 6}},        // 2-1
    {{{material(6, 5), coins(1000)}, 6}, {{material(11, 5), diamonds(5)}, 10}},       // 2-2
    {{{material(2, 5), material(6, 5)}, 5}, {{coins(4500), diamonds(5)}, 10}},        // 2-3
    {{{material(3, 5), coins(1500)}, 4}, {{material(12, 5), diamonds(5)}, 9}},        // 2-4
    {{{material(7, 5), coins(1500)}, 7}, {{material(13, 5), diamonds(5)}, 9}},        // 2-5
    {{{material(3, 5), material(7, 5)}, 8}, {{coins(6000), diamonds(50)}, 10}},       // 2-6
    {{{material(8, 5), material(3, 5)}, 6}, {{material(14, 5), diamonds(5)}, 10}},    // 3-1
    {{{material(9, 5), material(7, 5)}, 6}, {{material(15, 5), diamonds(5)}, 10}},    // 3-2
    {{{material(10, 5), material(7, 5)}, 8}, {{coins(7500), diamonds(5)}, 9}},        // 3-3
    {{{material(11, 5), material(12, 5)}, 7}, {{material(16, 5), diamonds(5)}, 10}},  // 3-4
    {{{material(13, 5), material(14, 5)}, 9}, {{coins(9500), diamonds(5)}, 10}},      // 3-5
    {{{material(15, 5), material(16, 5)}, 10}, {{coins(10000), diamonds(100)}, 10}},  // 3-6
};

constexpr LevelDrops dropsOf(const LevelPanelInfo& info) {
    LevelDrops drops;
    for (std::size_t i = 0; i < drops.size(); ++i) {
        // Coins give -2 and diamonds -1, so both leave their slot empty, while material 0 counts.
        // This needs StufName to be signed. Slots keep their places: story 1-1 gives material 0
        // and nothing, and story 1-3 gives 0 and 4.
        if (const StufName id = info.rewards[i].picture - LevelReward::kFirstMaterial; id >= 0) drops[i] = id;
    }
    return drops;
}

// The story levels, then their doufu versions.
constexpr auto LevelStufDropTable = [] {
    std::array<LevelDrops, 2 * kStoryLevelCount> table;
    for (int level = 0; level < kStoryLevelCount; ++level) {
        table[level] = dropsOf(LevelPanelTable[level].story);
        // The doufu half starts at 18, so doufu 1-4, level 3, is entry 21 and holds material 9 and
        // an empty slot.
        table[kStoryLevelCount + level] = dropsOf(LevelPanelTable[level].doufu);
    }
    return table;
}();

}  // namespace

const LevelPanelInfo& levelPanelInfo(int level, bool doufu) {
    return doufu ? LevelPanelTable[level].doufu : LevelPanelTable[level].story;
}

const LevelDrops& levelDrops(int level, bool doufu) {
    // The level is not checked: 18 with doufu false would land on the doufu entry of 1-1.
    return LevelStufDropTable[doufu ? kStoryLevelCount + level : level];
}
