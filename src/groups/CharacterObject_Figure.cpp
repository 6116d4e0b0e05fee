// CharacterObject: the figure on the map
//   LayOutRig, BindAnimators                 rest pose, template pictures, animators
//   ShowCharacter, HideCharacter, IsFigureShown
//   RefreshCharacterPieceDisplaying -> SetWeapon (kWeaponLooks)
//   SetSortingLayer, RefreshActionPointsUI, HideLabels
//   ResetCharacterSpritesAndValues           pool reuse: a new life
//   DressMutantFigure                        looks of a new mutant group
//   SetOutWithAnimationAccordingToType, FadeSurvivorToBlack
//   StepFigureAnimations
//   routines: StartZombieAnimation, SetCharacterOut, SetDeathSkullAnimation

#include "groups/CharacterObject.h"

#include "camp/CarObject.h"
#include "groups/GroupFigureRig.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "world/MapGenerator.h"

#include <iterator>
#include <string>

namespace {

using C = CharacterObject;

// --- The weapon look of a survivor (SetWeapon) ---

enum class WeaponArt { firearm, melee };
// Lies outside the valid elements, so SetWeapon must test for it before it uses handGrab as an
// index.
constexpr int kHandHidden = -1;

// One row per weapon item. Item 205, for instance, gives firearmSprites element 5, the sniper
// state and hand-grab element 0. The sprite index means nothing without the art kind, because
// items 200 and 300 both carry 0.
struct WeaponLook {
    int itemId;
    WeaponArt art;
    int spriteIndex;       // into firearmSprites / meleeWeaponSprites
    const char* state;     // the body's animation state
    int handGrab;          // element of the hand-grab array, or kHandHidden
};

// The shovel (310) and the sword (311) cross over: sprite 11 and state 12 for the shovel,
// sprite 10 and state 11 for the sword.
// clang-format off
constexpr WeaponLook kWeaponLooks[] = {
//   item  art                 sprite  state                                        hand
    {200,  WeaponArt::firearm, 0,      "Survivor_Firearm1_Handgun_Ready",           kHandHidden},
    {201,  WeaponArt::firearm, 1,      "Survivor_Firearm2_Uzi_Ready",               kHandHidden},
    {202,  WeaponArt::firearm, 2,      "Survivor_Firearm3_SubGun_Ready",            0},
    {203,  WeaponArt::firearm, 3,      "Survivor_Firearm4_AssaultRifle_Ready",      0},
    {204,  WeaponArt::firearm, 4,      "Survivor_Firearm5_Tactical_Ready",          0},
    {205,  WeaponArt::firearm, 5,      "Survivor_Firearm6_Sniper_Ready",            0},
    {206,  WeaponArt::firearm, 6,      "Survivor_Firearm7_Shotgun_Ready",           0},
    {207,  WeaponArt::firearm, 7,      "Survivor_Firearm8_AutoShotgun_Ready",       0},
    {208,  WeaponArt::firearm, 8,      "Survivor_Firearm9_GrenadeLauncher_Ready",   0},
    {209,  WeaponArt::firearm, 9,      "Survivor_Firearm10_MiniGun_Ready",          0},
    {300,  WeaponArt::melee,   0,      "Survivor_Melee1_Knucle_Ready",              kHandHidden},
    {301,  WeaponArt::melee,   1,      "Survivor_Melee2_Knife_Ready",               kHandHidden},
    {302,  WeaponArt::melee,   2,      "Survivor_Melee3_Wrench_Ready",              kHandHidden},
    {303,  WeaponArt::melee,   3,      "Survivor_Melee4_Bat_Ready",                 1},
    {304,  WeaponArt::melee,   4,      "Survivor_Melee5_FireExt_Ready",             0},
    {305,  WeaponArt::melee,   5,      "Survivor_Melee6_FryingPan_Ready",           kHandHidden},
    {306,  WeaponArt::melee,   6,      "Survivor_Melee7_PoliceBat_Ready",           kHandHidden},
    {307,  WeaponArt::melee,   7,      "Survivor_Melee8_Fireaxe_Ready",             kHandHidden},
    {308,  WeaponArt::melee,   8,      "Survivor_Melee9_MilitaryKnife_Ready",       kHandHidden},
    {309,  WeaponArt::melee,   9,      "Survivor_Melee10_Guitar_Ready",             1},
    {310,  WeaponArt::melee,   11,     "Survivor_Melee12_Shovel_Ready",             1},
    {311,  WeaponArt::melee,   10,     "Survivor_Melee11_Sword_Ready",              kHandHidden},
    {312,  WeaponArt::melee,   12,     "Survivor_Melee13_Katana_Ready",             1},
    {313,  WeaponArt::melee,   13,     "Survivor_Melee14_Hammer_Ready",             1},
    {314,  WeaponArt::melee,   14,     "Survivor_Melee15_Chainsaw_Ready",           0},
};
// clang-format on
static_assert(std::size(kWeaponLooks) == 25, "items 200-209 and 300-314");

// A linear search over the table, so rows may stand in any order; with duplicate ids the first row
// would win. The pointer goes into the constant table and stays valid for the whole run.
const WeaponLook* FindWeaponLook(int itemId)
{
    for (const WeaponLook& look : kWeaponLooks)
        if (look.itemId == itemId) return &look;
    // No row for this item. SetWeapon then leaves the weapon picture, the body state and the hand
    // as they were.
    return nullptr;
}

// The "Survivor_" prefix matters: BindAnimators hands the survivor's animator its clips by that
// prefix, so a state named otherwise would not reach it.
constexpr const char* kNoWeaponState = "Survivor_NoWeapon";

// Members whose hands are drawn dark take the black grips.
bool HasDarkHands(int characterID)
{
    // Both ranges include their ends. The second is the first moved up by kFirstFemaleId, so 10 to
    // 12 and 30 to 32 pick the same elements, 10 to 12, of the male and the female arrays.
    return (characterID >= 10 && characterID <= 12) || (characterID >= 30 && characterID <= 32);
}

// Splits the ids between two sets of arrays that each start at element 0: id 7 is male element 7,
// id 23 is female element 23 - 20 = 3.
constexpr int kFirstFemaleId = 20;

// --- Labels ---

// Beside the head, in world units from the group's point (the brute stands taller); the
// action-point icon sits left of its number.
constexpr Vec2 kLabelPosition{22.0f, 74.0f};
// Replaces only the y of kLabelPosition, 108 instead of 74, and RefreshActionPointsUI applies it
// to the health text alone. The health icon stays hidden, so it need not follow.
constexpr float kBruteLabelY = 108.0f;
// Added to kLabelPosition, this puts the icon at (13, 74) while the text starts at (22, 74).
constexpr Vec2 kLabelIconOffset{-9.0f, 0.0f};
constexpr float kLabelFontSize = 20.0f;
constexpr Color kActionPointsColor{1.0f, 0.95f, 0.75f, 1.0f};
constexpr Color kHealthColor{1.0f, 0.55f, 0.5f, 1.0f};

// --- Looks of a new mutant group ---

constexpr int kZombieLooks = 8;
// Upper bound of the draw in DressMutantFigure; the drawn number indexes all five soldier arrays,
// so each of them needs an element for every look.
constexpr int kSoldierLooks = 2;
// A second zombie look differing from the first comes up in a few draws; the cap only
// bounds a broken random source.
constexpr int kMaxLookRedraws = 64;

// --- Death and leaving ---

constexpr float kFadeToBlackSeconds = 1.0f;
// Together with the delay below this ends at 0.5 + 0.5 = 1.0 s, the same moment as the fade to
// black, so a figure finishes darkening just as it vanishes.
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kFadeOutDelaySeconds = 0.5f;
// The skull appears at double size and shrinks to normal by 0.25 s, rests there until 0.5 s, then
// fades out until 1.0 s.
constexpr Vec2 kSkullStartScale{2.0f, 2.0f};
constexpr float kSkullShrinkSeconds = 0.25f;
constexpr float kSkullFadeSeconds = 0.5f;
constexpr float kSkullFadeDelaySeconds = 0.5f;

// StartZombieAnimation draws its wait between these two, so groups started at the same moment do
// not all sway in step.
constexpr float kIdleWaitMinSeconds = 0.1f;
constexpr float kIdleWaitMaxSeconds = 0.5f;

// Sprite and pivot change together because each picture turns about its own pivot; a new picture
// with the old pivot would sit off its joint. Transform, visibility and sorting stay as they are.
void Dress(Sprite& part, FigureSprite art)
{
    part.sprite = art.sprite;
    part.pivot = art.pivot;
}

// The five body parts of a rig, in the arrays' order body, left arm, left forearm, right
// arm, right forearm.
struct FiveParts {
    // Pointers to members rather than to sprites, so one constant table per rig serves all groups
    // and is applied with group.*parts.body.
    Sprite C::*body;
    Sprite C::*leftArm;
    Sprite C::*leftForearm;
    Sprite C::*rightArm;
    Sprite C::*rightForearm;
};
// Runs parallel to FiveParts. One look number selects the same element in all five vectors, so the
// vectors of a set must list their looks in the same order.
struct FiveArrays {
    std::vector<FigureSprite> MapGenerator::*body;
    std::vector<FigureSprite> MapGenerator::*leftArm;
    std::vector<FigureSprite> MapGenerator::*leftForearm;
    std::vector<FigureSprite> MapGenerator::*rightArm;
    std::vector<FigureSprite> MapGenerator::*rightForearm;
};

// The hand grab and the weapon are left out because they depend on the item held, not on the
// member; SetWeapon dresses them.
constexpr FiveParts kSurvivorParts{&C::characterBody, &C::characterleftArm, &C::characterleftForearm,
                                   &C::characterRightArm, &C::characterRightForearm};
// The common mutant group shows two zombies under a single root, CommonMutantChar, so it needs two
// part tables but shares one set of arrays.
constexpr FiveParts kZombie1Parts{&C::zombie1Body, &C::zombie1leftArm, &C::zombie1leftForearm, &C::zombie1RightArm,
                                  &C::zombie1RightForearm};
constexpr FiveParts kZombie2Parts{&C::zombie2Body, &C::zombie2leftArm, &C::zombie2leftForearm, &C::zombie2RightArm,
                                  &C::zombie2RightForearm};
constexpr FiveParts kFatParts{&C::mutantFatBody, &C::mutantFatleftArm, &C::mutantFatleftForearm,
                              &C::mutantFatRightArm, &C::mutantFatRightForearm};
constexpr FiveParts kScreamerParts{&C::mutantScreamerBody, &C::mutantScreamerleftArm,
                                   &C::mutantScreamerleftForearm, &C::mutantScreamerRightArm,
                                   &C::mutantScreamerRightForearm};
constexpr FiveParts kNightwalkerParts{&C::mutantNightwalkerBody, &C::mutantNightwalkerleftArm,
                                      &C::mutantNightwalkerleftForearm, &C::mutantNightwalkerRightArm,
                                      &C::mutantNightwalkerRightForearm};
constexpr FiveParts kSoldierParts{&C::mutantSoldierBody, &C::mutantSoldierleftArm, &C::mutantSoldierleftForearm,
                                  &C::mutantSoldierRightArm, &C::mutantSoldierRightForearm};
constexpr FiveParts kBruteParts{&C::mutantSuperBody, &C::mutantSuperleftArm, &C::mutantSuperleftForearm,
                                &C::mutantSuperRightArm, &C::mutantSuperRightForearm};

// Indexed by characterID directly, which holds only for ids below kFirstFemaleId.
constexpr FiveArrays kMaleArrays{&MapGenerator::maleSurvivorBodySprites, &MapGenerator::maleSurvivorLeftArmSprites,
                                 &MapGenerator::maleSurvivorLeftForeArmSprites,
                                 &MapGenerator::maleSurvivorRightArmSprites,
                                 &MapGenerator::maleSurvivorRightForeArmSprites};
// Indexed by characterID less kFirstFemaleId.
constexpr FiveArrays kFemaleArrays{
    &MapGenerator::femaleSurvivorBodySprites, &MapGenerator::femaleSurvivorLeftArmSprites,
    &MapGenerator::femaleSurvivorLeftForeArmSprites, &MapGenerator::femaleSurvivorRightArmSprites,
    &MapGenerator::femaleSurvivorRightForeArmSprites};
constexpr FiveArrays kZombieArrays{&MapGenerator::zombieBodySprites, &MapGenerator::zombieLeftArmSprites,
                                   &MapGenerator::zombieLeftForeArmSprites, &MapGenerator::zombieRightArmSprites,
                                   &MapGenerator::zombieRightForeArmSprites};
constexpr FiveArrays kFatArrays{&MapGenerator::FatMutantBodySprites, &MapGenerator::FatMutantLeftArmSprites,
                                &MapGenerator::FatMutantLeftForeArmSprites, &MapGenerator::FatMutantRightArmSprites,
                                &MapGenerator::FatMutantRightForeArmSprites};
constexpr FiveArrays kScreamerArrays{
    &MapGenerator::ScreamerMutantBodySprites, &MapGenerator::ScreamerMutantLeftArmSprites,
    &MapGenerator::ScreamerMutantLeftForeArmSprites, &MapGenerator::ScreamerMutantRightArmSprites,
    &MapGenerator::ScreamerMutantRightForeArmSprites};
constexpr FiveArrays kNightwalkerArrays{
    &MapGenerator::NightwalkerMutantBodySprites, &MapGenerator::NightwalkerMutantLeftArmSprites,
    &MapGenerator::NightwalkerMutantLeftForeArmSprites, &MapGenerator::NightwalkerMutantRightArmSprites,
    &MapGenerator::NightwalkerMutantRightForeArmSprites};
constexpr FiveArrays kSoldierArrays{
    &MapGenerator::SoldierMutantBodySprites, &MapGenerator::SoldierMutantLeftArmSprites,
    &MapGenerator::SoldierMutantLeftForeArmSprites, &MapGenerator::SoldierMutantRightArmSprites,
    &MapGenerator::SoldierMutantRightForeArmSprites};
constexpr FiveArrays kBruteArrays{&MapGenerator::SuperMutantBodySprites, &MapGenerator::SuperMutantLeftArmSprites,
                                  &MapGenerator::SuperMutantLeftForeArmSprites,
                                  &MapGenerator::SuperMutantRightArmSprites,
                                  &MapGenerator::SuperMutantRightForeArmSprites};

// Gives one rig all five pictures of one look. The caller pairs the tables: a parts table with the
// arrays of another kind would compile and put the wrong limbs on the rig.
void DressFive(C& group, const FiveParts& parts, const MapGenerator& g, const FiveArrays& arrays, int look)
{
    Dress(group.*parts.body, MapGenerator::FigureSpriteOf(g.*arrays.body, look));
    Dress(group.*parts.leftArm, MapGenerator::FigureSpriteOf(g.*arrays.leftArm, look));
    Dress(group.*parts.leftForearm, MapGenerator::FigureSpriteOf(g.*arrays.leftForearm, look));
    Dress(group.*parts.rightArm, MapGenerator::FigureSpriteOf(g.*arrays.rightArm, look));
    Dress(group.*parts.rightForearm, MapGenerator::FigureSpriteOf(g.*arrays.rightForearm, look));
}

// Alpha to 0 over 0.5 s after 0.5 s.
void FadeOut(TweenService& tweens, Transform& target)
{
    // Only the delay is set here; the other tween options keep their defaults.
    TweenOptions delayed;
    delayed.delaySeconds = kFadeOutDelaySeconds;
    tweens.AlphaTo(target, 0.0f, kFadeOutSeconds, delayed);
}

// Covers the five body parts and nothing else, so callers fade the base themselves.
void FadeFiveOut(TweenService& tweens, C& group, const FiveParts& parts)
{
    for (Sprite C::*part : {parts.body, parts.leftArm, parts.leftForearm, parts.rightArm, parts.rightForearm})
        FadeOut(tweens, (group.*part).transform);
}

// The rig roots and the idle state each plays on its body's animator.
struct RigIdle {
    // Ties each animator to the root that decides whether it runs. StepFigureAnimations and
    // StartZombieAnimation both go through these rows and skip those whose root is inactive.
    C::FigureNode C::*root;
    Animator C::*animator;
    const char* state;
};
// CommonMutantChar stands in two rows, one per zombie, so a single active root drives both
// animators. A new mutant rig needs a row here, or it gets neither a clip nor a step.
constexpr RigIdle kRigIdles[] = {
    {&C::CommonMutantChar, &C::zombie1BodyAnimator, "Zombie_Stand"},
    {&C::CommonMutantChar, &C::zombie2BodyAnimator, "Zombie_Stand2"},
    {&C::MutantFatChar, &C::mutantFatBodyAnimator, "MutantFatStand"},
    {&C::MutantScreamerChar, &C::mutantScreamerBodyAnimator, "MutantScreamerStand"},
    {&C::MutantOfNightChar, &C::mutantNightwalkerBodyAnimator, "MutantNightwalkerStand"},
    {&C::MutantSoldierChar, &C::mutantSoldierBodyAnimator, "MutantSoldierStand"},
    {&C::SuperMutantChar, &C::mutantSuperBodyAnimator, "MutantSuperBruteStand"},
};

// The six mutant rig roots.
constexpr C::FigureNode C::*kMutantRoots[] = {&C::CommonMutantChar, &C::MutantFatChar, &C::MutantScreamerChar,
                                               &C::MutantOfNightChar, &C::MutantSoldierChar, &C::SuperMutantChar};

}  // namespace

