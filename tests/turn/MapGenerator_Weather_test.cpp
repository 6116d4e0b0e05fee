// The weather over many turn ends, the rain routines, the spawner's countdown and lightning.

#include "MutantFixture.h"


namespace {

// The weather roll of turn ends from turnCounter `from` to `to`, each with its turn number.
void WeatherTurns(MutantWorld& world, int from, int to)
{
    // Both ends are included, so 116 to 126 makes 11 calls. The countdowns live in the world
    // between calls, so a test that follows one has to pass ranges without a gap or an overlap.
    for (int turn = from; turn <= to; ++turn) {
        world.generator.turnCounter = turn;
        world.generator.CheckForRain();
    }
}

}  // namespace

TEST(Rain, AnnouncedAtTurn112StartsTurnsLaterAndStopsAfterItsLength)
{
    MutantWorld world;
    const std::size_t drawsBefore = world.random.draws.size();
    WeatherTurns(world, 1, 111);
    EXPECT_EQ(world.random.draws.size(), drawsBefore) << "nothing rolled before the first chance";

    // 112: announced, 3 turns ahead; 115: no thunderstorm (roll 1), 12 turns of rain.
    world.random.QueueInts({0, 3, 1, 12});
    // Turn 112 uses up the 0 and the 3, then 113 and 114 lower the wait to 2 and 1. The 1 and the
    // 12 stay queued until the rain starts at 115.
    WeatherTurns(world, 112, 114);
    EXPECT_TRUE(world.generator.willRain);
    EXPECT_EQ(world.generator.turnsUntilRain, 1);
    EXPECT_FALSE(world.IsRunning(&world.generator, "StartRain"));
    WeatherTurns(world, 115, 115);
    EXPECT_FALSE(world.generator.willRain);
    EXPECT_EQ(world.generator.rainTurnsLeft, 12);
    EXPECT_FALSE(world.generator.rainHaveThunderstorm);
    EXPECT_TRUE(world.manager.RainRadInfoIcon.shown) << "StartRain's first step ran";

    // Rain starts with 12 turns at 115 and loses one per call from 116 on, so 11 calls leave 1.
    // The call at 127 reaches 0, which starts StopRain and hides the icon.
    WeatherTurns(world, 116, 126);
    EXPECT_EQ(world.generator.rainTurnsLeft, 1);
    EXPECT_FALSE(world.IsRunning(&world.generator, "StopRain"));
    WeatherTurns(world, 127, 127);
    EXPECT_EQ(world.generator.rainTurnsLeft, 0);
    EXPECT_TRUE(world.IsRunning(&world.generator, "StopRain"));
    EXPECT_FALSE(world.manager.RainRadInfoIcon.shown);

    // The next chance: 224, this time an odd roll.
    world.random.QueueInts({1});
    WeatherTurns(world, 128, 224);
    EXPECT_FALSE(world.generator.willRain);
}

TEST(Rain, NoNewAnnouncementWhileItRains)
{
    MutantWorld world;
    world.generator.rainTurnsLeft = 5;
    world.generator.turnCounter = 224;
    world.generator.CheckForRain();
    EXPECT_FALSE(world.generator.willRain);
    EXPECT_EQ(world.generator.rainTurnsLeft, 4);
}

TEST(RainRoutines, TheTintAndFilterFollowTheFadeAndRainClearsRadiation)
{
    MutantWorld world;
    world.generator.SetRadiationZonePoint({1, 1});
    // With (2, 2) as the sole candidate, the zone placed after the rain must land there whatever
    // is drawn, which keeps it apart from the old zone on (1, 1).
    world.generator.possiblePointsToSpawnCity = {world.Cell({2, 2}).numberInGrid};
    // Start runs the routine up to its first wait, so the effect and the particles are on before a
    // frame has passed. The filter and the clearing of radiation come later, within the 1.5 s
    // stepped below.
    world.routines.Start(world.generator.StartRain(true), &world.generator, "StartRain");
    EXPECT_TRUE(world.generator.rainRadioactiveEffect.visible);
    EXPECT_TRUE(world.generator.rainParticlesLooping);
    EXPECT_FALSE(world.generator.rainFilter.on);
    EXPECT_TRUE(world.Cell({1, 1}).HasRadiationArea);
    world.Step(150);   // 1.5 s of real time
    EXPECT_TRUE(world.generator.rainFilter.on);
    EXPECT_FLOAT_EQ(world.generator.rainFilter.flashStrength, MapGenerator::kStormFlashStrength);
    EXPECT_FALSE(world.Cell({1, 1}).HasRadiationArea);
    world.Step(300);
    EXPECT_NEAR(world.generator.RadiationSpriteGame.transform.color.a, MapGenerator::kRainTintAlpha, 1e-6);
    EXPECT_FLOAT_EQ(world.generator.RadiationSpriteGame.transform.color.g, 1.0f);

    world.generator.StopRainFunction();
    EXPECT_FALSE(world.generator.rainFilter.on);
    EXPECT_FLOAT_EQ(world.generator.rainFilter.flashStrength, 0.0f);
    EXPECT_FALSE(world.generator.rainParticlesLooping);
    // One frame short of 300, which is 3 s at 10 ms each. Splitting the wait into 299 and 1 pins
    // the frame on which the effect is hidden, while the filter and the looping were already off
    // right after StopRainFunction.
    world.Step(299);
    EXPECT_TRUE(world.generator.rainRadioactiveEffect.visible) << "the last drops are still falling";
    world.Step(1);
    EXPECT_FALSE(world.generator.rainRadioactiveEffect.visible);
    EXPECT_NEAR(world.generator.RadiationSpriteGame.transform.color.a, 0.0f, 1e-6);
    EXPECT_TRUE(world.Cell({2, 2}).HasRadiationArea) << "new zones when the rain is over";
}

