#pragma once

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

/// The title screen's panel that says a damaged record was set aside, and whether the last good pair took
/// its place. It pops in after the screen's entrance and stays as long as the screen.
void addRecordsNotice(eng::Node* screen, bool restored);

}  // namespace menu
