#pragma once
// The turn tests' world with what the fights need: mutant groups of a kind and a chosen
// strength, survivors with weapons and ammunition, and counts of the effects shown.

#include "TurnFixture.h"

#include "turn/EffectObject.h"

#include <string>

struct CombatFixture : TurnFixture {
    using Side = CharacterObject::TypeOfCharacterObject;

    explicit CombatFixture(int side = 6) : TurnFixture(side) {}

    // A mutant group of `code`, made as the spawns make it (its draws come from the
    // fallback source, before a test queues any), with the horde record at `health`.
    CharacterObject& Horde(HexPoint p, int code, int health)
    {
        CharacterObject& group = generator.CreateCharacterGroupOrReUseAndReturn();
        group.CreateZombieGroup(code);
        group.myPoint = p;
        group.figure.position = group.FigurePositionOn(p);
        group.listOfCharacters.at(0).currentHealth = health;
        Cell(p).IsOcupied = true;
        return group;
    }

    // A player group of `members` survivors (health 10, stats 0) on the point, with 2
    // action points and its actions free.
    CharacterObject& Survivors(HexPoint p, int members = 1)
    {
        CharacterObject& group = AddPlayer(p, members);
        group.canAction = true;
        group.figure.position = group.FigurePositionOn(p);
        return group;
    }

    static void Arm(CharacterStats& member, int weaponId)
    {
        member.EquipmentWeaponItem = Item(weaponId);
        member.EquipmentWeaponItem->condition = 100.0f;
    }
    static void GiveAmmo(CharacterObject& group, int rounds) { group.inventory.push_back(Item(100, rounds)); }

    // How many effects of the kind are active on the point.
    int ActiveEffects(int kind, HexPoint p) const
    {
        const MapGenerator::EffectList* list = generator.EffectListOf(kind);
        int n = 0;
        if (list)
            for (const auto& e : *list)
                if (e->IsActive() && e->myPoint == p) ++n;
        return n;
    }
    int ActiveEffects(int kind) const
    {
        const MapGenerator::EffectList* list = generator.EffectListOf(kind);
        int n = 0;
        if (list)
            for (const auto& e : *list)
                if (e->IsActive()) ++n;
        return n;
    }

    // The hit numbers on screen, in the order they were handed out.
    std::vector<std::string> HitNumbers() const
    {
        std::vector<const WorldText*> shown;
        generator.AppendHitNumbers(shown);
        std::vector<std::string> texts;
        for (const WorldText* t : shown) texts.push_back(t->text);
        return texts;
    }

    void Seconds(double s) { Step(static_cast<int>(s * 1'000'000 / kFrameMicros + 0.5)); }
};
