#pragma once

#include "extension/utils/GunType.h"

/// How the older screens show each gun. Every look-up gives null for a gun that the store does not sell.
namespace older_guns {

inline constexpr int kCardCount = 18;

/// The gun of a card position; a value that is no position comes back unchanged.
GunType gunOfCard(int item);
/// The card position of a gun, or -1.
int cardOfGun(GunType gun);

const char* cardPicture(GunType gun);
const char* smallIcon(GunType gun);
const char* trackingName(GunType gun);

}  // namespace older_guns
