#include "state/SaveRecords.h"

#include <vector>

#include "state/GameRecord.h"
#include "state/uiRecord.h"

namespace records {

bool save(Second second) {
    std::vector<RecordStore::Entry> due{GameRecord::entry()};
    if (uiRecord::isDue(second == Second::Always)) due.push_back(uiRecord::entry());
    return RecordStore::saveTogether(due);
}

}  // namespace records
