// Gun kinds, and the names of the hero's body and gun animations.
#include <algorithm>
#include <set>

#include "core/Log.h"
#include "extension/utils/Tools.h"

namespace {

// One row per direction: the ending of the body's animation name and the shorter ending of the
// gun's.
struct Facing {
    EightDirection direction;
    const char* body;
    const char* gun;
};

// Anticlockwise from up. z and y are left (zuo) and right (you); shang and xia are up and down.
constexpr Facing kFacings[] = {
    {EightDirection::Up, "up", "up"},
    {EightDirection::UpUpLeft, "zshang1", "zs1"},
    {EightDirection::UpLeft, "zshang2", "zs2"},
    {EightDirection::LeftUpLeft, "zshang3", "zs3"},
    {EightDirection::Left, "left", "left"},
    {EightDirection::LeftDownLeft, "zxia1", "zx1"},
    {EightDirection::DownLeft, "zxia2", "zx2"},
    {EightDirection::DownDownLeft, "zxia3", "zx3"},
    {EightDirection::Down, "down", "down"},
    {EightDirection::DownDownRight, "yxia1", "yx1"},
    {EightDirection::DownRight, "yxia2", "yx2"},
    {EightDirection::RightDownRight, "yxia3", "yx3"},
    {EightDirection::Right, "right", "right"},
    {EightDirection::RightUpRight, "yshang1", "ys1"},
    {EightDirection::UpRight, "yshang2", "ys2"},
    {EightDirection::UpUpRight, "yshang3", "ys3"},
};

// Null for a direction without a row. Otherwise the pointer goes into the static table, so it
// never dangles.
const Facing* facingOf(EightDirection direction) {
    const Facing* facing = std::ranges::find(kFacings, direction, &Facing::direction);
    return facing != std::end(kFacings) ? facing : nullptr;
}

bool isOneOf(GunType gun, std::initializer_list<GunType> guns) {
    return std::ranges::count(guns, gun) > 0;
}

const char* animationPrefixOf(GunType gun) {
    if (Tools::isJiQiang(gun)) return "jq";
    if (Tools::isShouQiang(gun)) return "sq";
    // All four shotguns are listed here because isSanDanQiang and isBigSandanQiang each match a
    // single one of them.
    if (isOneOf(gun, {GunType::Shotgun1, GunType::Shotgun2, GunType::Shotgun3, GunType::Shotgun4}))
        return "sdq";
    if (Tools::isJujiQiang(gun)) return "jjq";
    if (Tools::isJiaTeLing(gun)) return "jtl";
    if (Tools::isHuojian(gun)) return "rpg";
    // A gun of no listed kind has no prefix, and getGunAnimName refuses it.
    return nullptr;
}

// Names are handed out as plain pointers that stay good for the whole run.
const char* keepForever(std::string name) {
    // A set never moves its stored strings, so a pointer handed out earlier survives later
    // insertions. Asking for the same name again finds the stored string and gives the same
    // pointer.
    static std::set<std::string> names;
    return names.insert(std::move(name)).first->c_str();
}

}  // namespace

const char* Tools::getHeroAnimNameFromStateADir(ActionState_Hero state, EightDirection dir) {
    const bool stands = state == ActionState_Hero::Stand || state == ActionState_Hero::StandFire;
    const bool walks = state == ActionState_Hero::Walk || state == ActionState_Hero::WalkFire;
    const Facing* facing = facingOf(dir);
    // Just the standing and walking states, firing or not, have a body animation. Callers have to
    // expect null for the rest and for an unknown direction.
    if (!facing || !(stands || walks)) return nullptr;
    // Firing makes no difference to the body: Walk and WalkFire toward UpLeft both give
    // "walk_zshang2".
    return keepForever(std::string(stands ? "stand_" : "walk_") + facing->body);
}

const char* Tools::getGunAnimName(GunType gun, ActionState_Hero state, EightDirection dir) {
    const char* prefix = animationPrefixOf(gun);
    const Facing* facing = facingOf(dir);
    // The state is checked by its place in the enumeration, so reordering ActionState_Hero changes
    // which states are let through.
    ENG_REQUIRE(prefix && facing && state >= ActionState_Hero::Stand && state <= ActionState_Hero::Hurt,
                "false");
    // Whether the hero stands or walks makes no difference to the gun, only whether he fires.
    // Pistol1 facing Left gives "sq_fire_left" for StandFire and WalkFire, and "sq_left" for the
    // other states let through.
    const bool fires = state == ActionState_Hero::StandFire || state == ActionState_Hero::WalkFire;
    return keepForever(std::string(prefix) + (fires ? "_fire_" : "_") + facing->gun);
}

bool Tools::isJiQiang(GunType gun) {
    return isOneOf(gun,
                   {GunType::MachineGun1, GunType::MachineGun2, GunType::MachineGun3, GunType::MachineGun4});
}

bool Tools::isShouQiang(GunType gun) {
    return isOneOf(gun, {GunType::Pistol1, GunType::Pistol2, GunType::Pistol3, GunType::Pistol4});
}

bool Tools::isSanDanQiang(GunType gun) {
    return gun == GunType::Shotgun1;
}

bool Tools::isBigSandanQiang(GunType gun) {
    return gun == GunType::Shotgun2;
}

bool Tools::isJujiQiang(GunType gun) {
    return isOneOf(gun, {GunType::Sniper1, GunType::Sniper2, GunType::Sniper3, GunType::Sniper4});
}

bool Tools::isJiaTeLing(GunType gun) {
    return gun == GunType::Gatling;
}

bool Tools::isHuojian(GunType gun) {
    return isOneOf(gun, {GunType::RocketLauncher1, GunType::RocketLauncher2});
}
