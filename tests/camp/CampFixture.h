#pragma once
// A small world with one player encampment at the centre, in English with the shipped
// text tables: the map-test world, the camp founded the way the build action founds it
// (its drawing art numbered so a test can tell the pictures apart), a selected player
// group standing in it, and both sound hooks recorded.

#include "world/WorldFixture.h"

#include "platform/TextResources.h"
#include "records/Item.h"
#include "records/LocalizationManager.h"
#include "startup/GameSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

constexpr int Building(BuildingKind k) { return static_cast<int>(k); }

struct CampWorld : WorldFixture {
    static constexpr SpriteId kTents = 500, kHouses = 501, kWallIntact = 510, kWallBroken = 511;
    static constexpr SpriteId kWallHalfIntact = 520, kWallHalfBroken = 521, kPartBase = 600, kChildBase = 700;
    static constexpr HexPoint kCampPoint{0, 0};

    Location* camp = nullptr;
    CharacterObject* group = nullptr;
    std::vector<InterfaceSound> sounds;
    std::vector<GameSound> gameSounds;

    CampWorld()
    {
        UseEnglishTexts();
        manager.playInterfaceSound = [this](InterfaceSound s) { sounds.push_back(s); };
        manager.playGameSound = [this](GameSound s, int) { gameSounds.push_back(s); };
        generator.campHousesSprites = {kTents, kHouses};
        generator.woodWallPart1Sprites = {kWallIntact, kWallBroken};
        generator.woodWallPart2Sprites = {kWallHalfIntact, kWallHalfBroken};
        for (int p = 0; p < 8; ++p) {
            generator.campPartSprites[p] = kPartBase + p;
            generator.campPartChildSprites[p] = kChildBase + p;
        }
        group = &AddPlayer(kCampPoint, 2);
        generator.selectedCharacterGroup = group;
        camp = &AddSite(kCampPoint, LocationKind::none);
        camp->SetPlayerEncampment();
    }

    void Build(BuildingKind kind) { camp->SetHasThisBuilding(Building(kind), true); }
    int Played(InterfaceSound s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }
    int Played(GameSound s) const { return static_cast<int>(std::count(gameSounds.begin(), gameSounds.end(), s)); }
    void Stores(int wood, int materials, int tools, int special)
    {
        camp->SetWoodValue(wood);
        camp->SetMaterialsValue(materials);
        camp->SetToolsValue(tools);
        camp->SetSpecialMaterialsValue(special);
    }
    // A text the player reads: the shipped table must have it.
    std::string Text(const char* key) const
    {
        const std::string text = manager.Localized(key);
        EXPECT_NE(text, "Localized text not found") << key;
        return text;
    }
    bool ConsoleHas(const char* key) const { return manager.ConsoleText().find(Text(key)) != std::string::npos; }
    void Carry(int id, int count)
    {
        for (int i = 0; i < count; ++i) group->inventory.emplace_back(id);
    }
};
