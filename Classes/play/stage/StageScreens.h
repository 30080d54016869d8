#pragma once

#include <span>

#include "ui/common/ScreenEntry.h"

/// The loading screen, the level itself and the stage's popups over it.
std::span<const ScreenEntry> stageScreens();
