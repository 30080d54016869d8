#pragma once

#include "extension/io/RecordStore.h"

// Reads and writes the second save record, which holds the menus' state and the weapon lock table.
class uiRecord {
public:
    static constexpr const char* kName = "derur";

    // Writes nothing until the tutorial is over, unless forced.
    static void writeRMS(bool force);
    static void readRMS();
    // Whether a save point writes this record: not until the tutorial is over, unless forced.
    static bool isDue(bool force);
    // The record as it stands now, for a save of both records.
    static RecordStore::Entry entry();
};
