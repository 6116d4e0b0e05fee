// Weather: rain, thunderstorms, fog of ash and the spawner's countdown
//   CheckForRain                  the turn end's roll, in order:
//     rain     every 112th turn an even chance of announced rain (3-29 turns ahead),
//              then 12-31 turns of it, a thunderstorm half of the time
//     fog      late in the game: 30-59 turns of ash, then a pause of 90-149 turns
//     spawner  later still: a spawner placed every 250-349 turns (fewer on harder games)
//   StartRain / StopRain / DisableForOfAsh   the show and hide routines (real-time waits)
//   StartRainFunction, StopRainFunction      the scene's controls
//   UpdateSuperMutantSpawnerInfo  the first spawner's icon and countdown; at 0 it hatches
//   StruckWithThunderbolt         one bolt within 7 steps of the selected group
//   RainTintSprite

#include "world/MapGenerator.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "startup/GameSound.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <string>

namespace {

// The test in CheckForRain is a plain remainder of turnCounter, so the roll falls on turns 112,
// 224, 336 and so on. The longest announced spell from one roll, 29 turns ahead plus 31 turns of
// rain, ends 60 turns after it, well before the next.
constexpr int kRainEveryTurns = 112;
constexpr int kRainChanceOneIn = 2;
constexpr int kThunderstormOneIn = 2;
constexpr int kRainAnnouncedMin = 3, kRainAnnouncedMax = 29;
constexpr int kRainTurnsMin = 12, kRainTurnsMax = 31;
constexpr int kFogTurnsMin = 30, kFogTurnsMax = 59;
constexpr int kFogPauseMin = 90, kFogPauseMax = 149;
// The fog and the spawner come only after these turns, by difficulty 0-2; any other
// difficulty takes the easy turn.
constexpr int kFogFromTurn[] = {700, 600, 500};
constexpr int kSpawnerFromTurn[] = {900, 800, 700};
// Turns between spawners: 250 up to 349 - 50 x difficulty.
constexpr int kSpawnerTurnsMin = 250;
// Exclusive end, because random.Range leaves out its upper bound: 350 gives at most 349.
constexpr int kSpawnerTurnsEnd = 350;
constexpr int kSpawnerTurnsLessPerDifficulty = 50;
constexpr int kLightningRange = 7;
constexpr int kThunderboltEffect = 14;
constexpr int kLightningHordeHeal = 200;

constexpr float kRainFadeInSeconds = 1.5f;
constexpr float kRainFadeOutSeconds = 3.0f;
constexpr float kStormFadeOutSeconds = 1.5f;
constexpr float kTintSeconds = 3.0f;
// Must not be shorter than kTintSeconds: StopRain hides the tint sprite after this wait, and a
// shorter one would cut the fade off.
constexpr double kRainStopWaitSeconds = 3.0;
constexpr double kFogLiftSeconds = 10.0;
constexpr int kAmbientSounds = 2;

// Without a manager the easy turns and ranges apply.
int Difficulty(const GameManager* manager) { return manager ? manager->gameDifficulty : 0; }

int FromTurn(const int (&table)[3], int difficulty)
{
    return difficulty >= 0 && difficulty <= 2 ? table[difficulty] : table[0];
}

}  // namespace

// Starts hidden; StartRain makes RadiationSpriteGame visible with this same colour and fades it
// in.
Sprite MapGenerator::RainTintSprite()
{
    Sprite tint;
    tint.layer = SortingLayer::overlay;
    tint.visible = false;
    tint.transform.color = kRainTintColor;
    return tint;
}

