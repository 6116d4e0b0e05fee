#pragma once
// Offers the map's sprites to a draw list: every cell in number order (so row by row, from
// the bottom row up), then the sites, cars, crates and radiation markers. The draw list
// culls hidden and off-screen sprites and sorts by layer and order; insertion order breaks
// ties, so neighbouring cells of equal order overlap the same way every frame.

class DrawList;
class MapGenerator;

// Adds the cells' and the placed objects' sprites. Group figures are drawn by the scene.
void AddMapSprites(const MapGenerator& generator, DrawList& list);
