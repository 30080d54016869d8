#pragma once

#include <functional>

// Every save point writes the two records as one step, so that a kill or a crash never leaves the money of
// one beside the goods of the other.
namespace records {

enum class Second {
    // Not before the tutorial is over: until then the second record keeps what the tutorial's own saves gave
    // it.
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
