#pragma once

#include <string>
#include <string_view>

#include "extension/io/RecordStore.h"

// Reads and writes the second save record, which holds the menus' state and the weapon lock table.
// Nothing in the game calls readRMS and writeRMS. The launch loads the records through RecordPair::load, and
// every save point writes them through records::save (SaveRecords.h).
class uiRecord {
public:
    static constexpr const char* kName = "derur";

    // Writes nothing until the tutorial is over, unless forced.
    static void writeRMS(bool force);
    // Loads the records as a start does (RecordPair::load), and says what it found of this one.
    static RecordState readRMS();

    // What the one check of the record layer finds of a record's bytes: sound, mended (and what loading
    // them mends) or damaged (and why), for the log.
    static RecordCheck check(std::string_view bytes);
    // Loads bytes that check() found sound or mended, mended where it said.
    static void load(std::string_view bytes);
    // Whether a save point writes this record: not until the tutorial is over, unless forced.
    static bool isDue(bool force);
    // The record as it stands now, for a save of both records.
    static RecordStore::Entry entry();
};
