#pragma once
// One survivor card of the group display: the behaviour on the card's node and the
// card's parts, addressed by child number (other panels reach into the cards the same
// way, so the numbers are part of the card's design):
//
//   0 name            5 hunger holder (child 0: text, 1: icon)    11 hover frame
//   1 selection frame 6 swap button                               12 healing effect
//   2 portrait holder 7 equipped weapon slot (an item slot view)  13 radiation flash
//     (child 0: image) 8 job label                                14 level-up marker
//   3 health holder   9 VIP marker                                15 floating text
//   4 radiation holder 10 hit flash image                         16 attack signal
//
// Cards are made when a group first needs them and are never destroyed.

#include "platform/Sprite.h"
#include "platform/UiComponent.h"

class GameManager;
class MapGenerator;
class UiNode;

// The painted icons the cards and the action buttons show; kNoSprite draws plain shapes.
struct HudIcons {
    SpriteId health = kNoSprite;
    SpriteId radiation = kNoSprite;
    SpriteId hunger = kNoSprite;
    SpriteId vip = kNoSprite;
    SpriteId levelUp = kNoSprite;
    SpriteId attackSignal = kNoSprite;
    SpriteId healing = kNoSprite;
    SpriteId swap = kNoSprite;
};

class CharacterCard final : public UiComponent {
public:
    static constexpr int kName = 0;
    static constexpr int kSelectionFrame = 1;
    static constexpr int kPortraitHolder = 2;
    static constexpr int kHealthHolder = 3;
    static constexpr int kRadiationHolder = 4;
    static constexpr int kHungerHolder = 5;
    static constexpr int kSwapButton = 6;
    static constexpr int kWeaponSlot = 7;
    static constexpr int kJobLabel = 8;
    static constexpr int kVipMarker = 9;
    static constexpr int kHitFlash = 10;
    static constexpr int kHoverFrame = 11;
    static constexpr int kHealingEffect = 12;
    static constexpr int kRadiationFlash = 13;
    static constexpr int kLevelUpMarker = 14;
    static constexpr int kFloatingText = 15;
    static constexpr int kAttackSignal = 16;
    static constexpr int kPartCount = 17;

    static constexpr float kWidth = 94.0f;    // canvas units
    static constexpr float kHeight = 136.0f;
    // Where the floating text starts and ends, from the card's centre.
    static constexpr Vec2 kFloatingTextStart{0.0f, 30.0f};
    static constexpr Vec2 kHealingStart{0.0f, 28.0f};

    int indexOfCharacterCard = 0;             // card i shows member i
    GameManager* manager = nullptr;           // tag "manager"
    MapGenerator* generator = nullptr;        // tag "generator"

    // The card's swap button: the member's two weapons change places.
    void PressTheSwap();
    // The card itself was clicked (the survivor sheet's card click).
    void PressTheCard();

    // Makes card `index` under `parent` with all its parts (hidden ones hidden) and this
    // behaviour attached, wired to the controllers; returns the card's node.
    static UiNode& Make(UiNode& parent, int index, GameManager* manager, MapGenerator* generator, const HudIcons& icons);
    // The card's part `child`, or null for a number it does not have.
    UiNode* Part(int child) const;
};