TEST(FogOfAsh, SettlesPastTheDifficultysTurnAndReturnsAfterItsPause)
{
    // firstTurn is the first turn end on which the fog can settle. Difficulty 7 lies outside 0 to
    // 2 and shares turn 701 with difficulty 0, which checks the fallback.
    struct Case {
        int difficulty;
        int firstTurn;
    } cases[] = {{0, 701}, {1, 601}, {2, 501}, {7, 701}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        MutantWorld world;
        world.manager.gameDifficulty = c.difficulty;
        WeatherTurns(world, c.firstTurn - 1, c.firstTurn - 1);
        EXPECT_EQ(world.generator.turnsDurationFogOfAsh, 0);
        world.random.QueueInts({30, 90});
        WeatherTurns(world, c.firstTurn, c.firstTurn);
        EXPECT_EQ(world.generator.turnsDurationFogOfAsh, 30);
        EXPECT_EQ(world.generator.turnsUntilFogOfAsh, 90);
        EXPECT_TRUE(world.manager.FogOfAshInfoIcon.shown);
        EXPECT_TRUE(world.generator.fogOfAshEffect.visible);
    }

    MutantWorld world;
    world.random.QueueInts({30, 90});
    // The fog gets 30 at turn 701 and the next 29 calls bring it to 1 at 730. The 731 call brings
    // it to 0 and lifts it; the pause of 90 is counted down after that.
    WeatherTurns(world, 701, 730);
    EXPECT_EQ(world.generator.turnsDurationFogOfAsh, 1);
    WeatherTurns(world, 731, 731);
    EXPECT_EQ(world.generator.turnsDurationFogOfAsh, 0) << "lifted at the 30th turn end after it settled";
    EXPECT_FALSE(world.manager.FogOfAshInfoIcon.shown);
    EXPECT_FALSE(world.generator.fogOfAshParticlesLooping);
    EXPECT_TRUE(world.generator.fogOfAshEffect.visible) << "the ash takes 10 s to clear";
    world.Step(1000);
    EXPECT_FALSE(world.generator.fogOfAshEffect.visible);
    WeatherTurns(world, 732, 821);
    EXPECT_EQ(world.generator.turnsDurationFogOfAsh, 0);
    // Queued only after the pause, so that no other roll in those 90 turn ends can take the 45 and
    // the 100 meant for the new fog.
    world.random.QueueInts({45, 100});
    WeatherTurns(world, 822, 822);
    EXPECT_EQ(world.generator.turnsDurationFogOfAsh, 45) << "the 91st turn end after it lifted";
}

TEST(SpawnerEvent, OnHardASpawnerEvery251TurnEndsFromTurn701)
{
    MutantWorld world;
    world.manager.gameDifficulty = 2;
    world.AddCar({0, 0});
    WeatherTurns(world, 500, 700);
    int spawners = 0;
    for (const auto& g : world.generator.listOfCharacterGroups) spawners += g->IsSuperMutantSpawner() ? 1 : 0;
    EXPECT_EQ(spawners, 0);
    WeatherTurns(world, 701, 701);
    EXPECT_EQ(world.generator.turnsUntilSpawnASuperMutantSpawner, 250);
    EXPECT_TRUE(world.manager.SuperMutantSpawnTimeInfoIcon.shown);
    // 702 to 951 is 250 calls, taking the count from 250 to 0 without a new spawner. The next
    // call, at 952, places one and resets the count, hence 251 turn ends between spawners.
    WeatherTurns(world, 702, 951);
    EXPECT_EQ(world.generator.turnsUntilSpawnASuperMutantSpawner, 0);
    WeatherTurns(world, 952, 952);
    EXPECT_EQ(world.generator.turnsUntilSpawnASuperMutantSpawner, 250);
    spawners = 0;
    for (const auto& g : world.generator.listOfCharacterGroups) spawners += g->IsSuperMutantSpawner() ? 1 : 0;
    EXPECT_EQ(spawners, 2);

    MutantWorld easy;
    easy.AddCar({0, 0});
    // Queued numbers are handed out in order: 30 and 90 go to the fog, and 349 is left for the
    // spawner's countdown.
    easy.random.QueueInts({30, 90, 349});   // the fog settles first in the same turn end
    WeatherTurns(easy, 901, 901);
    EXPECT_EQ(easy.generator.turnsUntilSpawnASuperMutantSpawner, 349);
}

