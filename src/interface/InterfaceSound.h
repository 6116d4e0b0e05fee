#pragma once
// The interface sounds the console and the notifications ask for, named after the sound
// fields of the scene controller. The scene plays them; tests read them.

enum class InterfaceSound : int {
    none,
    soundClick,
    soundInventoryFull,
    notificationSound,
    buildingCompleteSound,
    raidSound,
    gotMutationSound,
    itemFoundSound,          // a harvest or a find lands in a group's inventory
    chopWoodSound,
    outOfAmmoSound,
    moveSounds,              // one of the footstep sounds, picked by the scene
    fireHitSound,
    radioSound,              // the comm tower's radio: static and tones
    equipItemSound,          // an item put into an equipment slot
    itemThrowAwaySound,      // marked items thrown away
    modSound,                // a mod fitted onto a weapon in the workshop
};