// The three parts run independently, but within each at most one branch runs per turn, so a
// counter set this turn is first counted down on the next. The order of the random draws is part
// of the result for a given generator state.
void MapGenerator::CheckForRain()
{
    // Rain.
    if (turnCounter % kRainEveryTurns == 0 && rainTurnsLeft <= 0) {
        if (random.Range(0, kRainChanceOneIn) == 0) {
            willRain = true;
            // A draw of 3 on turn 112 is counted down on turns 113, 114 and 115, and the rain
            // starts on 115.
            turnsUntilRain = random.Range(kRainAnnouncedMin, kRainAnnouncedMax + 1);
        }
    } else if (willRain) {
        turnsUntilRain -= 1;
        if (turnsUntilRain <= 0) {
            rainHaveThunderstorm = random.Range(0, kThunderstormOneIn) == 0;
            // A StopRain still in its wait would otherwise wake up, hide the new rain and bring
            // the radiation areas back.
            routines.Stop(this, "StopRain");
            routines.Start(StartRain(rainHaveThunderstorm), this, "StartRain");
            willRain = false;
            turnsUntilRain = 0;
            rainTurnsLeft = random.Range(kRainTurnsMin, kRainTurnsMax + 1);
        }
    } else if (rainTurnsLeft >= 1) {
        rainTurnsLeft -= 1;
        if (rainTurnsLeft <= 0) {
            // StartRain may still be in its wait; left running, it would switch the filter and
            // tint on after StopRain had begun.
            routines.Stop(this, "StartRain");
            routines.Start(StopRain(), this, "StopRain");
            rainTurnsLeft = 0;
        }
    }

    const int difficulty = Difficulty(manager);
    // Fog of ash.
    if (turnCounter > FromTurn(kFogFromTurn, difficulty)) {
        // The running fog is tested before the pause, so the pause drawn at the fog's start stays
        // untouched until the ash has gone. With 30 turns of fog and a pause of 90, fog starting
        // on turn T ends on T+30, the pause reaches 0 on T+120 and the next fog starts on T+121.
        if (turnsDurationFogOfAsh >= 1) {
            turnsDurationFogOfAsh -= 1;
            if (turnsDurationFogOfAsh <= 0) {
                turnsDurationFogOfAsh = 0;
                // Only the supply of new flakes ends here; the effect stays visible until
                // DisableForOfAsh hides it, so flakes in the air can drift on.
                fogOfAshParticlesLooping = false;
                if (manager) manager->FogOfAshInfoIcon.shown = false;
                routines.Start(DisableForOfAsh(), this, "DisableForOfAsh");
            }
        } else if (turnsUntilFogOfAsh > 0) {
            turnsUntilFogOfAsh -= 1;
        } else {
            turnsDurationFogOfAsh = random.Range(kFogTurnsMin, kFogTurnsMax + 1);
            // A hide still pending from the last fog would switch this one off.
            routines.Stop(this, "DisableForOfAsh");
            fogOfAshEffect.visible = true;
            fogOfAshParticlesLooping = true;
            if (manager) manager->FogOfAshInfoIcon.shown = true;
            turnsUntilFogOfAsh = random.Range(kFogPauseMin, kFogPauseMax + 1);
        }
    }

    // The spawner event.
    if (turnCounter > FromTurn(kSpawnerFromTurn, difficulty)) {
        if (turnsUntilSpawnASuperMutantSpawner <= 0) {
            // Difficulty 1 draws from 250 to 299. On 2 the end falls to 250, which would leave the
            // range empty, so the max below lifts it to 251.
            const int harder = std::clamp(difficulty, 0, 2) * kSpawnerTurnsLessPerDifficulty;
            // On hard the range holds 250 alone; it is drawn all the same.
            turnsUntilSpawnASuperMutantSpawner =
                random.Range(kSpawnerTurnsMin, std::max(kSpawnerTurnsMin + 1, kSpawnerTurnsEnd - harder));
            SpawnSuperMutantSpawner();
            // The icon goes on without asking whether a spawner was placed;
            // UpdateSuperMutantSpawnerInfo fills in the count, or hides the icon when it finds
            // none.
            if (manager) manager->SuperMutantSpawnTimeInfoIcon.shown = true;
        } else {
            turnsUntilSpawnASuperMutantSpawner -= 1;
        }
    }
}

namespace {

// A fade of one of the rain sources; a fade already running on it gives way.
void StartFade(RoutineRunner& routines, GameManager& manager, SoundSource& source, float seconds, bool fadeIn)
{
    // The routine belongs to the source, not the map, so rain and thunder fade independently and
    // one fade never stops the other's.
    routines.Stop(&source, "SoundFade");
    if (fadeIn) routines.Start(manager.FadeInSound(&source, seconds, kAmbientSounds), &source, "SoundFade");
    else routines.Start(manager.FadeOutSound(&source, seconds, kAmbientSounds), &source, "SoundFade");
}

}  // namespace

// Works in two stages: icon, streaks and sound first, then filter, tint and storm once the sound
// has faded in. StopRain undoes both stages, so it can follow even when this routine was stopped
// during its wait.
Routine MapGenerator::StartRain(bool withThunderstorm)
{
    if (manager) manager->RainRadInfoIcon.shown = true;
    rainParticlesLooping = true;
    rainRadioactiveEffect.visible = true;
    if (manager) StartFade(routines, *manager, manager->rainSound, kRainFadeInSeconds, true);
    co_await WaitRealSeconds{kRainFadeInSeconds};

    rainFilter.on = true;
    RadiationSpriteGame.visible = true;
    // Resets the whole colour, since an earlier StopRain may have left the alpha faded.
    RadiationSpriteGame.transform.color = kRainTintColor;
    TweenOptions realTime;
    realTime.realTime = true;
    tweens.AlphaTo(RadiationSpriteGame.transform, kRainTintAlpha, kTintSeconds, realTime);
    SetOutAllRadiationAreas();
    if (withThunderstorm) {
        if (manager) StartFade(routines, *manager, manager->rainWithThunderstormSound, kRainFadeInSeconds, true);
        // WeatherView runs its flash timer only while this is above zero and the filter is on.
        rainFilter.flashStrength = kStormFlashStrength;
    }
}

