#pragma once

#include "extension/io/RecordStore.h"

// Reads and writes the main save record, which holds GameWorld's progress.
class GameRecord {
public:
    static constexpr const char* kName = "quorvatide";

    static void writeRMS();
    static void readRMS();
    // The record as it stands now, for a save of both records.
    static RecordStore::Entry entry();
};
