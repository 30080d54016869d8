#pragma once

// Reads and writes the second save record, which holds the menus' state and the weapon lock table.
class uiRecord {
public:
    static constexpr const char* kName = "derur";

    // Writes nothing until the tutorial is over, unless forced.
    static void writeRMS(bool force);
    static void readRMS();
};
