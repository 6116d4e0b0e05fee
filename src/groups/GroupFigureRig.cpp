// The figure tree as data: roots (with the height of their feet) and parts (parent, joint,
// rest angle, sorting offset). Joints of the survivor, the common zombie and the
// nightwalker are the ones their attack poses swing about; the other kinds follow their art.

#include "groups/GroupFigureRig.h"

#include <iterator>

namespace {

using C = CharacterObject;
using R = FigureRoot;

constexpr FigureRootRow kRoots[] = {
//   root               node                      feetY
    {R::marks,          nullptr,                  0.0f},
    {R::survivor,       &C::SurvivorChar,         -60.0f},
    {R::commonHorde,    &C::CommonMutantChar,     -58.0f},
    {R::fat,            &C::MutantFatChar,        -62.0f},
    {R::screamer,       &C::MutantScreamerChar,   -60.0f},
    {R::nightwalker,    &C::MutantOfNightChar,    -56.0f},
    {R::soldier,        &C::MutantSoldierChar,    -60.0f},
    {R::brute,          &C::SuperMutantChar,      -96.0f},
};

consteval bool RootsInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kRoots); ++i)
        if (static_cast<std::size_t>(kRoots[i].root) != i) return false;
    return true;
}
static_assert(RootsInEnumOrder());

// Row numbers, so the parent column reads by name.
enum Row : int {
    base, selection, selectionGlow, skull, actionIcon, spawner,
    sBody, sLArm, sLFore, sRArm, sRFore, sHand, sWeapon,
    z1Body, z1LArm, z1LFore, z1RArm, z1RFore,
    z2Body, z2LArm, z2LFore, z2RArm, z2RFore,
    fBody, fLArm, fLFore, fRArm, fRFore,
    scBody, scLArm, scLFore, scRArm, scRFore,
    nBody, nLArm, nLFore, nRArm, nRFore,
    soBody, soLArm, soLFore, soRArm, soRFore, soHand, soWeapon,
    bBody, bLArm, bLFore, bRArm, bRFore, bWeapon,
    rowCount
};
constexpr int kRoot = -1;

