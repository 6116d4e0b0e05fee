#pragma once
// The story's interface pictures, painted in the heads-up display's rimmed style:
// "story_icon_radio" and "story_icon_scientist" (the transmission panel's icons, 128
// pixels square), "story_tick" (a goal reached, 32 square, white: the panel tints it) and
// "story_arrow" (the objectives fold arrow, 32 square, pointing right at 0 degrees).

#include "platform/Image.h"

class GameManager;
class SpriteAtlas;

namespace StoryArt {

constexpr int kIconSize = 128;
constexpr int kMarkSize = 32;

Image RadioIcon();
Image ScientistIcon();
Image Tick();
Image Arrow();

// Registers the four pictures (reusing ones the atlas holds) and hands them to `manager`.
void WireInto(GameManager& manager, SpriteAtlas& atlas);

}  // namespace StoryArt
