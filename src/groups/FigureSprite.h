#pragma once
// One picture of a group figure as the scene wires it: the atlas sprite and the pivot it is
// drawn around. Rig art puts the pivot on the part's joint, so a part placed at its joint
// and turned swings about that joint.

#include "platform/Math.h"
#include "platform/Sprite.h"

struct FigureSprite {
    SpriteId sprite = kNoSprite;
    Vec2 pivot{0.5f, 0.5f};   // fraction of the picture, (0, 0) at the bottom-left
};
