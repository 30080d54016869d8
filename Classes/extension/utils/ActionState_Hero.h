/*
 * Numbers the hero's action states from 0 to 5, without gaps.
 */
#pragma once

enum class ActionState_Hero : int { Stand = 0, Walk = 1, StandFire = 2, WalkFire = 3, Hurt = 4, Die = 5 };
