#pragma once

#include <array>
#include <string>
#include <string_view>

#include "extension/io/RecordStore.h"

// The two save records, loaded together at launch: the one way in which the game loads them. Beside them
// lies "lastgood.pair", a copy of the last pair that a start found sound.
class RecordPair {
public:
    // The copy's file. Its name is not a record's, so nothing loads or sets it aside as one.
    static constexpr const char* kLastGoodFile = "lastgood.pair";

    // What a launch found, for the title screen to tell the player.
    struct Start {
        bool setAside = false;  // a record that was not sound was set aside as found, or one was lost
        bool restored = false;  // and the last good pair took the place of both records
        // Or, without a good copy, a record of the player's is played as it was found, or as it loads once
        // mended: not all of the progress starts afresh.
        bool partKept = false;
        // The first value that a record played mended holds as found, with the record's file and the file
        // that keeps it so: "quorvatide_db, byte 4: the gun slot in hand is 99, kept at 5, ...".
        std::string mended;
        // Why the game cannot start: a file of the save folder that the system could not read, which says
        // nothing of what it holds, or one that could not be set aside before something took its place.
        // Then nothing is loaded, and every file is where it was or set aside, as the text says.
        std::string refused;
        // What the start found of each record, by its name.
        std::array<RecordState, 2> found{RecordState::Missing, RecordState::Missing};
        RecordState stateOf(std::string_view name) const;
    };

    // Reads every file of the save folder that a start needs, once, and then: finishes a save that a stop
    // cut short, or sets aside one that cannot be finished whole; keeps, as found, each record that is not
    // sound (a damaged one is moved aside, a mended one copied beside its name until a save replaces it);
    // plays a mended record mended and writes it in the game's own form; restores the last good
    // pair in place of a record that cannot be loaded at all, or of records that may no longer belong
    // together; writes fresh records for those that are missing; and keeps the pair as the last good one
    // when both were found sound. It refuses where a file cannot be read now or cannot be kept aside before
    // something takes its place.
    static Start load();
    // What the last load found; the next call gives an empty report.
    static Start takeStart();
};