TEST(SpawnerEvent, TheFirstSpawnerCountsDownAndHatchesIntoABrute)
{
    MutantWorld world;
    world.generator.UpdateSuperMutantSpawnerInfo(true);
    EXPECT_FALSE(world.manager.SuperMutantSpawnTimeInfoIcon.shown) << "no spawner";

    CharacterObject& spawner = world.Horde(30, {1, 0});
    // Two counting calls away from hatching: the first call with true makes it 1 and the second
    // hatches it. The call with false before them must leave the 2 alone.
    spawner.timeSpawnerSpawns = 2;
    world.generator.UpdateSuperMutantSpawnerInfo(false);
    EXPECT_EQ(spawner.timeSpawnerSpawns, 2) << "a loaded game only shows the count";
    EXPECT_EQ(world.manager.SuperMutantSpawnTimeInfoText, "2");
    world.generator.UpdateSuperMutantSpawnerInfo(true);
    EXPECT_EQ(world.manager.SuperMutantSpawnTimeInfoText, "1");
    EXPECT_TRUE(world.manager.SuperMutantSpawnTimeInfoIcon.shown);
    world.generator.UpdateSuperMutantSpawnerInfo(true);
    EXPECT_FALSE(world.manager.SuperMutantSpawnTimeInfoIcon.shown);
    // The reference taken before hatching is still used here, so the test relies on the group
    // turning into the brute in place, on the same point.
    EXPECT_TRUE(spawner.IsMutantSuperBrute());
    EXPECT_EQ(spawner.myPoint, (HexPoint{1, 0}));
}

TEST(Lightning, StrikesWithinSevenOfTheSelectedGroupAndSparesGroupsInSites)
{
    MutantWorld world;
    CharacterObject& selected = world.AddPlayer({0, 0});
    CharacterObject& inCity = world.AddPlayer({2, 0});
    world.AddSite({2, 0}, LocationKind::city);
    CharacterObject& horde = world.Horde(0, {-2, 0});
    horde.listOfCharacters[0].currentHealth = 1;
    const std::vector<HexPoint> around = world.generator.PointsWithinRange({0, 0}, 7);
    // The first queued number picks the struck cell by its index in this list, so the list needs
    // the same centre, range and order as the one the strike uses.
    auto indexOf = [&around](HexPoint p) {
        return static_cast<int>(std::find(around.begin(), around.end(), p) - around.begin());
    };

    world.generator.StruckWithThunderbolt();
    EXPECT_EQ(world.Played(GameSound::thunderSounds), 0) << "nobody selected";

    world.generator.selectedCharacterGroup = &selected;
    world.random.QueueInts({indexOf({2, 0}), 0});
    world.generator.StruckWithThunderbolt();
    EXPECT_EQ(inCity.listOfCharacters[0].currentRadiation, 0);
    EXPECT_EQ(world.Played(GameSound::thunderSounds), 1);

    world.random.QueueInts({indexOf({0, 0}), 2});
    world.generator.StruckWithThunderbolt();
    EXPECT_EQ(selected.listOfCharacters[0].currentRadiation, 50);

    // On the player's camp the bolt hits the buildings, not the group inside.
    world.AddSite({0, 2}, LocationKind::playerEncampment);
    CharacterObject& inCamp = world.AddPlayer({0, 2});
    world.random.QueueInts({indexOf({0, 2}), 0});
    world.generator.StruckWithThunderbolt();
    EXPECT_EQ(inCamp.listOfCharacters[0].currentRadiation, 0);
    EXPECT_EQ(world.Played(GameSound::thunderSounds), 3);

    world.random.QueueInts({indexOf({-2, 0}), 1});
    world.generator.StruckWithThunderbolt();
    // 1 health plus 200 from the bolt gives 201, and a smaller maximum caps it.
    EXPECT_EQ(horde.listOfCharacters[0].currentHealth,
              std::min(201, horde.listOfCharacters[0].maxHealth)) << "healed up to its own maximum";
}
