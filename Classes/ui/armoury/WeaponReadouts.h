#pragma once

class SceneView;
struct WeaponInfo;

/// The read-outs of a weapon that several scene files hold under the same node names.
namespace readout {

/// The attack and the magazine that would lengthen a bar by its full width.
struct BarScale {
    double attack;
    double clip;
};

void showBars(const SceneView& view, const WeaponInfo& row, BarScale scale);
void showStars(const SceneView& view, const WeaponInfo& row);
/// The level marks are numbered from `firstMark`.
void showLevel(const SceneView& view, int weapon, int firstMark);
/// The step's coin or diamond icon, and its two materials by name and as held against needed.
void showStep(const SceneView& view, const WeaponInfo& step);
/// The step's price, alone or as held against needed.
void showPrice(const SceneView& view, const WeaponInfo& step, bool againstHeld);

}  // namespace readout
