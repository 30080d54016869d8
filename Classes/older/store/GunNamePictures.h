#pragma once

#include "extension/utils/GunType.h"

/// The frame that spells a gun's name; null for a gun that the older store does not sell.
const char* gunNamePicture(GunType gun);
