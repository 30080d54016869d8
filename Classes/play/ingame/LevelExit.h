#pragma once

/// The two ways out of a running level. Both fade to the loading screen.
namespace level_exit {

void toMenus();
/// Builds the selected level anew, in the mode that is being played.
void replay();

}  // namespace level_exit
