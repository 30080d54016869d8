#pragma once

#include <string>

namespace eng {
class Node;
}

namespace menu {

/// Tells the player, over whatever screen or level is on show, that a save could not be written, with the
/// file and the reason. The notice slides in at the top, takes no touches and goes by itself; while it
/// shows, another call does nothing.
void showSaveFailed();
/// Tells the player, the same way, that the level they chose cannot be played because its map is broken.
void showLevelRefused();

/// What a start that set a damaged record aside did in its place.
enum class RecordsTold {
    Restored,  // the last good pair took the place of both records
    Mended,    // a record was played mended, and the rest as it was found
    PartKept,  // without a good copy, some of the progress was played as it was found, or mended
    Lost,      // without a good copy, all of it starts afresh
};
/// The title screen's panel that says a damaged record was set aside, and what took its place; for a mended
/// record, `mended` names the value that was mended. It pops in after the screen's entrance and stays as long
/// as the screen.
void addRecordsNotice(eng::Node* screen, RecordsTold told, const std::string& mended = {});

}  // namespace menu
