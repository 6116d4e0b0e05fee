// Group figures on the map
//   FigureSpriteOf         safe lookup into a figure art array
//   StepGroupAnimations    the animation states of every drawn group, once per frame

#include "world/MapGenerator.h"

#include "groups/CharacterObject.h"

FigureSprite MapGenerator::FigureSpriteOf(const std::vector<FigureSprite>& sprites, int index)
{
    if (index < 0 || index >= static_cast<int>(sprites.size())) return {};
    return sprites[static_cast<std::size_t>(index)];
}

void MapGenerator::StepGroupAnimations(std::int64_t deltaMicros)
{
    for (auto& group : listOfCharacterGroups) group->StepFigureAnimations(deltaMicros);
}
