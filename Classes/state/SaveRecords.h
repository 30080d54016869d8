#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "extension/io/RecordStore.h"
#include "state/GameRecord.h"
#include "state/uiRecord.h"

// The game's two records, and every save point's write of them. A save of both is one step, so that a kill
// or a crash never leaves the money of one beside the goods of the other; during the tutorial a save writes
// the main record alone, unless it asks for the second too.
namespace records {

// One record of the game: its name, what is wrong with its bytes, how they load, and what a save writes.
struct Kind {
    const char* name;
    RecordCheck (*check)(std::string_view bytes);
    void (*load)(std::string_view bytes);
    RecordStore::Entry (*entry)();
};
// The records in the order in which a save lists them and the last good pair holds them: the main one first.
// Everything that goes through the records by name goes through this table.
inline constexpr std::array<Kind, 2> kAll{{
    {GameRecord::kName, &GameRecord::check, &GameRecord::load, &GameRecord::entry},
    {uiRecord::kName, &uiRecord::check, &uiRecord::load, &uiRecord::entry},
}};
// The second record, which a save during the tutorial leaves out.
inline constexpr std::size_t kMenus = 1;

enum class Second {
    // Not before the tutorial is over: until then the second record keeps what the tutorial's own saves gave
    // it, and a save writes the main record alone, in one rename and with no list.
    AfterTutorial,
    // The steps of the tutorial, the loading screens, and every trade.
    Always,
};

// False when either record could not be written; then both stay as they were.
bool save(Second second = Second::AfterTutorial);

// Money changed hands for goods, or a reward was paid. The price and the goods, or the reward and the claim,
// live in different records, so both are written even during the tutorial: a claim that is paid and kept is
// never offered again, and a price is never kept without its goods.
inline bool saveTrade() {
    return save(Second::Always);
}

// For a prize that is shown being paid some moments after its price: saves the trade as it will be once `pay`
// has run, and leaves the game as it is now. Whatever stops the game meanwhile, the records hold the price
// with the prize; the screen pays it for real, and saves again, when it lands.
bool saveTradeAhead(const std::function<void()>& pay);

}  // namespace records
