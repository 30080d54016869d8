#pragma once

#include <functional>

struct ScreenEntry;

/// Ways straight to a level or a screen, for `--open` and the driver. Each goes through the real loading
/// screen, calling `step` for every frame, and gives false when the destination did not come up.
namespace shortcuts {

using Step = std::function<void()>;

enum class Mode { Story, Doufu, Endless, Reward };

void skipTutorial();
bool enterHome(const Step& step);
/// `index` counts the story levels from 0. It puts the tutorial behind the player,
/// unless this is the first level and its lessons are due.
bool enterLevel(Mode mode, int index, const Step& step);
bool openScreen(const ScreenEntry& screen, const Step& step);

}  // namespace shortcuts