Routine MapGenerator::StopRain()
{
    if (manager) {
        manager->RainRadInfoIcon.shown = false;
        StartFade(routines, *manager, manager->rainSound, kRainFadeOutSeconds, false);
        // Both sources are faded because this routine isn't told whether the rain came with a
        // storm.
        StartFade(routines, *manager, manager->rainWithThunderstormSound, kStormFadeOutSeconds, false);
    }
    // The effect must stay visible during the wait below: WeatherView clears the streaks as soon
    // as it is hidden.
    rainParticlesLooping = false;
    rainFilter.flashStrength = 0.0f;
    TweenOptions realTime;
    realTime.realTime = true;
    tweens.AlphaTo(RadiationSpriteGame.transform, 0.0f, kTintSeconds, realTime);
    rainFilter.on = false;
    co_await WaitRealSeconds{kRainStopWaitSeconds};

    // The last drops have fallen.
    rainRadioactiveEffect.visible = false;
    RadiationSpriteGame.visible = false;
    GenerateRadiationAreas();
}

Routine MapGenerator::DisableForOfAsh()
{
    // Uses WaitSeconds, unlike the rain routines with their WaitRealSeconds.
    co_await WaitSeconds{kFogLiftSeconds};
    fogOfAshEffect.visible = false;
}

// Changes only the show: willRain and rainTurnsLeft stay as they are, so CheckForRain does not
// count this rain down.
void MapGenerator::StartRainFunction()
{
    const bool withThunderstorm = random.Range(0, kThunderstormOneIn) == 0;
    routines.Stop(this, "StopRain");
    routines.Start(StartRain(withThunderstorm), this, "StartRain");
}

void MapGenerator::StopRainFunction()
{
    routines.Stop(this, "StartRain");
    routines.Start(StopRain(), this, "StopRain");
}

// With willInteract false this only refreshes the icon and number; with true it also takes one
// turn off. A count of 1 then drops to 0, the icon goes and the spawner hatches in the same call.
// Only the first active spawner in the list is counted, so later ones wait.
void MapGenerator::UpdateSuperMutantSpawnerInfo(bool willInteract)
{
    CharacterObject* spawner = nullptr;
    for (const auto& group : listOfCharacterGroups)
        if (group->isCharacterGroupActive && group->IsMutantGroup() && group->IsSuperMutantSpawner()) {
            spawner = group.get();
            break;
        }
    if (!spawner) {
        if (manager) manager->SuperMutantSpawnTimeInfoIcon.shown = false;
        return;
    }
    if (willInteract) spawner->timeSpawnerSpawns -= 1;
    if (manager) {
        manager->SuperMutantSpawnTimeInfoIcon.shown = true;
        manager->SuperMutantSpawnTimeInfoText = std::to_string(spawner->timeSpawnerSpawns);
    }
    if (willInteract && spawner->timeSpawnerSpawns <= 0) {
        if (manager) manager->SuperMutantSpawnTimeInfoIcon.shown = false;
        spawner->TransformIntoSuperMutantBrute();
    }
}

void MapGenerator::StruckWithThunderbolt()
{
    if (!selectedCharacterGroup) return;
    const std::vector<HexPoint> around = PointsWithinRange(selectedCharacterGroup->myPoint, kLightningRange);
    const int pick = RandomIndex(random, around.size());
    if (pick < 0) return;
    const HexPoint struck = around[static_cast<std::size_t>(pick)];
    PlayEffect(struck, kThunderboltEffect);
    // The max keeps the range from being empty: with no thunder sounds counted, index 0 is asked
    // for.
    if (manager) manager->PlayGameSound(GameSound::thunderSounds, random.Range(0, std::max(manager->thunderSoundsCount, 1)));

    // One bolt has one kind of target, tried in order: camp, player group, horde. A camp ends the
    // search even if no Location is found for the cell.
    if (HasPlayerCampHere(struck)) {
        if (Location* camp = GetLocationWithThePoint(struck)) camp->GetLightningStruke();
        return;
    }
    CharacterObject* player = nullptr;
    // A player group inside a location is passed over, and the cell is then checked for mutants.
    if (HasPlayerCharacterIn(struck, player) && player && !IsInLocation(*player)) {
        player->GetLightningStruke();
        return;
    }
    // Lightning helps mutants: the horde regains hit points instead of being hurt.
    if (CharacterObject* horde = ReturnMutantGroupIn(struck)) horde->RestoreMutantHP(kLightningHordeHeal);
}
