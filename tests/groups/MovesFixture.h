#pragma once
// The map fixture of the world tests (10 ms frames on a small hexagon) with what the walk,
// dispatcher and gathering tests add: a ready player group standing on its cell, the
// interface sounds heard, the hit numbers' clock, and the console's text.

#include "world/WorldFixture.h"

#include "interface/InterfaceSound.h"

#include <algorithm>
#include <string>
#include <vector>

struct MovesFixture : WorldFixture {
    std::vector<InterfaceSound> sounds;

    explicit MovesFixture(int side = 6) : WorldFixture(side)
    {
        manager.playInterfaceSound = [this](InterfaceSound s) { sounds.push_back(s); };
        generator.frameClock = &clock;
    }

    // A player group that can act: `members` living members, `points` action points, its
    // figure shown on its cell.
    CharacterObject& Walker(HexPoint p, int members = 1, int points = 3)
    {
        CharacterObject& group = AddPlayer(p, members);
        group.actionPoints = points;
        group.canAction = true;
        group.figure.position = group.FigurePositionOn(p);
        group.ShowCharacter();
        return group;
    }

    // Frames of 10 ms until the group can act again (at most `limit`); returns how many.
    int StepUntilIdle(const CharacterObject& group, int limit = 2000)
    {
        int frames = 0;
        while (!group.canAction && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }

    bool Heard(InterfaceSound s) const { return std::find(sounds.begin(), sounds.end(), s) != sounds.end(); }
    bool ConsoleHas(const std::string& text) const { return manager.ConsoleText().find(text) != std::string::npos; }
};
