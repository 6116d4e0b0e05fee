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
    engineStartCarSound,   // a group gets into a car
    fillGasSound,          // a jerry can into a tank
    ScrapItemSounds,       // a list: the variant is the drawn clip
};
