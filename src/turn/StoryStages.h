#pragma once
// The story's stage machine as data: what the transmission panel shows in each stage and
// where each of its two buttons leads. Stages 11, 13, 14 and 15 have no transmission; they
// are left by the scientist's arrival, the launch-site arrival, the installation and the
// launch.

#include <array>
#include <string_view>

namespace Story {

constexpr int kStageCount = 16;
constexpr int kStageScientistCountdown = 11;
constexpr int kStageScientistArrived = 12;
constexpr int kStageLaunchSiteReached = 13;
constexpr int kStageRocketReady = 15;

// show: set the stage, open its transmission with the radio sound. close: set the stage,
// close the panel silently. none: the button does nothing in this stage.
enum class Step { none, show, close };
struct Choice {
    Step step = Step::none;
    int toStage = 0;
};

struct Transmission {
    int stage;
    int icon;                    // 0 the radio, 1 the scientist
    std::string_view text;       // localization keys; "" for no button
    std::string_view button0;
    std::string_view button1;
    Choice onChoice0;
    Choice onChoice1;
};

constexpr std::array<Transmission, 12> kTransmissions = {{
//   stage icon text             button 0    button 1     choice 0                choice 1
    {0,  0, "transmission1",  "notNow",   "continue", {Step::close, 0},       {Step::show, 1}},
    {1,  0, "transmission2",  "continue", "",         {Step::show, 2},        {}},
    {2,  0, "transmission3",  "notNow",   "continue", {Step::show, 3},        {Step::show, 4}},
    {3,  0, "transmission4",  "continue", "",         {Step::close, 4},       {}},
    {4,  0, "transmission5",  "continue", "",         {Step::show, 5},        {}},
    {5,  0, "transmission6",  "continue", "",         {Step::show, 6},        {}},
    {6,  0, "transmission7",  "continue", "",         {Step::close, 7},       {}},
    {7,  0, "transmission8",  "continue", "",         {Step::show, 8},        {}},
    {8,  0, "transmission9",  "continue", "",         {Step::show, 9},        {}},
    {9,  0, "transmission10", "continue", "",         {Step::show, 10},       {}},
    {10, 0, "transmission11", "continue", "",         {Step::close, 11},      {}},
    {12, 1, "transmission12", "continue", "",         {Step::close, 13},      {}},
}};

// The transmission of `stage`, or null for a stage without one (also outside 0-15).
constexpr const Transmission* TransmissionOf(int stage)
{
    for (const Transmission& t : kTransmissions)
        if (t.stage == stage) return &t;
    return nullptr;
}

// The 17 story keys of a save slot, in the order they are read.
constexpr std::array<std::string_view, 17> kStoryKeys = {
    "hasBuildACommTOwer", "usedACommTower", "usedTheEmergencySiren", "hasReachedTheLaunchSiteFinal",
    "hasComputerStabilizer", "hasPropellant", "hasIgnitionCodes", "hasRocketGuidanceBoard",
    "hasRocketLifeSupport", "turnsUntilCrazyScientist", "currentStoryStage",
    "turnsUntilFindComputerStabilizer", "turnsUntilFindPropellant", "turnsUntilFindIgnitionCodes",
    "turnsUntilFindRocketGuidanceBoard", "turnsUntilFindRocketLifeSupport", "turnsUntilComponentsInstalled",
};

}  // namespace Story
