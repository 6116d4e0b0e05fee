#pragma once
// The small hand-made world of the map tests, with what the turn tests read: the turn's
// steps with the frame each ran in, the notification types posted, the game sounds asked for.

#include "startup/GameSound.h"
#include "world/WorldFixture.h"

#include <algorithm>
#include <string>
#include <vector>

struct TurnFixture : WorldFixture {
    struct StepAt {
        MapGenerator::TurnStep step;
        std::int64_t frame;
    };
    std::vector<StepAt> steps;
    std::vector<GameSound> sounds;

    explicit TurnFixture(int side = 6) : WorldFixture(side)
    {
        generator.onTurnStep = [this](MapGenerator::TurnStep s) { steps.push_back({s, clock.FrameCount()}); };
        manager.playGameSound = [this](GameSound s, int) { sounds.push_back(s); };
        manager.autoSave = 0;
    }

    // Presses next turn and steps frames until the routine ends (at most `maxFrames`).
    void PlayTurn(int maxFrames = 500)
    {
        generator.ClickOn_NextTurn();
        for (int i = 0; i < maxFrames && generator.IsTurnRunning(); ++i) Step();
    }

    bool Reported(MapGenerator::TurnStep s) const
    {
        return std::any_of(steps.begin(), steps.end(), [s](const StepAt& a) { return a.step == s; });
    }
    // The frame of the first report of `s`, -1 when it was not reported.
    std::int64_t FrameOf(MapGenerator::TurnStep s) const
    {
        for (const StepAt& a : steps)
            if (a.step == s) return a.frame;
        return -1;
    }
    // Position of the first report of `s` in the order of reports, -1 when absent.
    int IndexOf(MapGenerator::TurnStep s) const
    {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].step == s) return static_cast<int>(i);
        return -1;
    }
    int CountOf(MapGenerator::TurnStep s) const
    {
        return static_cast<int>(std::count_if(steps.begin(), steps.end(), [s](const StepAt& a) { return a.step == s; }));
    }

    // How many active notifications of `type` the row holds.
    int Notifications(int type) const
    {
        int n = 0;
        for (const auto& e : manager.ActiveNotifications())
            if (e.type == type) ++n;
        return n;
    }
    int SoundCount(GameSound s) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), s)); }

    // A player encampment on the point, with the given buildings built.
    Location& AddCamp(HexPoint p, std::initializer_list<BuildingKind> built = {})
    {
        Location& camp = AddSite(p, LocationKind::playerEncampment);
        for (BuildingKind b : built) camp.SetHasThisBuilding(static_cast<int>(b), true);
        return camp;
    }
};
