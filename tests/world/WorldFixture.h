#pragma once
// A small hand-made world for the map tests: the services, a scene controller and a
// generator over a hexagon of a chosen side, with helpers that put groups, sites and
// forests on it. Frames are 10 ms (so 0.15 s, 0.5 s and 0.6 s are whole frames): the
// clock, then tweens, then routines.

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/TextResources.h"
#include "platform/Tween.h"
#include "records/Language.h"
#include "records/LocalizationManager.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "turn/SuppliesScript.h"
#include "world/WalkableCell.h"

#include <gtest/gtest.h>

#include <memory>

struct WorldFixture {
    static constexpr std::int64_t kFrameMicros = 10'000;

    ScriptedRandom random{7};
    FrameClock clock;
    TweenService tweens;
    RoutineRunner routines;
    GameManager manager{tweens, random};
    MapGenerator generator{random, routines, tweens};

    explicit WorldFixture(int side = 6)
    {
        manager.generator = &generator;
        generator.manager = &manager;
        manager.dayNightCycle = false;
        generator.CreateCells(side);
        generator.SetLayerOrder();
    }

    WalkableCell& Cell(HexPoint p)
    {
        WalkableCell* cell = generator.CellAt(p);
        EXPECT_NE(cell, nullptr) << ToString(p);
        return *cell;
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrameMicros);
            tweens.Tick(clock);
            routines.Tick(clock);
        }
    }

    // An active group with `members` living members standing on (and occupying) the point.
    CharacterObject& AddGroup(HexPoint p, CharacterObject::TypeOfCharacterObject side, int members = 1)
    {
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        group.typeOfCharacterControl = side;
        group.IsControllable = side == CharacterObject::TypeOfCharacterObject::playerSurvivor;
        group.myPoint = p;
        group.actionPoints = 2;
        group.listOfCharacters.clear();
        for (int i = 0; i < members; ++i) {
            CharacterStats member;
            member.characterID = i;
            member.currentHealth = 10;
            group.listOfCharacters.push_back(member);
        }
        if (WalkableCell* cell = generator.CellAt(p)) cell->IsOcupied = true;
        return group;
    }
    CharacterObject& AddPlayer(HexPoint p, int members = 1)
    {
        return AddGroup(p, CharacterObject::TypeOfCharacterObject::playerSurvivor, members);
    }
    CharacterObject& AddMutant(HexPoint p)
    {
        return AddGroup(p, CharacterObject::TypeOfCharacterObject::mutant, 1);
    }

    Location& AddSite(HexPoint p, LocationKind kind)
    {
        Location& location = generator.AddLocation();
        location.myPoint = p;
        location.typeOfTile = static_cast<int>(kind);
        if (WalkableCell* cell = generator.CellAt(p)) {
            location.numberInGrid = cell->numberInGrid;
            cell->HasLocation = true;
        }
        return location;
    }

    CarObject& AddCar(HexPoint p, int carID = 0)
    {
        CarObject& car = generator.AddCar();
        car.myPoint = p;
        car.carID = carID;
        return car;
    }

    void Forest(HexPoint p) { Cell(p).SetForest(); }

    bool IsRunning(const void* owner, const char* name) const { return routines.IsRunning(owner, name); }

    // For the tests that check what a player reads: the game's English tables, so a
    // missing key shows as "Localized text not found" instead of the key itself.
    void UseEnglishTexts()
    {
        resources = std::make_unique<FolderTextResources>(AssetFolder() / "text");
        texts = std::make_unique<LocalizationManager>(*resources);
        for (const std::string& name : LocalizationResourceNames(0)) texts->LoadLocalizedText(name);
        manager.localization = texts.get();
    }
    std::unique_ptr<FolderTextResources> resources;
    std::unique_ptr<LocalizationManager> texts;
};
