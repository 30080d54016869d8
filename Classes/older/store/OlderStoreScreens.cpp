/*
 * Lists the older store's screens by name, each with a function that opens it in a given scene.
 * Every entry builds the whole store first, and those for an inner page or popup then call the
 * handler that a press would reach. All but the plain store entry turn the tutorial off
 * beforehand.
 */
#include "older/store/OlderStoreScreens.h"

#include "older/menus/OlderKit.h"
#include "older/store/UIStoreLayer.h"
#include "older/store/UITaskLayer.h"
#include "older/store/WuQiLayer.h"
#include "state/GameWorld.h"

namespace {

using Over = ScreenEntry::Over;

// The store as the player first finds it, with its tutorial unless the save has seen that through.
UIStoreLayer& openStore(eng::Node& scene) {
    GameWorld& world = *GameWorld::shared();
    older::loadSheets();
    // The test keeps a save that already has this gun unlocked from unlocking it again.
    if (!world.isGunHasUnClock(GunType::MachineGun1)) world.unClockAGun(GunType::MachineGun1);
    return *scene.add(UIStoreLayer::create());
}

UIStoreLayer& openUntaught(eng::Node& scene) {
    // Set before openStore, because the store is created in there. The flag belongs to the shared
    // GameWorld, so it outlasts this screen.
    GameWorld::shared()->m_bStoreTeachOver = true;
    return openStore(scene);
}

void openWeapons(eng::Node& scene) {
    openUntaught(scene);
}

constexpr ScreenEntry kScreens[] = {
    {"UIStoreLayer", Over::Nothing, [](eng::Node& scene) { openStore(scene); }},
    {"WuQiLayer", Over::Nothing, openWeapons},
    {"GunUpdateLayer", Over::Nothing, openWeapons},
    {"SkillUpdateView", Over::Nothing, [](eng::Node& scene) { openUntaught(scene).onJiNengPressed(); }},
    {"UIChoosePlayer", Over::Nothing, [](eng::Node& scene) { openUntaught(scene).onPlayerChoosePressed(); }},
    {"UITaskLayer", Over::Nothing,
     [](eng::Node& scene) { openUntaught(scene).getm_pWuqiLayer()->onTaskPressed(); }},
    {"EquipGunDialog", Over::Nothing,
     [](eng::Node& scene) { openUntaught(scene).getm_pWuqiLayer()->showEquipGunDialog(); }},
};

}  // namespace

std::span<const ScreenEntry> olderStoreScreens() {
    return kScreens;
}
