#pragma once
// The map-test world with the group figures' art wired to numbered sprite ids (so a test
// can tell which picture a part got) and the game sounds recorded.

#include "../world/WorldFixture.h"

#include "startup/GameSound.h"

#include <algorithm>
#include <vector>

struct GroupWorld : WorldFixture {
    // Picture ids by array: base + index.
    static constexpr SpriteId kMaleBody = 1000, kFemaleBody = 1100, kMaleLeftArm = 1200, kFemaleLeftArm = 1300;
    static constexpr SpriteId kFirearms = 2000, kMelee = 2100, kHandGrab = 2200, kHandGrabBlack = 2300;
    static constexpr SpriteId kActionPoints = 3000;
    static constexpr SpriteId kZombieBody = 4000, kZombieRightForeArm = 4100, kSoldierBody = 4200;
    static constexpr SpriteId kSpawner = 5000, kBase = 5001, kSkull = 5002;

    std::vector<GameSound> sounds;

    explicit GroupWorld(int side = 6) : WorldFixture(side)
    {
        MapGenerator& g = generator;
        g.maleSurvivorBodySprites = Numbered(kMaleBody, 20);
        g.femaleSurvivorBodySprites = Numbered(kFemaleBody, 20);
        g.maleSurvivorLeftArmSprites = Numbered(kMaleLeftArm, 20);
        g.femaleSurvivorLeftArmSprites = Numbered(kFemaleLeftArm, 20);
        g.firearmSprites = Numbered(kFirearms, 10);
        g.meleeWeaponSprites = Numbered(kMelee, 15);
        g.handGrabSprites = Numbered(kHandGrab, 2);
        g.handGrabBlackSprites = Numbered(kHandGrabBlack, 2);
        g.actionPointsSprites = {kActionPoints, kActionPoints + 1};
        g.zombieBodySprites = Numbered(kZombieBody, 8);
        g.zombieRightForeArmSprites = Numbered(kZombieRightForeArm, 8);
        g.SoldierMutantBodySprites = Numbered(kSoldierBody, 2);
        g.superMutantSpawnerSprite = {kSpawner, {0.5f, 0.1f}};
        g.characterBaseSprite = {kBase, {0.5f, 0.5f}};
        g.deathSkullSprite = {kSkull, {0.5f, 0.5f}};
        manager.playGameSound = [this](GameSound sound, int) { sounds.push_back(sound); };
    }

    static std::vector<FigureSprite> Numbered(SpriteId first, int count)
    {
        std::vector<FigureSprite> sprites;
        for (int i = 0; i < count; ++i) sprites.push_back({first + i, {0.5f, 0.5f}});
        return sprites;
    }

    int Played(GameSound sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

    // A mutant group of `code` made the way the spawns make it, standing on the point.
    CharacterObject& Mutant(int code, HexPoint p)
    {
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        group.CreateZombieGroup(code);
        group.myPoint = p;
        if (WalkableCell* cell = generator.CellAt(p)) cell->IsOcupied = true;
        return group;
    }

    // A player group of survivors with these ids at full health (10), made the way a join
    // makes it, standing on the point.
    CharacterObject& Survivors(HexPoint p, std::vector<int> ids)
    {
        std::vector<CharacterStats> members;
        for (int id : ids) {
            CharacterStats member;
            member.characterID = id;
            member.BaseEndurance = 0;
            member.currentHealth = 10;
            members.push_back(member);
        }
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        group.CreateCharacterGroup(std::move(members));
        group.myPoint = p;
        if (WalkableCell* cell = generator.CellAt(p)) cell->IsOcupied = true;
        return group;
    }

    void Seconds(double s) { Step(static_cast<int>(s * 1'000'000 / kFrameMicros + 0.5)); }
};
