#pragma once
// Offers the map's sprites to a draw list: every cell in number order (so row by row, from
// the bottom row up), then the sites (tile, camp, farm and their hover bars) and cars.
// Crates and radiation areas are pooled effects, drawn with the effects. The draw list culls hidden and off-screen sprites and sorts by
// layer and order; insertion order breaks ties, so neighbouring cells of equal order
// overlap the same way every frame.

#include <cstdint>
#include <vector>

class DrawList;
class MapGenerator;
struct WorldText;

// Gives the breathing clouds their scale for a frame drawn at that real time.
void BreatheClouds(MapGenerator& generator, std::int64_t realMicros);
// Adds the cells' and the placed objects' sprites. Group figures are drawn by the scene.
void AddMapSprites(const MapGenerator& generator, DrawList& list);
// Appends the texts drawn in the world over the map (the sites' names on their hover
// bars), for DrawWorldTexts after the sprites.
void AddMapTexts(const MapGenerator& generator, std::vector<const WorldText*>& texts);
