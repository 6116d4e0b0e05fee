#pragma once
// The animation states of the group figures: "Survivor_NoWeapon" and the 25 weapon holds
// ("Survivor_Firearm1_Handgun_Ready" ...) on the survivor body, and the seven mutant idle
// states ("Zombie_Stand", "Zombie_Stand2", "MutantFatStand", "MutantScreamerStand",
// "MutantNightwalkerStand", "MutantSoldierStand", "MutantSuperBruteStand"). Every state
// loops its motion but the brute's two blows, "MutantSuperBruteAttack" and
// "MutantSuperBruteRockThrow", played once. Tracks name the parts the figure binds: "body", "leftArm",
// "leftForearm", "rightArm", "rightForearm", "handGrab", "weapon".

#include "platform/Animation.h"

#include <vector>

// Builds every figure state; the figures keep pointers into the returned list, so its
// owner must not change it afterwards.
std::vector<AnimationClip> MakeGroupFigureClips();
