#pragma once

// Reads and writes the main save record, which holds GameWorld's progress.
class GameRecord {
public:
    static constexpr const char* kName = "quorvatide";

    static void writeRMS();
    static void readRMS();
};
