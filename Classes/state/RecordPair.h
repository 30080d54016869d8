#pragma once

#include <string>

// The two save records, loaded together at launch. Beside them lies a copy of the last pair that loaded
// cleanly, and a launch that finds either record damaged starts from that copy.
class RecordPair {
public:
    // The copy's file. Its name is not a record's, so nothing loads or sets it aside as one.
    static constexpr const char* kLastGoodFile = "lastgood.pair";

    // What a launch found, for the title screen to tell the player.
    struct Start {
        bool setAside = false;  // a damaged record was set aside, or one was lost
        bool restored = false;  // and the last good pair took the place of both records
        // Or, without a good copy, a record of the player's is played as it was found, or as it loads once
        // mended: not all of the progress starts afresh.
        bool partKept = false;
        // Why the game cannot start: a file of the save folder that the system could not read, which says
        // nothing of what it holds, or one that could not be set aside before something took its place.
        // Then nothing is loaded, and every file is where it was or set aside, as the text says.
        std::string refused;
    };

    // Loads both records, or writes fresh ones for those that are missing.
    static Start load();
    // What the last load found; the next call gives an empty report.
    static Start takeStart();
};
