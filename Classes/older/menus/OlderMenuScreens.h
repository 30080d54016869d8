#pragma once

#include <span>

#include "ui/common/ScreenEntry.h"

/// The older menus' screens and popups.
std::span<const ScreenEntry> olderMenuScreens();
