#pragma once

#include "extension/advance/SpriteButton.h"

namespace eng {
class BitmapLabel;
}

class UIStoreLayer;

/// The steps of the store's tutorial. Each is a teaching id and the tag of its spotlight.
namespace StoreLesson {
enum : int {
    kBuyGun = 101,
    kConfirmPurchase = 102,
    kEquipGun = 103,
    kUpgradeGun = 104,
    kStartLevel = 105,
    kOpenSkills = 106,
    kUpgradeSkill = 107,
    kBackToWeapons = 108,
    kStartAgain = 109,
};
}

/// What the pages of the older store share.
namespace store {

inline constexpr eng::Vec2 kTopLeft{0, 1};
inline constexpr eng::Color kGreyed{166, 166, 166};
/// How hard a flicked list brakes, in points a second each second, and how far it may glide.
inline constexpr float kListDeceleration = 600;
inline constexpr float kLongestGlide = 800;
inline constexpr const char* kEmptySlotPicture = "aocao_zhuangbei.png";

/// The store that a page, or a part of one, is shown in.
UIStoreLayer& of(const eng::Node& node);

bool isTeaching();
/// The tutorial is running and has yet to see this step done.
bool isPending(int lesson);

void playLevelUp();

eng::BitmapLabel* addText(eng::Node* parent, const char* font, eng::Vec2 position, int depth,
                          eng::Vec2 anchor = kTopLeft);
/// An unusable button ignores touches and is greyed.
void setUsable(SpriteButton& button, bool usable);
bool isTouchInsideNode(const eng::Node* node, const eng::Touch& touch);
/// Fades a sprite out and in again, for ever.
void pulse(eng::Node* node, float secondsEachWay);

}  // namespace store
