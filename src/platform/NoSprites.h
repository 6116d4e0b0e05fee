#pragma once
// Arrays of sprite ids that start out as kNoSprite, for the id tables of the art families
// (a value-initialised array would hold id 0, a real sprite).

#include "platform/Sprite.h"

#include <array>
#include <cstddef>

template <std::size_t N>
constexpr std::array<SpriteId, N> NoSprites()
{
    std::array<SpriteId, N> ids{};
    ids.fill(kNoSprite);
    return ids;
}
