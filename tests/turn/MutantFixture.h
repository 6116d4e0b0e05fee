#pragma once
// The map-test world for the mutant turn: mutant groups made the way the spawns make them,
// survivor groups of either side, night on demand, roads and walled camps.

#include "../groups/GroupFixture.h"

#include "turn/DayNightCycle.h"
#include "turn/EffectObject.h"

struct MutantWorld : GroupWorld {
    explicit MutantWorld(int side = 6) : GroupWorld(side) { generator.frameClock = &clock; }

    // A mutant group of `code` on the point, its figure on its cell.
    CharacterObject& Horde(int code, HexPoint p)
    {
        CharacterObject& group = Mutant(code, p);
        group.figure.position = group.FigurePositionOn(p);
        return group;
    }
    CharacterObject& Npc(HexPoint p) { return AddGroup(p, CharacterObject::TypeOfCharacterObject::npcSurvivor); }

    // Night (or day) through the real cycle: the first turn from 1 on that is night (day).
    void SetNight(bool night)
    {
        manager.dayNightCycle = true;
        for (int turn = 1; turn < 1000; ++turn)
            if (IsNightTurn(turn) == night) {
                generator.turnCounter = turn;
                return;
            }
    }

    void Road(std::initializer_list<HexPoint> points)
    {
        for (HexPoint p : points) Cell(p).IsRoad = true;
    }

    Location& WalledCamp(HexPoint p)
    {
        Location& camp = AddSite(p, LocationKind::playerEncampment);
        camp.SetHasThisBuilding(static_cast<int>(BuildingKind::woodwall), true);
        camp.currentDefensePoints = 10;
        return camp;
    }

    // A fire or puke zone lit the way the game lights one: a looping pooled effect that
    // marks the cell, and the cell's count.
    EffectObject& Light(HexPoint p, int effectNumber, int turns)
    {
        EffectObject& effect = generator.ReturnOrCreateEffect(p, effectNumber);
        effect.myPoint = p;
        effect.numberInGrid = Cell(p).numberInGrid;
        if (effect.particles) effect.particles->SetLooping(true);
        effect.SetActive(true);
        if (effectNumber == 19) Cell(p).fireBurningTurns = turns;
        else Cell(p).pukeZoneTurns = turns;
        return effect;
    }

    // Frames of 10 ms until nothing is tweening or running for the group (at most `limit`).
    void StepWhileMoving(const CharacterObject& group, int limit = 200)
    {
        for (int i = 0; i < limit && tweens.IsTweening(group.figure); ++i) Step();
        Step();
    }
};
