#pragma once
// The game sounds the rules ask for, named after the sound fields of the scene controller.
// A rule asks GameManager::PlayGameSound; the scene plays them, tests read them. A list of
// clips (soundEatFoods) takes the drawn clip's index as the variant.

enum class GameSound : int {
    none,
    smallHitSound,
    soundDogEatFood,
    soundEatFoods,
    soundMedkit,
    soundPills,
    soundAdrenalineShot,
    superMutantBruteGrowlSound,
    superMutantBruteDeathSound,
    fatMutantExplosionSound,
    defeatSound,
    radiationEnterSound,   // a group took radiation (once per dose)
    jumpSound,             // a nightwalker leaps at a survivor group
    thunderSounds,         // a thunder clap; the variant is the clip (0-2)
    grenadeExplosionSound, // a booby trap going off on an empty cell
    ScrapItemSounds,       // an item scrapped in the camp storage; variant: the clip of the list
    introSound,            // the gameplay scene fades in from black
    ambientWastelandSound, // the wasteland's wind under the intro fade
    emergencySirenSound,   // the camp's siren wails
    fillGasSound,          // a jerry can poured into a generator or a tank
    engineStartCarSound,   // a group gets into a car
    // Combat. A clip list (knucledusterSounds and the three mutant lists) takes the drawn
    // clip's index as the variant.
    UnnarmedHitSound,
    knucledusterSounds,
    knifeSound,
    wrenchSound,
    batSound,
    fireExtSound,
    fryingPanSound,
    policebatonSound,
    axeSound,
    militaryKnifeSound,
    guitarSound,
    shovelSound,
    swordSound,
    katanaSound,
    sledgeHammerSound,
    chainsawSound,
    handgunSound,
    uziSound,
    submachineSound,
    assaultRifleSound,
    tacticalRifleSound,
    sniperSound,
    shotgunSound,
    autoshotgunSound,
    grenadeLauncherSound,
    minigunSound,
    handgunSupressorSound,
    uziSupressorSound,
    submachineSupressorSound,
    assaultRifleSupressorSound,
    tacticalRifleSupressorSound,
    sniperSupressorSound,
    grenadeThrowSound,
    molotovThrowSound,
    molotovExplosionSound,
    putExplosiveGroundSound,
    firestartSound,
    carHitZombiesSound,
    mutantCommonAttackSounds,
    nightlyMutantAttackSounds,
    superMutantBruteAttackSounds,
    pukeFatMutantSound,
    mutantScreamSound,
};
