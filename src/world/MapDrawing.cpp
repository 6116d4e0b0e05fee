/*
 * Reads the world model once per frame into the draw list and the text list; the only thing
 * changed in the model is the clouds' scale, so BreatheClouds has to run before AddMapSprites for
 * the clouds to match the frame.
 */
#include "world/MapDrawing.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "platform/DrawList.h"
#include "platform/WorldText.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

void BreatheClouds(MapGenerator& generator, std::int64_t realMicros)
{
    for (auto& cell : generator.cells) cell->fogHex.Breathe(realMicros);
}

void AddMapSprites(const MapGenerator& generator, DrawList& list)
{
    // Each cell is added whole: cell 0's cloud goes in before cell 1's ground, so fog covers a
    // neighbour's ground only through the sprites' layer and order, not through this sequence.
    for (const auto& owned : generator.cells) {
        const WalkableCell& cell = *owned;
        list.Add(cell.groundSprite);
        list.Add(cell.groundDeformation);
        list.Add(cell.groundVegetation);
        list.Add(cell.road);
        list.Add(cell.roadTop);
        list.Add(cell.roadCrack);
        list.Add(cell.proxMine);
        list.Add(cell.bobbyTrap);
        list.Add(cell.noiseGroundEffect);
        list.Add(cell.trees[0]);
        list.Add(cell.trees[1]);
        list.Add(cell.grid);
        list.Add(cell.fogHex.cloud);
    }
    for (const auto& location : generator.listOfLocations) {
        const Location& l = *location;
        list.Add(l.tileObject);
        list.Add(l.rocket);
        // One flag switches the whole camp drawing, so it is tested here rather than left to the
        // sprites' own visibility.
        if (l.campObject.shown) {
            list.Add(l.campObject.parts);
            list.Add(l.campObject.firstChild);
        }
        list.Add(l.farm);
        list.Add(l.farmNoWater);
        list.Add(l.farmProduct);
        list.Add(l.InfoBar);
        list.Add(l.InfoIcon);
        list.Add(l.InfoExploredBack);
        list.Add(l.InfoExploredFill);
        list.Add(l.InfoDefenseBar);
        list.Add(l.InfoDefenseIcon);
        list.Add(l.RaidedEffects);
    }
    for (const auto& car : generator.listOfUsableCars) list.Add(car->carSprite);
    // Crates and radiation areas are effects: the effect pass draws them.
}

void AddMapTexts(const MapGenerator& generator, std::vector<const WorldText*>& texts)
{
    for (const auto& location : generator.listOfLocations) {
        // The address is stored, not a copy. It points into the heap-allocated Location, so it
        // survives growth of listOfLocations but not the generator's destruction.
        if (location->InfoText.active) texts.push_back(&location->InfoText);
        if (location->InfoDefenseText.active) texts.push_back(&location->InfoDefenseText);
    }
}
