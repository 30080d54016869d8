#pragma once

/// What the stage does with a frame. Ordinary play only moves between Running and Failed: a win opens
/// the results over a paused stage that is still Running.
enum class StageState {
    NotStarted = 0,
    Running = 1,
    Won = 2,
    Failed = 3,
    Teaching = 4,
    TeachingMove = 5,
    TeachingKill = 6,
    TeachingReload = 7,
    TeachingBomb = 8,
    TeachingMachineGun = 9,
};
