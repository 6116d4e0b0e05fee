#pragma once
// Turns a group's figure (parts with transforms local to their parents) into world-placed
// sprites and texts for the frame's draw lists. A part draws when the group's object is
// active, its rig root is active and the part itself is visible. A part's picture is
// measured in rig units: one pixel of its atlas region is one rig unit, whatever the
// region's own pixels per unit.

#include <vector>

class CharacterObject;
class SpriteAtlas;
struct Sprite;
struct WorldText;

// Appends the group's drawn parts, in world space.
void AddGroupFigureSprites(const CharacterObject& group, const SpriteAtlas& atlas, std::vector<Sprite>& out);
// Appends the group's shown labels (texts), in world space; their icons go to `icons`.
void AddGroupFigureLabels(const CharacterObject& group, const SpriteAtlas& atlas, std::vector<WorldText>& texts,
                          std::vector<Sprite>& icons);