// --- Layout and animators ---

void CharacterObject::LayOutRig()
{
    // Puts the whole rig back into its rest pose. It runs before BindAnimators and again for each
    // new life, so it must set every value that a tween or an animation may have changed.
    const float rigScale = generator.figureRigScale;
    for (const FigureRootRow& row : FigureRoots()) {
        // Some rows carry no node and have nothing to place; ResetCharacterSpritesAndValues makes
        // the same check.
        if (!row.node) continue;
        Transform& t = (this->*row.node).transform;
        // The full reset comes first because the transform also holds rotation and colour;
        // position and scale are then written over the defaults.
        t = Transform{};
        // Lifts the root so that the feet land on the group's point. With feetY -40 and a scale of
        // 0.5, the root goes to y = 20, and the feet, drawn at -40 * 0.5 = -20 below it, come to
        // 0.
        t.position = {0.0f, -row.feetY * rigScale};
        t.scale = {rigScale, rigScale};
    }
    // Rest positions are in the rig's own units, since the root above already carries the scale.
    // The reset also gives each part its default colour back, which undoes a fade.
    for (const FigureRigPart& row : FigureRigParts()) {
        Sprite& part = this->*row.part;
        part.transform = Transform{};
        part.transform.position = {row.restX, row.restY};
        part.transform.rotationDegrees = row.restAngle;
        // Sets the layer only. The order within it comes from SetSortingLayer and survives a new
        // layout.
        part.layer = SortingLayer::objects;
    }
    // The pictures every group carries; the kind's body pictures come with its dressing.
    Dress(superMutantBruteSpawner, generator.superMutantSpawnerSprite);
    Dress(characterBase, generator.characterBaseSprite);
    Dress(characterSelection, generator.characterSelectionSprite);
    Dress(characterSelectionGlow, generator.characterSelectionGlowSprite);
    Dress(DeathSkullImage, generator.deathSkullSprite);
    Dress(mutantSoldierGrabHand, generator.mutantSoldierGrabHandSprite);
    Dress(mutantSoldierWeapon, generator.mutantSoldierWeaponSprite);
    Dress(mutantSuperWeapon, generator.mutantSuperWeaponSprite);

    // The three labels share one spot, which works because RefreshActionPointsUI switches on at
    // most one of them.
    for (GroupLabel* label : {&DisplayActionPoints, &DisplayCarActionPoints, &DisplayHealth}) {
        label->text.transform = Transform{kLabelPosition};
        label->text.fontSize = kLabelFontSize;
        label->text.anchor = UiAlign::middleLeft;
        label->text.layer = SortingLayer::overlay;
        // This is the text's own switch; whether the label shows is decided by the label's active
        // flag, set in RefreshActionPointsUI and HideLabels.
        label->text.active = true;
        label->icon.transform = Transform{kLabelPosition + kLabelIconOffset};
        label->icon.transform.scale = {rigScale, rigScale};
        label->icon.layer = SortingLayer::overlay;
        label->icon.visible = false;
    }
    // The colours have to follow the loop, because the fresh Transform given to each text there
    // would wipe them.
    DisplayActionPoints.text.transform.color = kActionPointsColor;
    DisplayCarActionPoints.text.transform.color = kActionPointsColor;
    DisplayHealth.text.transform.color = kHealthColor;
    // The loop hid every icon; only the action-point label gets its icon back.
    DisplayActionPoints.icon.visible = true;
}

