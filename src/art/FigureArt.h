#pragma once
// The jointed figures of the groups on the map, painted bone by bone: survivors dressed as
// their portraits (SurvivorLooks.h), the weapons they hold, the mutant kinds, and the marks
// around a figure (base shadow, selection ring, death skull, action-point icons).
//
// All rig sprites are FigureRig::kRigPixelsPerUnit pixels per world unit and come with their
// pivot (fraction of the sprite, (0, 0) bottom-left) on the bone's joint; FigureRig.h gives
// where each joint sits in its parent. Weapon pivots are the point the pose tables place in
// the near forearm; the spawner's pivot is its foot; base, ring, glow and skull are centred.
// Sorting within a figure follows the rig's offsets (far arm behind the body, near arm,
// weapon and grab hand in front). A common horde is two zombie rigs side by side, each in
// its own look. ArtSheetScene's AddRig assembles rigs this way, as a working example.
//
// Sprite names (n = characterID, k = look):
//   survivor_n_body, survivor_n_leftArm, survivor_n_leftForearm, survivor_n_rightArm,
//   survivor_n_rightForearm                        n = 0..39
//   hand_grab_0, hand_grab_1, hand_grab_black_0, hand_grab_black_1
//   weapon_handgun .. weapon_minigun (items 200-209), weapon_knuckleDuster .. weapon_chainsaw
//   zombie_k_<bone> (k = 0..7), mutant_fat_<bone>, mutant_screamer_<bone>,
//   mutant_nightwalker_<bone>, mutant_soldier_k_<bone> (k = 0, 1), mutant_brute_<bone>,
//   mutant_soldier_hand, mutant_soldier_weapon, mutant_brute_weapon, mutant_spawner
//   figure_base, selection_ring, selection_glow, death_skull, action_points_0 (points left),
//   action_points_1 (spent)
// where <bone> is body, leftArm, leftForearm, rightArm or rightForearm.

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

// A sprite and the pivot it must be drawn with.
struct RigSprite {
    SpriteId sprite = kNoSprite;
    Vec2 pivot{0.5f, 0.5f};
};

// The five bones every rig has.
struct RigBodySprites {
    RigSprite body, leftArm, leftForearm, rightArm, rightForearm;
};

struct FigureSprites {
    std::array<RigBodySprites, 20> maleSurvivor{};     // by characterID 0..19
    std::array<RigBodySprites, 20> femaleSurvivor{};   // by characterID - 20
    std::array<RigSprite, 2> handGrab{};               // 0 around a foregrip, 1 around a handle
    std::array<RigSprite, 2> handGrabBlack{};          // the same for characterID 10-12, 30-32
    std::array<RigSprite, 10> firearms{};              // items 200..209
    std::array<RigSprite, 15> meleeWeapons{};          // 0 knuckle duster .. 9 guitar, 10 sword,
                                                       // 11 shovel, 12 katana, 13 sledgehammer,
                                                       // 14 chainsaw (items 300-314, 310/311 crossed)
    std::array<RigBodySprites, 8> zombies{};           // the common zombie's eight looks
    RigBodySprites fatMutant, screamer, nightwalker, brute;
    std::array<RigBodySprites, 2> soldiers{};
    RigSprite soldierGrabHand, soldierWeapon, bruteWeapon;
    RigSprite spawner;                                 // one sprite, pivot at its foot
    RigSprite base;                                    // shadow under every figure but the spawner
    RigSprite selectionRing, selectionGlow;            // ring and its soft second layer; white, tint them
    RigSprite deathSkull;
    std::array<SpriteId, 2> actionPoints{NoSprites<2>()};   // 0 points left, 1 spent
};

struct RigImage {
    Image image;
    Vec2 pivot{0.5f, 0.5f};
};

class FigureArt {
public:
    enum class Bone { body, leftArm, leftForearm, rightArm, rightForearm };
    enum class Mutant { commonZombie, fat, screamer, nightwalker, soldier, brute };
    static constexpr int kZombieLooks = 8;
    static constexpr int kSoldierLooks = 2;
    static constexpr int kFirearms = 10;
    static constexpr int kMeleeWeapons = 15;

    // A bone of survivor `characterId` (0..39; others wrap), dressed from its look.
    static RigImage SurvivorBone(int characterId, Bone bone);
    // The far hand gripping a foregrip (element 0) or a handle (1), light or dark skin.
    static RigImage HandGrab(int element, bool darkSkin);
    // Firearm 0..9 (items 200-209) and melee weapon 0..14 in the melee sprite order; out of
    // range indexes wrap.
    static RigImage Firearm(int index);
    static RigImage MeleeWeapon(int index);
    // A bone of a mutant kind; `look` matters for the common zombie (0..7) and the soldier
    // (0..1) and wraps.
    static RigImage MutantBone(Mutant kind, int look, Bone bone);
    static RigImage SoldierGrabHand();
    static RigImage SoldierWeapon();
    static RigImage BruteWeapon();
    static RigImage Spawner();
    static RigImage Base();
    static RigImage SelectionRing();
    static RigImage SelectionGlow();
    static RigImage DeathSkull();
    static Image ActionPoints(bool spent);

    // Paints and registers every figure sprite under the names above (names already present
    // are reused) and returns their ids with pivots.
    static FigureSprites RegisterAll(SpriteAtlas& atlas);
};
