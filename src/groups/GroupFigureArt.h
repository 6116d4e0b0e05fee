#pragma once
// Hands the painted figure art (art/FigureArt.h) to the map's figure arrays, each
// picture with the pivot on its joint.

class MapGenerator;
struct FigureSprites;

// Fills every figure art array and template picture of the generator from `sprites`.
void WireGroupFigureArt(MapGenerator& generator, const FigureSprites& sprites);