void CharacterObject::BindAnimators()
{
    // Rest poses are the laid-out joints: bind after LayOutRig.
    struct Binding {
        // Copies the pointers of FiveParts next to the animator that moves them, so the tables at
        // the top stay the single place where a rig's limbs are listed.
        Animator C::*animator;
        Sprite C::*body;
        Sprite C::*leftArm;
        Sprite C::*leftForearm;
        Sprite C::*rightArm;
        Sprite C::*rightForearm;
    };
    const Binding bindings[] = {
        {&C::characterBodyAnimator, kSurvivorParts.body, kSurvivorParts.leftArm, kSurvivorParts.leftForearm,
         kSurvivorParts.rightArm, kSurvivorParts.rightForearm},
        {&C::zombie1BodyAnimator, kZombie1Parts.body, kZombie1Parts.leftArm, kZombie1Parts.leftForearm,
         kZombie1Parts.rightArm, kZombie1Parts.rightForearm},
        {&C::zombie2BodyAnimator, kZombie2Parts.body, kZombie2Parts.leftArm, kZombie2Parts.leftForearm,
         kZombie2Parts.rightArm, kZombie2Parts.rightForearm},
        {&C::mutantFatBodyAnimator, kFatParts.body, kFatParts.leftArm, kFatParts.leftForearm, kFatParts.rightArm,
         kFatParts.rightForearm},
        {&C::mutantScreamerBodyAnimator, kScreamerParts.body, kScreamerParts.leftArm, kScreamerParts.leftForearm,
         kScreamerParts.rightArm, kScreamerParts.rightForearm},
        {&C::mutantNightwalkerBodyAnimator, kNightwalkerParts.body, kNightwalkerParts.leftArm,
         kNightwalkerParts.leftForearm, kNightwalkerParts.rightArm, kNightwalkerParts.rightForearm},
        {&C::mutantSoldierBodyAnimator, kSoldierParts.body, kSoldierParts.leftArm, kSoldierParts.leftForearm,
         kSoldierParts.rightArm, kSoldierParts.rightForearm},
        {&C::mutantSuperBodyAnimator, kBruteParts.body, kBruteParts.leftArm, kBruteParts.leftForearm,
         kBruteParts.rightArm, kBruteParts.rightForearm},
    };
    // Every rig binds its limbs under the same five names, so the names tell limbs apart, not
    // kinds.
    for (const Binding& b : bindings) {
        Animator& animator = this->*b.animator;
        animator.Bind("body", this->*b.body);
        animator.Bind("leftArm", this->*b.leftArm);
        animator.Bind("leftForearm", this->*b.leftForearm);
        animator.Bind("rightArm", this->*b.rightArm);
        animator.Bind("rightForearm", this->*b.rightForearm);
    }
    // Only the survivor's animator moves a hand and a weapon, so these two names are bound outside
    // the loop.
    characterBodyAnimator.Bind("handGrab", characterHandGrab);
    characterBodyAnimator.Bind("weapon", characterWeapon);

    // Each body gets the states it plays: the survivor every hold, a mutant its idle.
    for (const AnimationClip& clip : generator.figureAnimationClips) {
        // Taken by prefix, so every weapon hold and the empty-handed state go in without a list of
        // their own.
        if (clip.name.starts_with("Survivor_")) characterBodyAnimator.AddClip(clip);
        if (clip.name.starts_with("MutantSuperBrute")) mutantSuperBodyAnimator.AddClip(clip);
        // Compared in full, not by prefix: "Zombie_Stand" is also the beginning of
        // "Zombie_Stand2", and a prefix test would give the first zombie both clips.
        for (const RigIdle& idle : kRigIdles)
            if (clip.name == idle.state) (this->*idle.animator).AddClip(clip);
    }
}

