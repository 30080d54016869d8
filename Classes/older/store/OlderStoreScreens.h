#pragma once

#include <span>

#include "ui/common/ScreenEntry.h"

/// The older store's screens and popups.
std::span<const ScreenEntry> olderStoreScreens();
