#pragma once

#include <span>

#include "ui/common/ScreenEntry.h"

/// The screens that a level opens: its results, fail, revive, tip and pause screens, and a sweep's progress.
std::span<const ScreenEntry> inGameScreens();