// --- Showing and hiding ---

void CharacterObject::ShowCharacter()
{
    // Set before the kind is known, because RefreshActionPointsUI reads it at the end to decide on
    // the health label. The spawner branch takes it back.
    characterBase.visible = true;
    if (IsMutantGroup()) {
        // Stays null for the spawner and for codes of no known kind, which are told apart below.
        FigureNode C::*root = nullptr;
        if (IsMutantCommon()) root = &C::CommonMutantChar;
        else if (IsMutantFat()) root = &C::MutantFatChar;
        else if (IsMutantScreamer()) root = &C::MutantScreamerChar;
        else if (IsMutantNightwalker()) root = &C::MutantOfNightChar;
        else if (IsMutantSoldier()) root = &C::MutantSoldierChar;
        else if (IsMutantSuperBrute()) root = &C::SuperMutantChar;

        // Switches every root, not just the wanted one, because a pooled object may still show the
        // rig of the kind it was before.
        if (root) {
            SurvivorChar.active = false;
            for (FigureNode C::*other : kMutantRoots) (this->*other).active = other == root;
            superMutantBruteSpawner.visible = false;
        } else if (IsSuperMutantSpawner()) {
            // The spawner has no rig, only one picture. Its base is hidden, yet its health label
            // still shows, since RefreshActionPointsUI accepts either the base or the spawner
            // picture.
            SurvivorChar.active = false;
            for (FigureNode C::*other : kMutantRoots) (this->*other).active = false;
            superMutantBruteSpawner.visible = true;
            characterBase.visible = false;
        }
        // Codes that are no kind change no root: only the base shows.
    } else if (IsPlayerGroup()) {
        SurvivorChar.active = true;
        for (FigureNode C::*other : kMutantRoots) (this->*other).active = false;
        superMutantBruteSpawner.visible = false;
    } else {
        // Neither mutant nor player: roots and labels keep their state.
        return;
    }
    // Comes last because the health label depends on the visibility set above.
    RefreshActionPointsUI();
}

