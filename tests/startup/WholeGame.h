#pragma once
// Whole games, played headless by a random player: the real gameplay scene on a seeded
// random source and the fake clock, driven through the same buttons, keys and map clicks
// the interface offers, each action taken only when the interface would allow it. After
// every action and every turn one checker looks at the whole game; the first broken rule
// ends the run with its seed and the last actions, so the run can be replayed exactly.

#include <cstdint>
#include <deque>
#include <map>
#include <string>

struct WholeGameOptions {
    std::uint64_t seed = 1;              // the game's and the player's rolls
    int turnLimit = 200;                 // turns played before the run stops undecided
    int mapSize = -1;                    // 0 small, 1 standard, 2 large; -1 drawn by the seed
    int difficulty = -1;                 // 0 easy, 1 normal, 2 hard; -1 drawn by the seed
    std::int64_t frameMicros = 1'000'000 / 60;   // fake-clock step of one frame
    int maxPauseFrames = 8;              // a person's pause between two clicks: 1 to n frames
                                         // of 1/60 s, as many frames of frameMicros as that
                                         // time takes (at least one)
    int drawEveryFrames = 0;             // draw the scene every n frames (0: never)
    int keptActions = 20;                // how many of the last actions a fault report shows
    bool checkEveryFrame = false;        // replaying a fault: find the frame that broke the rule
    int saveRoundTrips = 0;              // turn ends, drawn by the seed, that save, load the slot
                                         // into a fresh scene and save again
};

enum class WholeGameEnding { won, lost, turnLimit, fault };

struct WholeGameResult {
    WholeGameEnding ending = WholeGameEnding::fault;
    std::uint64_t seed = 0;
    int mapSize = 0;
    int difficulty = 0;
    int turns = 0;                       // turns completed
    long actions = 0;
    long frames = 0;
    std::string fault;                   // the broken rule; empty unless ending is fault
    std::deque<std::string> lastActions; // oldest first
    std::uint64_t fingerprint = 0;       // a hash of the final world, for replay checks
    std::map<std::string, long> timesChosen;   // per action row
    double loadCpuSeconds = 0;           // building the scenes (painting their art, the maps)
    int roundTrips = 0;                  // save -> load -> save round trips done

    // "seed 7, standard map, normal: lost after 53 turns" plus, for a fault, the rule and
    // the last actions.
    std::string Report() const;
};

const char* EndingName(WholeGameEnding ending);

// Plays one game to its end (win, loss, the turn limit or a broken rule).
WholeGameResult PlayWholeGame(const WholeGameOptions& options);
