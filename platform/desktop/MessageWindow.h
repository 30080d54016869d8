#pragma once

#include <string>

namespace desktop {

/// A message to the player in a window of the game's own, drawn with its renderer and its faces, for a
/// desktop whose own message box cannot open (no helper program, no fonts on the X server). It shows the
/// title, the text on as many lines as it needs and one button.
///
/// Returns when the button, Enter or Escape is pressed or the window is closed; false at once when no window
/// can be shown, as without a display. Needs the game's resources for its faces, and no other window of the
/// engine's open.
bool showOwnMessage(const std::string& title, const std::string& text);

}  // namespace desktop
