/*
 * Gathers the entries that are due into one joint write, and can write a trade's outcome early by
 * paying, saving and then putting the live progress back.
 */
#include "state/SaveRecords.h"

#include <vector>

#include "state/GameWorld.h"
#include "state/uiRecord.h"
#include "state/uiTools.h"

namespace records {

bool save(Second second) {
    std::vector<RecordStore::Entry> due;
    for (std::size_t record = 0; record < kAll.size(); ++record) {
        if (record != kMenus || uiRecord::isDue(second == Second::Always))
            due.push_back(kAll[record].entry());
    }
    return RecordStore::saveTogether(due);
}

bool saveTradeAhead(const std::function<void()>& pay) {
    GameProgress& game = *GameWorld::shared();
    MenuProgress& menus = *uiTools::getInstance();
    const GameProgress gameNow = game;
    const MenuProgress menusNow = menus;
    pay();
    const bool saved = saveTrade();
    // Runs even when the save failed. `pay` must change nothing outside these two objects, since
    // nothing else is put back.
    game = gameNow;
    menus = menusNow;
    return saved;
}

}  // namespace records