void CharacterObject::HideCharacter()
{
    // The limbs keep their own flags; switching off the roots is enough, and it also stops
    // StepFigureAnimations from advancing their animators. Members and points are untouched, so
    // ShowCharacter can bring the figure back.
    characterBase.visible = false;
    SurvivorChar.active = false;
    for (FigureNode C::*root : kMutantRoots) (this->*root).active = false;
    HideLabels();
}

bool CharacterObject::IsFigureShown() const
{
    // Either picture counts because a spawner is shown without a base. An object that
    // SetCharacterOut has retired is never shown, whatever its sprites say.
    return isObjectActive && (characterBase.visible || superMutantBruteSpawner.visible);
}

void CharacterObject::HideLabels()
{
    // RefreshActionPointsUI is the way back: it picks the label that fits the group's kind.
    DisplayActionPoints.active = false;
    DisplayCarActionPoints.active = false;
    DisplayHealth.active = false;
}

// --- Dressing the survivor rig ---

void CharacterObject::RefreshCharacterPieceDisplaying()
{
    // With no member there is nothing to dress, so the last pictures stay; this also guarantees
    // that last below is at least 0.
    if (listOfCharacters.empty()) return;
    const int last = static_cast<int>(listOfCharacters.size()) - 1;
    // Writes the corrected index back to the field: with 3 members an index of 4 becomes 2, and -1
    // becomes 0. This keeps the shown member valid after the list has shrunk.
    if (currentIndexOfCharDisplaying > last) currentIndexOfCharDisplaying = last;
    if (currentIndexOfCharDisplaying < 0) currentIndexOfCharDisplaying = 0;

    const int id = listOfCharacters[static_cast<std::size_t>(currentIndexOfCharDisplaying)].characterID;
    if (id < kFirstFemaleId) DressFive(*this, kSurvivorParts, generator, kMaleArrays, id);
    else DressFive(*this, kSurvivorParts, generator, kFemaleArrays, id - kFirstFemaleId);
    // Follows the index correction, so the weapon belongs to the same member as the body.
    SetWeapon();
}

