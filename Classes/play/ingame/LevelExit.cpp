/*
 * Lets the stage do its own leaving work first, then asks GameWorld to switch the screen.
 */
#include "ingame/LevelExit.h"

#include "level/LiveLevel.h"
#include "state/GameWorld.h"

void level_exit::toMenus() {
    live::stage().doSmtFromGameToUI();
    GameWorld::shared()->replaceToLittleLevelUI();
}

void level_exit::replay() {
    live::stage().doSmtFromGameToUI();
    GameWorld::shared()->replaceToLoading();
}
