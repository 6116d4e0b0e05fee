// Turn engine
//   ClickOn_NextTurn   the next-turn button and key

#include "world/MapGenerator.h"

// Filled by the turn work: ends the player's turn and starts the next-turn routine.
void MapGenerator::ClickOn_NextTurn() {}