void CharacterObject::SetWeapon()
{
    if (listOfCharacters.empty()) return;
    // Clamps a local copy and leaves the field alone, so this method can also be called by itself
    // after a change of weapon. The empty check above keeps the upper bound from dropping below 0,
    // which std::clamp does not allow.
    const int index = std::clamp(currentIndexOfCharDisplaying, 0, static_cast<int>(listOfCharacters.size()) - 1);
    const CharacterStats& member = listOfCharacters[static_cast<std::size_t>(index)];
    // Both extra sprites must be hidden here, or the last weapon and hand would stay on an unarmed
    // member.
    if (!member.EquipmentWeaponItem) {
        characterWeapon.visible = false;
        characterHandGrab.visible = false;
        characterBodyAnimator.Play(kNoWeaponState);
        return;
    }
    // Off while picture, state and hand are exchanged, and on again once they fit together.
    characterBodyAnimator.enabled = false;
    characterWeapon.visible = true;
    if (const WeaponLook* look = FindWeaponLook(member.EquipmentWeaponItem->itemID)) {
        // Chooses the vector first, since spriteIndex counts within one kind of art.
        const auto& art = look->art == WeaponArt::firearm ? generator.firearmSprites : generator.meleeWeaponSprites;
        Dress(characterWeapon, MapGenerator::FigureSpriteOf(art, look->spriteIndex));
        characterBodyAnimator.Play(look->state);
        // Handled before any lookup, because kHandHidden is no element of the grip arrays.
        if (look->handGrab == kHandHidden) {
            characterHandGrab.visible = false;
        } else {
            characterHandGrab.visible = true;
            // Both grip arrays use the same numbering, so the hand's colour changes the array and
            // never the index.
            const auto& grips = HasDarkHands(member.characterID) ? generator.handGrabBlackSprites : generator.handGrabSprites;
            Dress(characterHandGrab, MapGenerator::FigureSpriteOf(grips, look->handGrab));
        }
    }
    characterBodyAnimator.enabled = true;
    characterBodyAnimator.Step(0);   // the hold's first pose now, not a frame later
}

// --- Sorting and labels ---

void CharacterObject::SetSortingLayer(int sortingLayerNumber_)
{
    // Remembers the base number and gives each part that number plus its own offset: base 10 and
    // offset 3 give 13. The limbs thus keep their order among themselves while the whole figure
    // moves forward or back.
    sortingLayerNumber = sortingLayerNumber_;
    for (const FigureRigPart& row : FigureRigParts()) (this->*row.part).order = sortingLayerNumber + row.sortOffset;
    // Labels take the plain base number. They lie on the overlay layer, so they are sorted apart
    // from the limbs.
    for (GroupLabel* label : {&DisplayActionPoints, &DisplayCarActionPoints, &DisplayHealth}) {
        label->text.order = sortingLayerNumber;
        label->icon.order = sortingLayerNumber;
    }
}

void CharacterObject::RefreshActionPointsUI()
{
    // Chooses one label by kind: health for mutants, car points for a player group driving, its
    // own points otherwise. Call it again after a change of points, health, car or visibility,
    // because the texts are plain copies of the numbers.
    if (IsMutantGroup()) {
        DisplayActionPoints.active = false;
        DisplayCarActionPoints.active = false;
        // A mutant's health shows only while its figure does, so a refresh cannot put a number
        // over a hidden group.
        DisplayHealth.active = characterBase.visible || superMutantBruteSpawner.visible;
        // Written for both cases, so an object reused for another kind does not keep the brute's
        // height.
        DisplayHealth.text.transform.position.y = IsMutantSuperBrute() ? kBruteLabelY : kLabelPosition.y;
        DisplayHealth.text.text = std::to_string(GetTotalHealthFromChar());
        return;
    }
    // For a group of neither side the labels stay as they are.
    if (!IsPlayerGroup()) return;
    // Sitting in a car without a car index counts as being on foot, and the group's own points are
    // shown.
    if (!isInsideCar || currentIndexOfCarDriving == -1) {
        DisplayActionPoints.active = true;
        DisplayCarActionPoints.active = false;
        DisplayHealth.active = false;
        DisplayActionPoints.text.text = std::to_string(actionPoints);
        // Element 1 is the picture for no points left, used at 0 and below; element 0 is for 1 and
        // more.
        DisplayActionPoints.icon.sprite =
            MapGenerator::SpriteOf(generator.actionPointsSprites, actionPoints <= 0 ? 1 : 0);
        return;
    }
    DisplayCarActionPoints.active = true;
    DisplayActionPoints.active = false;
    DisplayHealth.active = false;
    // Stays 0 when the index matches no car, so the label still gets a number. With 5 usable cars,
    // 5 is already out of range; -1 was dealt with above.
    int carPoints = 0;
    if (currentIndexOfCarDriving >= 0 &&
        currentIndexOfCarDriving < static_cast<int>(generator.listOfUsableCars.size()))
        carPoints = generator.listOfUsableCars[static_cast<std::size_t>(currentIndexOfCarDriving)]->actionPoints;
    else
        LogWarning("CharacterObject::RefreshActionPointsUI: car index " + std::to_string(currentIndexOfCarDriving) +
                   " is not on the map; shows 0");
    DisplayCarActionPoints.text.text = std::to_string(carPoints);
}

