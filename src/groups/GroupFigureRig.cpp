// The figure tree as data: roots (with the height of their feet) and parts (parent, joint,
// rest angle, sorting offset). The joints are the rig art's (art/FigureRig.h), so every
// bone's picture swings about its own joint; the survivor's, the common zombie's and the
// nightwalker's are also the ones their attack poses swing about.

#include "groups/GroupFigureRig.h"

#include "art/FigureRig.h"

#include <iterator>

namespace {

using C = CharacterObject;
using R = FigureRoot;
namespace J = FigureRig;

// Each row sits at the index equal to its enum value, because the drawing code turns a part's root
// into an index for its root frames and active flags. A null node marks the one root that has no
// switchable figure node: the drawing code treats it as active whenever the group is, and gives it
// the group's rig scale instead of a node transform.
constexpr FigureRootRow kRoots[] = {
//   root               node                      feetY
    {R::marks,          nullptr,                  0.0f},
    {R::survivor,       &C::SurvivorChar,         J::kSurvivor.feetY},
    {R::commonHorde,    &C::CommonMutantChar,     J::kCommonZombie.feetY},
    {R::fat,            &C::MutantFatChar,        J::kFatMutant.feetY},
    {R::screamer,       &C::MutantScreamerChar,   J::kScreamer.feetY},
    {R::nightwalker,    &C::MutantOfNightChar,    J::kNightwalker.feetY},
    {R::soldier,        &C::MutantSoldierChar,    J::kMutantSoldier.feetY},
    {R::brute,          &C::SuperMutantChar,      J::kBrute.feetY},
};

// The common horde's two zombies stand side by side, the second a step nearer the viewer.
constexpr Vec2 kZombie1Place{-30.0f, 4.0f};
// The two places put the bodies 58 units apart across and 10 apart in height. They are added only
// to the body rows, since the arms and forearms hang from those bodies and move along with them.
// The second zombie's sorting offsets, 16 to 19, lie above the first one's 12 to 15, so the two
// figures' parts never interleave.
constexpr Vec2 kZombie2Place{28.0f, -6.0f};

// The soldier's rest pose holds its rifle like a survivor holds the assault rifle.
constexpr float kSoldierLeftArmAngle = 24.58f;
// Angles are local to the parent part, so they add up along the arm: 24.58 for the upper arm plus
// 28.7 here leaves the near forearm at 53.28 degrees relative to an unturned body.
constexpr float kSoldierLeftForearmAngle = 28.7f;
constexpr float kSoldierRightArmAngle = -1.8f;
constexpr float kSoldierRightForearmAngle = 29.4f;
// Turns the hand back against its arm: -1.8 + 29.4 brings the far forearm to 27.6 degrees, and
// -24.1 leaves the hand at 3.5.
constexpr float kSoldierHandAngle = -24.1f;
// Measured in the near forearm's own axes, because the weapon row has that forearm as its parent.
// Changing either near arm angle therefore moves and turns the rifle as well.
constexpr Vec2 kSoldierWeaponPlace{13.8f, -17.4f};
// Cancels the turn gathered along the near arm: 53.28 - 56.14 leaves the rifle at -2.86 degrees,
// almost level. If the arm or forearm angle changes, this one has to change by the opposite amount
// to keep the rifle's direction.
constexpr float kSoldierWeaponAngle = -56.14f;

// Being consteval, this runs only in the compiler and costs nothing at run time. It compares each
// row's enum value with its index, which is what lets other code index the roots directly by enum.
consteval bool RootsInEnumOrder()
{
    for (std::size_t i = 0; i < std::size(kRoots); ++i)
        if (static_cast<std::size_t>(kRoots[i].root) != i) return false;
    return true;
}
static_assert(RootsInEnumOrder());
// The drawing code sizes its root arrays by this constant but loops over the table's own length,
// so a longer table would write past those arrays.
static_assert(std::size(kRoots) == kFigureRootCount);

// Row numbers, so the parent column reads by name.
enum Row : int {
    // The names count up from 0 in the order of the rows in kParts: these six take 0 to 5 and
    // sBody is 6. A new part needs its name and its row at the same place in both lists. The
    // checks below compare the total and the parent order, not whether each name matches its row,
    // so two swapped rows could pass them and hang children from the wrong part.
    base, selection, selectionGlow, skull, actionIcon, spawner,
    sBody, sLArm, sLFore, sRArm, sRFore, sHand, sWeapon,
    z1Body, z1LArm, z1LFore, z1RArm, z1RFore,
    z2Body, z2LArm, z2LFore, z2RArm, z2RFore,
    fBody, fLArm, fLFore, fRArm, fRFore,
    scBody, scLArm, scLFore, scRArm, scRFore,
    nBody, nLArm, nLFore, nRArm, nRFore,
    // The hand and the weapon end different branches: soHand hangs from the far forearm and
    // soWeapon from the near one. Posing one arm alone therefore separates the grip from the
    // rifle.
    soBody, soLArm, soLFore, soRArm, soRFore, soHand, soWeapon,
    bBody, bLArm, bLFore, bRArm, bRFore, bWeapon,
    // Stays last so that its value equals the number of names before it, here 51, which must match
    // the number of rows.
    rowCount
};
// Marks a part that hangs directly from its root. It must stay negative, because 0 is a real row
// number and the drawing code picks the root frame by testing for a parent below 0.
constexpr int kRoot = -1;

// clang-format off
constexpr FigureRigPart kParts[] = {
//   part                                  parent   root             rest x                              rest y                              angle                       sort
    {&C::characterBase,                    kRoot,   R::marks,        0.0f,                               0.0f,                               0.0f,                       10},
    {&C::characterSelection,               kRoot,   R::marks,        0.0f,                               0.0f,                               0.0f,                       9},
    {&C::characterSelectionGlow,           kRoot,   R::marks,        0.0f,                               0.0f,                               0.0f,                       9},
    {&C::DeathSkullImage,                  kRoot,   R::marks,        0.0f,                               96.0f,                              0.0f,                       28},
    {&C::characterActionCollectVisible,    kRoot,   R::marks,        34.0f,                              112.0f,                             0.0f,                       28},
    {&C::superMutantBruteSpawner,          kRoot,   R::marks,        0.0f,                               0.0f,                               0.0f,                       16},
    // survivor: far arm behind the body, near arm, weapon and gripping hand in front
    {&C::characterBody,                    kRoot,   R::survivor,     J::kSurvivor.body.x,                J::kSurvivor.body.y,                0.0f,                       23},
    {&C::characterleftArm,                 sBody,   R::survivor,     J::kSurvivor.leftArm.x,             J::kSurvivor.leftArm.y,             0.0f,                       26},
    {&C::characterleftForearm,             sLArm,   R::survivor,     J::kSurvivor.leftForearm.x,         J::kSurvivor.leftForearm.y,         0.0f,                       27},
    {&C::characterRightArm,                sBody,   R::survivor,     J::kSurvivor.rightArm.x,            J::kSurvivor.rightArm.y,            0.0f,                       21},
    {&C::characterRightForearm,            sRArm,   R::survivor,     J::kSurvivor.rightForearm.x,        J::kSurvivor.rightForearm.y,        0.0f,                       22},
    {&C::characterHandGrab,                sRFore,  R::survivor,     J::kSurvivor.hand.x,                J::kSurvivor.hand.y,                0.0f,                       26},
    {&C::characterWeapon,                  sLFore,  R::survivor,     0.0f,                               0.0f,                               0.0f,                       25},
    // common horde: two zombies
    {&C::zombie1Body,                      kRoot,   R::commonHorde,  J::kCommonZombie.body.x + kZombie1Place.x, J::kCommonZombie.body.y + kZombie1Place.y, 0.0f,         13},
    {&C::zombie1leftArm,                   z1Body,  R::commonHorde,  J::kCommonZombie.leftArm.x,         J::kCommonZombie.leftArm.y,         0.0f,                       14},
    {&C::zombie1leftForearm,               z1LArm,  R::commonHorde,  J::kCommonZombie.leftForearm.x,     J::kCommonZombie.leftForearm.y,     0.0f,                       15},
    {&C::zombie1RightArm,                  z1Body,  R::commonHorde,  J::kCommonZombie.rightArm.x,        J::kCommonZombie.rightArm.y,        0.0f,                       12},
    {&C::zombie1RightForearm,              z1RArm,  R::commonHorde,  J::kCommonZombie.rightForearm.x,    J::kCommonZombie.rightForearm.y,    0.0f,                       14},
    {&C::zombie2Body,                      kRoot,   R::commonHorde,  J::kCommonZombie.body.x + kZombie2Place.x, J::kCommonZombie.body.y + kZombie2Place.y, 0.0f,         17},
    {&C::zombie2leftArm,                   z2Body,  R::commonHorde,  J::kCommonZombie.leftArm.x,         J::kCommonZombie.leftArm.y,         0.0f,                       18},
    {&C::zombie2leftForearm,               z2LArm,  R::commonHorde,  J::kCommonZombie.leftForearm.x,     J::kCommonZombie.leftForearm.y,     0.0f,                       19},
    {&C::zombie2RightArm,                  z2Body,  R::commonHorde,  J::kCommonZombie.rightArm.x,        J::kCommonZombie.rightArm.y,        0.0f,                       16},
    {&C::zombie2RightForearm,              z2RArm,  R::commonHorde,  J::kCommonZombie.rightForearm.x,    J::kCommonZombie.rightForearm.y,    0.0f,                       18},
    // fat mutant
    {&C::mutantFatBody,                    kRoot,   R::fat,          J::kFatMutant.body.x,               J::kFatMutant.body.y,               0.0f,                       13},
    {&C::mutantFatleftArm,                 fBody,   R::fat,          J::kFatMutant.leftArm.x,            J::kFatMutant.leftArm.y,            0.0f,                       14},
    {&C::mutantFatleftForearm,             fLArm,   R::fat,          J::kFatMutant.leftForearm.x,        J::kFatMutant.leftForearm.y,        0.0f,                       15},
    {&C::mutantFatRightArm,                fBody,   R::fat,          J::kFatMutant.rightArm.x,           J::kFatMutant.rightArm.y,           0.0f,                       12},
    {&C::mutantFatRightForearm,            fRArm,   R::fat,          J::kFatMutant.rightForearm.x,       J::kFatMutant.rightForearm.y,       0.0f,                       14},
    // screamer
    {&C::mutantScreamerBody,               kRoot,   R::screamer,     J::kScreamer.body.x,                J::kScreamer.body.y,                0.0f,                       13},
    {&C::mutantScreamerleftArm,            scBody,  R::screamer,     J::kScreamer.leftArm.x,             J::kScreamer.leftArm.y,             0.0f,                       14},
    {&C::mutantScreamerleftForearm,        scLArm,  R::screamer,     J::kScreamer.leftForearm.x,         J::kScreamer.leftForearm.y,         0.0f,                       15},
    {&C::mutantScreamerRightArm,           scBody,  R::screamer,     J::kScreamer.rightArm.x,            J::kScreamer.rightArm.y,            0.0f,                       12},
    {&C::mutantScreamerRightForearm,       scRArm,  R::screamer,     J::kScreamer.rightForearm.x,        J::kScreamer.rightForearm.y,        0.0f,                       14},
    // nightwalker
    {&C::mutantNightwalkerBody,            kRoot,   R::nightwalker,  J::kNightwalker.body.x,             J::kNightwalker.body.y,             0.0f,                       13},
    {&C::mutantNightwalkerleftArm,         nBody,   R::nightwalker,  J::kNightwalker.leftArm.x,          J::kNightwalker.leftArm.y,          0.0f,                       14},
    {&C::mutantNightwalkerleftForearm,     nLArm,   R::nightwalker,  J::kNightwalker.leftForearm.x,      J::kNightwalker.leftForearm.y,      0.0f,                       15},
    {&C::mutantNightwalkerRightArm,        nBody,   R::nightwalker,  J::kNightwalker.rightArm.x,         J::kNightwalker.rightArm.y,         0.0f,                       12},
    {&C::mutantNightwalkerRightForearm,    nRArm,   R::nightwalker,  J::kNightwalker.rightForearm.x,     J::kNightwalker.rightForearm.y,     0.0f,                       14},
    // mutant soldier, holding its rifle
    {&C::mutantSoldierBody,                kRoot,   R::soldier,      J::kMutantSoldier.body.x,           J::kMutantSoldier.body.y,           0.0f,                       16},
    {&C::mutantSoldierleftArm,             soBody,  R::soldier,      J::kMutantSoldier.leftArm.x,        J::kMutantSoldier.leftArm.y,        kSoldierLeftArmAngle,       19},
    {&C::mutantSoldierleftForearm,         soLArm,  R::soldier,      J::kMutantSoldier.leftForearm.x,    J::kMutantSoldier.leftForearm.y,    kSoldierLeftForearmAngle,   20},
    {&C::mutantSoldierRightArm,            soBody,  R::soldier,      J::kMutantSoldier.rightArm.x,       J::kMutantSoldier.rightArm.y,       kSoldierRightArmAngle,      14},
    {&C::mutantSoldierRightForearm,        soRArm,  R::soldier,      J::kMutantSoldier.rightForearm.x,   J::kMutantSoldier.rightForearm.y,   kSoldierRightForearmAngle,  15},
    {&C::mutantSoldierGrabHand,            soRFore, R::soldier,      J::kMutantSoldier.hand.x,           J::kMutantSoldier.hand.y,           kSoldierHandAngle,          18},
    {&C::mutantSoldierWeapon,              soLFore, R::soldier,      kSoldierWeaponPlace.x,              kSoldierWeaponPlace.y,              kSoldierWeaponAngle,        19},
    // super-mutant brute: the club hangs from its near fist
    {&C::mutantSuperBody,                  kRoot,   R::brute,        J::kBrute.body.x,                   J::kBrute.body.y,                   0.0f,                       16},
    {&C::mutantSuperleftArm,               bBody,   R::brute,        J::kBrute.leftArm.x,                J::kBrute.leftArm.y,                0.0f,                       19},
    {&C::mutantSuperleftForearm,           bLArm,   R::brute,        J::kBrute.leftForearm.x,            J::kBrute.leftForearm.y,            0.0f,                       20},
    {&C::mutantSuperRightArm,              bBody,   R::brute,        J::kBrute.rightArm.x,               J::kBrute.rightArm.y,               0.0f,                       14},
    {&C::mutantSuperRightForearm,          bRArm,   R::brute,        J::kBrute.rightForearm.x,           J::kBrute.rightForearm.y,           0.0f,                       15},
    {&C::mutantSuperWeapon,                bLFore,  R::brute,        J::kBrute.nearHand.x,               J::kBrute.nearHand.y,               0.0f,                       19},
};
// clang-format on
static_assert(std::size(kParts) == rowCount);
// The drawing code keeps one world frame per row in an array of this size, so the constant has to
// grow together with the table.
static_assert(std::size(kParts) == kFigureRigPartCount);

// Guards the single forward pass that places the parts. The survivor's weapon is row 12 and its
// parent, the near forearm, is row 8, so the parent's frame is ready when the weapon needs it. A
// parent listed later would still hold a default frame at that moment.
consteval bool ParentsComeFirstWithinTheirRoot()
{
    for (std::size_t i = 0; i < std::size(kParts); ++i) {
        const int parent = kParts[i].parent;
        if (parent == kRoot) continue;
        // The negative test comes first so that the cast cannot turn a bad negative number into a
        // huge index. Using >= also rejects a part that names itself as parent, and it keeps the
        // lookup on the next line inside the table.
        if (parent < 0 || static_cast<std::size_t>(parent) >= i) return false;
        // A part takes its position from its parent but its shown state from its own root. With
        // mixed roots, a part could be drawn on a figure that is switched off.
        if (kParts[parent].root != kParts[i].root) return false;
    }
    return true;
}
static_assert(ParentsComeFirstWithinTheirRoot());

// Sorting offsets of the figure stay within the 20 orders between two map rows (plus the
// marks drawn over the rig).
consteval bool OffsetsWithinTheRow()
{
    // The limits include both ends, and 9 to 28 is exactly 20 values. With rows 20 orders apart,
    // one row's figures end at base + 28 and the next begin at base + 29, so they cannot overlap.
    // The selection marks use the lowest value, the skull and the action icon the highest.
    for (const FigureRigPart& p : kParts)
        if (p.sortOffset < 9 || p.sortOffset > 28) return false;
    return true;
}
static_assert(OffsetsWithinTheRow());

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it. Its
// order matters: the index is what the parent column refers to.
std::span<const FigureRigPart> FigureRigParts() { return kParts; }
// Callers may index this by the root's enum value, as the check on the row order guarantees.
std::span<const FigureRootRow> FigureRoots() { return kRoots; }
