#pragma once
// A small world with the group display on an interface canvas, in English: the services,
// the controllers over a hexagon of a chosen side, the interface built on a 1280 x 720
// canvas, numbered portrait and button pictures, and the interface sounds recorded.
// Frames are 10 ms: the clock, then tweens, then routines.

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/TextResources.h"
#include "platform/Tween.h"
#include "platform/UiCanvas.h"
#include "platform/UiSystem.h"
#include "records/LocalizationManager.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

struct HudFixture {
    static constexpr std::int64_t kFrameMicros = 10'000;
    static constexpr SpriteId kMalePortraits = 100, kFemalePortraits = 200;
    static constexpr SpriteId kThrowSprites = 300, kPlaceSprites = 310;

    FolderTextResources resources{AssetFolder() / "text"};
    LocalizationManager texts{resources};
    ScriptedRandom random{7};
    FrameClock clock;
    TweenService tweens;
    RoutineRunner routines;
    UiSystem ui;
    GameManager manager{tweens, random, &texts};
    MapGenerator generator{random, routines, tweens};
    Transform cameraTarget;
    std::vector<InterfaceSound> sounds;

    explicit HudFixture(int side = 6)
    {
        for (const char* name : {"localizedUI_en", "localizedItemName_en", "localizedPerks_en"}) texts.LoadLocalizedText(name);
        manager.generator = &generator;
        generator.manager = &manager;
        manager.dayNightCycle = false;
        generator.CreateCells(side);
        generator.SetLayerOrder();
        ui.SetScreenSize({1280, 720});
        UiNode& root = ui.AddCanvas("hud").Root();
        manager.BuildInterface(root, routines, {});
        manager.BuildGroupHud(root);
        manager.cameraTarget = &cameraTarget;
        manager.playInterfaceSound = [this](InterfaceSound s) { sounds.push_back(s); };
        for (int i = 0; i < 20; ++i) {
            manager.malePortraits.push_back(kMalePortraits + i);
            manager.femalePortraits.push_back(kFemalePortraits + i);
        }
        manager.ButtonThrowSprites = {kThrowSprites, kThrowSprites + 1};
        manager.ButtonPlaceSprites = {kPlaceSprites, kPlaceSprites + 1, kPlaceSprites + 2};
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(kFrameMicros);
            tweens.Tick(clock);
            routines.Tick(clock);
        }
    }
    void Seconds(double s) { Step(static_cast<int>(s * 1'000'000 / kFrameMicros + 0.5)); }

    // A player group of survivors with these ids at full health (10 of 10), made the way a
    // join makes it, standing on (and occupying) the point.
    CharacterObject& Survivors(HexPoint p, std::vector<int> ids)
    {
        std::vector<CharacterStats> members;
        for (int id : ids) {
            CharacterStats member;
            member.characterID = id;
            member.CharacterName = "S" + std::to_string(id);
            member.currentHealth = 10;
            member.currentHunger = 250;
            members.push_back(member);
        }
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        group.CreateCharacterGroup(std::move(members));
        group.myPoint = p;
        if (WalkableCell* cell = generator.CellAt(p)) {
            cell->IsOcupied = true;
            group.figure.position = cell->position;
        }
        return group;
    }
    CharacterObject& Mutant(int code, HexPoint p)
    {
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        group.CreateZombieGroup(code);
        group.myPoint = p;
        if (WalkableCell* cell = generator.CellAt(p)) {
            cell->IsOcupied = true;
            group.figure.position = cell->position;
        }
        return group;
    }
    // Makes the group the map's selection and shows it.
    CharacterObject& Show(CharacterObject& group)
    {
        generator.selectedCharacterGroup = &group;
        manager.ShowAndRefreshCharacterGroupInfo(group);
        return group;
    }
    Location& Site(HexPoint p, LocationKind kind)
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
    CarObject& Car(HexPoint p, int condition, int fuel)
    {
        CarObject& car = generator.AddCar();
        car.myPoint = p;
        car.condition = condition;
        car.fuelRemaining = fuel;
        return car;
    }
    HexPoint BorderPoint() const { return generator.CellNumber(generator.allEndPointsLocationNumbers.front())->myPoint; }

    GroupHudState Hud() const { return manager.GetGroupHudState(); }
    // How often `key`'s English text appears in the console.
    int ConsoleCount(const char* key) const
    {
        const std::string needle = texts.GetLocalizedValue(key);
        const std::string log = manager.ConsoleText();
        int count = 0;
        for (std::size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + needle.size())) ++count;
        return count;
    }
    int Played(InterfaceSound sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }

    // One frame of keys: they go down, the rules run, they come up again.
    void Keys(std::initializer_list<Key> keys)
    {
        InputState input;
        input.BeginFrame();
        for (Key k : keys) input.OnKeyDown(k);
        manager.UpdateKeyboardShortcuts(input);
    }
};