// clang-format off
constexpr FigureRigPart kParts[] = {
//   part                                  parent   root             rest x   rest y   angle    sort
    {&C::characterBase,                    kRoot,   R::marks,        0.0f,    0.0f,    0.0f,    10},
    {&C::characterSelection,               kRoot,   R::marks,        0.0f,    0.0f,    0.0f,    9},
    {&C::characterSelectionGlow,           kRoot,   R::marks,        0.0f,    0.0f,    0.0f,    9},
    {&C::DeathSkullImage,                  kRoot,   R::marks,        0.0f,    96.0f,   0.0f,    28},
    {&C::characterActionCollectVisible,    kRoot,   R::marks,        34.0f,   112.0f,  0.0f,    28},
    {&C::superMutantBruteSpawner,          kRoot,   R::marks,        0.0f,    0.0f,    0.0f,    16},
    // survivor: far arm behind the body, near arm, weapon and gripping hand in front
    {&C::characterBody,                    kRoot,   R::survivor,     0.0f,    12.0f,   0.0f,    23},
    {&C::characterleftArm,                 sBody,   R::survivor,     -28.1f,  1.8f,    0.0f,    26},
    {&C::characterleftForearm,             sLArm,   R::survivor,     -1.7f,   -35.0f,  0.0f,    27},
    {&C::characterRightArm,                sBody,   R::survivor,     20.9f,   15.1f,   0.0f,    21},
    {&C::characterRightForearm,            sRArm,   R::survivor,     7.2f,    -31.2f,  0.0f,    22},
    {&C::characterHandGrab,                sRFore,  R::survivor,     14.4f,   -11.7f,  0.0f,    26},
    {&C::characterWeapon,                  sLFore,  R::survivor,     0.0f,    0.0f,    0.0f,    25},
    // common horde: two zombies, the second a step in front
    {&C::zombie1Body,                      kRoot,   R::commonHorde,  -30.0f,  16.0f,   0.0f,    13},
    {&C::zombie1leftArm,                   z1Body,  R::commonHorde,  -26.5f,  4.5f,    0.0f,    14},
    {&C::zombie1leftForearm,               z1LArm,  R::commonHorde,  -5.9f,   -37.8f,  0.0f,    15},
    {&C::zombie1RightArm,                  z1Body,  R::commonHorde,  16.5f,   14.1f,   0.0f,    12},
    {&C::zombie1RightForearm,              z1RArm,  R::commonHorde,  8.2f,    -28.6f,  0.0f,    14},
    {&C::zombie2Body,                      kRoot,   R::commonHorde,  28.0f,   6.0f,    0.0f,    17},
    {&C::zombie2leftArm,                   z2Body,  R::commonHorde,  -26.5f,  4.5f,    0.0f,    18},
    {&C::zombie2leftForearm,               z2LArm,  R::commonHorde,  -5.9f,   -37.8f,  0.0f,    19},
    {&C::zombie2RightArm,                  z2Body,  R::commonHorde,  16.5f,   14.1f,   0.0f,    16},
    {&C::zombie2RightForearm,              z2RArm,  R::commonHorde,  8.2f,    -28.6f,  0.0f,    18},
    // fat mutant
    {&C::mutantFatBody,                    kRoot,   R::fat,          0.0f,    14.0f,   0.0f,    13},
    {&C::mutantFatleftArm,                 fBody,   R::fat,          -40.0f,  8.0f,    0.0f,    14},
    {&C::mutantFatleftForearm,             fLArm,   R::fat,          -2.0f,   -30.0f,  0.0f,    15},
    {&C::mutantFatRightArm,                fBody,   R::fat,          30.0f,   20.0f,   0.0f,    12},
    {&C::mutantFatRightForearm,            fRArm,   R::fat,          4.0f,    -27.0f,  0.0f,    14},
    // screamer
    {&C::mutantScreamerBody,               kRoot,   R::screamer,     0.0f,    12.0f,   0.0f,    13},
    {&C::mutantScreamerleftArm,            scBody,  R::screamer,     -24.0f,  4.0f,    0.0f,    14},
    {&C::mutantScreamerleftForearm,        scLArm,  R::screamer,     -2.0f,   -32.0f,  0.0f,    15},
    {&C::mutantScreamerRightArm,           scBody,  R::screamer,     17.0f,   14.0f,   0.0f,    12},
    {&C::mutantScreamerRightForearm,       scRArm,  R::screamer,     5.0f,    -29.0f,  0.0f,    14},
    // nightwalker
    {&C::mutantNightwalkerBody,            kRoot,   R::nightwalker,  10.9f,   14.7f,   0.0f,    13},
    {&C::mutantNightwalkerleftArm,         nBody,   R::nightwalker,  -29.0f,  -1.6f,   0.0f,    14},
    {&C::mutantNightwalkerleftForearm,     nLArm,   R::nightwalker,  -5.9f,   -37.8f,  0.0f,    15},
    {&C::mutantNightwalkerRightArm,        nBody,   R::nightwalker,  17.1f,   12.4f,   0.0f,    12},
    {&C::mutantNightwalkerRightForearm,    nRArm,   R::nightwalker,  8.6f,    -26.7f,  0.0f,    14},
    // mutant soldier: at rest it holds its rifle like a survivor holds the assault rifle
    {&C::mutantSoldierBody,                kRoot,   R::soldier,      0.0f,    12.0f,   0.0f,    16},
    {&C::mutantSoldierleftArm,             soBody,  R::soldier,      -28.1f,  1.8f,    24.58f,  19},
    {&C::mutantSoldierleftForearm,         soLArm,  R::soldier,      -1.7f,   -35.0f,  28.7f,   20},
    {&C::mutantSoldierRightArm,            soBody,  R::soldier,      20.9f,   15.1f,   -1.8f,   14},
    {&C::mutantSoldierRightForearm,        soRArm,  R::soldier,      7.2f,    -31.2f,  29.4f,   15},
    {&C::mutantSoldierGrabHand,            soRFore, R::soldier,      14.4f,   -11.7f,  -24.1f,  18},
    {&C::mutantSoldierWeapon,              soLFore, R::soldier,      13.8f,   -17.4f,  -56.14f, 19},
    // super-mutant brute: the club hangs from its near fist
    {&C::mutantSuperBody,                  kRoot,   R::brute,        0.0f,    22.0f,   0.0f,    16},
    {&C::mutantSuperleftArm,               bBody,   R::brute,        -46.0f,  14.0f,   0.0f,    19},
    {&C::mutantSuperleftForearm,           bLArm,   R::brute,        -3.0f,   -52.0f,  0.0f,    20},
    {&C::mutantSuperRightArm,              bBody,   R::brute,        34.0f,   32.0f,   0.0f,    14},
    {&C::mutantSuperRightForearm,          bRArm,   R::brute,        10.0f,   -46.0f,  0.0f,    15},
    {&C::mutantSuperWeapon,                bLFore,  R::brute,        24.0f,   -24.0f,  0.0f,    19},
};
// clang-format on
static_assert(std::size(kParts) == rowCount);

consteval bool ParentsComeFirstWithinTheirRoot()
{
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const int parent = kParts[i].parent;
        if (parent == kRoot) continue;
        if (parent < 0 || static_cast<std::size_t>(parent) >= i) return false;
        if (kParts[parent].root != kParts[i].root) return false;
    }
    return true;
}
static_assert(ParentsComeFirstWithinTheirRoot());

// Sorting offsets of the figure stay within the 20 orders between two map rows (plus the
// marks drawn over the rig).
consteval bool OffsetsWithinTheRow()
{
    for (const FigureRigPart& p : kParts)
        if (p.sortOffset < 9 || p.sortOffset > 28) return false;
    return true;
}
static_assert(OffsetsWithinTheRow());

}  // namespace

std::span<const FigureRigPart> FigureRigParts() { return kParts; }
std::span<const FigureRootRow> FigureRoots() { return kRoots; }
