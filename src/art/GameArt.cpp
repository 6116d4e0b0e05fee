/*
 * Runs each art family's registration in turn on the same atlas, ground first and locations last,
 * and gathers the returned sprites into one struct.
 */
#include "art/GameArt.h"

GameArtSprites GameArt::RegisterAll(SpriteAtlas& atlas)
{
    GameArtSprites s;
    s.ground = ArtGenerator::RegisterAll(atlas);
    s.roads = RoadArt::RegisterAll(atlas);
    s.figures = FigureArt::RegisterAll(atlas);
    s.portraits = PortraitArt::RegisterAll(atlas);
    s.items = ItemIconArt::RegisterAll(atlas);
    s.effects = EffectArt::RegisterAll(atlas);
    s.vehicles = VehicleArt::RegisterAll(atlas);
    s.locations = LocationArt::RegisterAll(atlas);
    return s;
}