// --- A new life from the pool ---

void CharacterObject::ResetCharacterSpritesAndValues()
{
    // The previous life's routines (retirement, skull, idle, walks) and tweens (fades,
    // poses) must not reach the new group.
    ++lifeGeneration;
    // The generation has gone up before this, so even a routine that still resumed would find its
    // saved number out of date and leave the new group alone.
    generator.routines.StopAllOf(this);
    // Tweens are cancelled per transform, so the figure, each root and each part need their own
    // call. This must precede LayOutRig, or a running fade or move would write over the rest pose.
    generator.tweens.CancelAll(figure);
    for (const FigureRootRow& row : FigureRoots())
        if (row.node) generator.tweens.CancelAll((this->*row.node).transform);
    for (const FigureRigPart& row : FigureRigParts()) generator.tweens.CancelAll((this->*row.part).transform);

    // Every renderer opaque white at its rest pose; the skull hidden at its normal size.
    LayOutRig();
    // LayOutRig resets roots and parts but not the figure's own transform, so its colour is
    // restored here.
    figure.color = Color::White();
    DeathSkullImage.visible = false;
    // Lists all eight body animators; one for a new rig has to be added, or it could enter its
    // next life disabled.
    for (Animator* animator : {&characterBodyAnimator, &zombie1BodyAnimator, &zombie2BodyAnimator,
                               &mutantFatBodyAnimator, &mutantScreamerBodyAnimator, &mutantNightwalkerBodyAnimator,
                               &mutantSoldierBodyAnimator, &mutantSuperBodyAnimator})
        animator->enabled = true;

    // The flags of one life, and the lists a retirement still pending would have emptied.
    hasPointToGo = false;
    hasHeardSound = false;
    canAction = false;
    IsControllable = false;
    isChoppingWood = false;
    isSearchingLoot = false;
    isSearchingComputerStabilizer = false;
    isSearchingIgnitionCodes = false;
    isSearchingPropellant = false;
    isSearchingGuidanceBoard = false;
    isSearchingLifeSupport = false;
    isAutoSearchLoot = false;
    hasSpawned = false;
    willSetOutOfSight = false;
    timeSpawnerSpawns = 0;
    actionPoints = 0;
    currentIndexOfCharDisplaying = 0;
    // SetCharacterOut empties these lists only after its wait. If the object is handed out sooner,
    // that routine is stopped and the old members would otherwise join the new group.
    listOfCharacters.clear();
    inventory.clear();
    isInsideCar = false;
    // The value for no car, which RefreshActionPointsUI tests for.
    currentIndexOfCarDriving = -1;
    characterSelection.visible = false;
    characterSelectionGlow.visible = false;
    characterActionCollectVisible.visible = false;
    // The attack state of the previous life: an animation it stopped halfway must not hold
    // the new group's sequences.
    isRunningAnimation = false;
    isFiringShot = false;
    hasMadeNoise = false;
    frontCharacterDidNotHadAmmo = false;
    characterTrowableItem.visible = false;
    // The counterpart of the last step of SetCharacterOut: from here on the figure is stepped and
    // may count as shown.
    isObjectActive = true;
}

void CharacterObject::DressMutantFigure()
{
    // The group's kind must be set before this call, as the kind tests alone choose the rig. The
    // spawner has no branch because LayOutRig already gave it its picture.
    RandomSource& random = generator.random;
    if (IsMutantCommon()) {
        const int a = random.Range(0, kZombieLooks);
        int b = random.Range(0, kZombieLooks);
        // Redraws until the second zombie differs from the first, at most 64 times.
        for (int tries = 0; b == a && tries < kMaxLookRedraws; ++tries) b = random.Range(0, kZombieLooks);
        // Reached with equal looks only when the redraws ran out. The next look is taken, wrapping
        // at the end: a = 7 gives (7 + 1) % 8 = 0, so the two always differ.
        if (b == a) b = (a + 1) % kZombieLooks;
        DressFive(*this, kZombie1Parts, generator, kZombieArrays, a);
        DressFive(*this, kZombie2Parts, generator, kZombieArrays, b);
    } else if (IsMutantFat()) {
        // One look exists for this kind, so no random number is drawn.
        DressFive(*this, kFatParts, generator, kFatArrays, 0);
    } else if (IsMutantScreamer()) {
        DressFive(*this, kScreamerParts, generator, kScreamerArrays, 0);
    } else if (IsMutantNightwalker()) {
        DressFive(*this, kNightwalkerParts, generator, kNightwalkerArrays, 0);
    } else if (IsMutantSoldier()) {
        DressFive(*this, kSoldierParts, generator, kSoldierArrays, random.Range(0, kSoldierLooks));
    } else if (IsMutantSuperBrute()) {
        DressFive(*this, kBruteParts, generator, kBruteArrays, 0);
    }
}

// --- Fades ---

