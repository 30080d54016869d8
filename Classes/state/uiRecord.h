#pragma once

#include <string>
#include <string_view>

#include "extension/io/RecordStore.h"

// Reads and writes the second save record, which holds the menus' state and the weapon lock table.
// Nothing in the game calls readRMS and writeRMS.
class uiRecord {
public:
    static constexpr const char* kName = "derur";

    // Writes nothing until the tutorial is over, unless forced.
    static void writeRMS(bool force);
    // Loads the record's file, unless it is missing or damaged. A damaged file is set aside, and so is one
    // that loads only mended, as it was found.
    static RecordState readRMS();

    // What is wrong with a record's bytes, for the log, and what loading them would mend.
    static RecordCheck check(std::string_view bytes);
    // Loads bytes that check() found loadable, mended where it said.
    static void load(std::string_view bytes);
    // Whether a save point writes this record: not until the tutorial is over, unless forced.
    static bool isDue(bool force);
    // The record as it stands now, for a save of both records.
    static RecordStore::Entry entry();
};