void CharacterObject::SetOutWithAnimationAccordingToType()
{
    // Common mutants turn black while they fade; the other mutants fade in their own colours. The
    // tweens only start here and run on after the return, so the object must not be retired before
    // they end.
    TweenService& tweens = generator.tweens;
    if (IsMutantCommon()) {
        Transform* targets[] = {&characterBase.transform,
                                &zombie1Body.transform, &zombie1leftArm.transform, &zombie1leftForearm.transform,
                                &zombie1RightArm.transform, &zombie1RightForearm.transform,
                                &zombie2Body.transform, &zombie2leftArm.transform, &zombie2leftForearm.transform,
                                &zombie2RightArm.transform, &zombie2RightForearm.transform};
        // As in FadeSurvivorToBlack, the colour tweens start before the alpha fades; the other way
        // round, the colour's alpha would win and the zombies would stay visible.
        for (Transform* t : targets) tweens.ColorTo(*t, Color::Black(), kFadeToBlackSeconds);
        for (Transform* t : targets) FadeOut(tweens, *t);
        return;
    }
    const FiveParts* parts = nullptr;
    if (IsMutantFat()) parts = &kFatParts;
    else if (IsMutantScreamer()) parts = &kScreamerParts;
    else if (IsMutantNightwalker()) parts = &kNightwalkerParts;
    else if (IsMutantSoldier()) parts = &kSoldierParts;
    else if (IsMutantSuperBrute()) parts = &kBruteParts;
    // Player groups and spawners end here without any fade, not even of the base;
    // FadeSurvivorToBlack serves the survivors.
    if (!parts) return;
    FadeOut(tweens, characterBase.transform);
    FadeFiveOut(tweens, *this, *parts);
}

void CharacterObject::FadeSurvivorToBlack()
{
    TweenService& tweens = generator.tweens;
    // Includes the hand and the weapon, which FiveParts does not list, so that neither is left
    // hanging in the air. They are tweened even when hidden, which shows nothing.
    Transform* targets[] = {&characterBase.transform,     &characterBody.transform,
                            &characterleftArm.transform,  &characterleftForearm.transform,
                            &characterRightArm.transform, &characterRightForearm.transform,
                            &characterHandGrab.transform, &characterWeapon.transform};
    // Started in this order so the alpha fade wins over the colour tween's alpha of 1.
    for (Transform* t : targets) tweens.ColorTo(*t, Color::Black(), kFadeToBlackSeconds);
    // Alpha begins to fall at 0.5 s, when the darkening is half over, and both end at 1.0 s.
    for (Transform* t : targets) FadeOut(tweens, *t);
}

void CharacterObject::StepFigureAnimations(std::int64_t deltaMicros)
{
    // Objects waiting in the pool cost no animation work.
    if (!isObjectActive) return;
    // Only rigs with an active root advance, so a hidden figure holds its pose and continues from
    // there when shown again.
    if (SurvivorChar.active) characterBodyAnimator.Step(deltaMicros);
    for (const RigIdle& idle : kRigIdles)
        if ((this->*idle.root).active) (this->*idle.animator).Step(deltaMicros);
}

// --- Routines ---

Routine CharacterObject::StartZombieAnimation()
{
    // Must be read before the wait; read afterwards, it would match whatever life is current and
    // prove nothing.
    const std::uint32_t generation = lifeGeneration;
    // One draw per call, so the two zombies of a common group start their idles together while
    // separate groups differ.
    const float wait = generator.random.Range(kIdleWaitMinSeconds, kIdleWaitMaxSeconds);
    co_await WaitSeconds{wait};
    if (!IsCurrentLife(generation)) co_return;
    // The roots are checked after the wait, so the rig active by then starts its idle; with every
    // root inactive nothing is played.
    for (const RigIdle& idle : kRigIdles)
        if ((this->*idle.root).active) (this->*idle.animator).Play(idle.state);
}

Routine CharacterObject::SetCharacterOut()
{
    // Retires the group after a delay. Members, inventory and flags stay readable until the wait
    // ends, which leaves the fades time to run on a live object.
    const std::uint32_t generation = lifeGeneration;
    co_await WaitSeconds{kCharacterOutSeconds};
    // Handed out again meanwhile: that group is not ours to clear.
    if (lifeGeneration != generation) co_return;
    canAction = false;
    isCharacterGroupActive = false;
    hasSpawned = false;
    IsControllable = false;
    isChoppingWood = false;
    isSearchingLoot = false;
    isSearchingComputerStabilizer = false;
    isSearchingIgnitionCodes = false;
    isSearchingPropellant = false;
    isSearchingGuidanceBoard = false;
    isSearchingLifeSupport = false;
    inventory.clear();
    listOfCharacters.clear();
    isInsideCar = false;
    currentIndexOfCarDriving = -1;
    // From here StepFigureAnimations skips the object and IsFigureShown is false;
    // ResetCharacterSpritesAndValues sets it again for the next life.
    isObjectActive = false;
}

Routine CharacterObject::SetDeathSkullAnimation()
{
    const std::uint32_t generation = lifeGeneration;
    Transform& skull = DeathSkullImage.transform;
    // Size and alpha are set before the tweens, which are given only their targets and times.
    skull.scale = kSkullStartScale;
    skull.color.a = 1.0f;   // an earlier death left it faded out
    DeathSkullImage.visible = true;
    // Ends at 0.25 s, before the fade starts at 0.5 s, so the skull stands still at normal size in
    // between.
    generator.tweens.ScaleTo(skull, {1.0f, 1.0f}, kSkullShrinkSeconds);
    TweenOptions delayed;
    delayed.delaySeconds = kSkullFadeDelaySeconds;
    generator.tweens.AlphaTo(skull, 0.0f, kSkullFadeSeconds, delayed);
    co_await WaitSeconds{kDeathSkullSeconds};
    // A new life has already hidden the skull in its reset and may be showing one of its own,
    // which this older routine must not switch off.
    if (lifeGeneration != generation) co_return;
    // Alpha and scale are left as the tweens put them; the next call sets both anew.
    DeathSkullImage.visible = false;
}
