// WireGroupFigureArt: survivor bodies by id, weapons and grips, the mutant kinds' bodies,
// the template pictures and the action-point icons.

#include "groups/GroupFigureArt.h"

#include "art/FigureArt.h"
#include "world/MapGenerator.h"

#include <span>

namespace {

// Braces fill FigureSprite by position, so sprite then pivot must stay in the order its fields are
// declared.
FigureSprite From(const RigSprite& rig) { return {rig.sprite, rig.pivot}; }

// N is deduced from each art array, so lists of different lengths share this one function. Order
// is kept: picture i of the array becomes entry i of the vector.
template <std::size_t N>
std::vector<FigureSprite> FromAll(const std::array<RigSprite, N>& rigs)
{
    std::vector<FigureSprite> out;
    for (const RigSprite& rig : rigs) out.push_back(From(rig));
    return out;
}

// The five arrays of one kind of body, one entry per look.
struct BodyArrays {
    // These point at the generator's own vectors and own nothing. Fill dereferences all five
    // unchecked, so none may be null. The callers set them by position and they share one type, so
    // two swapped arms would still compile.
    std::vector<FigureSprite>* body;
    std::vector<FigureSprite>* leftArm;
    std::vector<FigureSprite>* leftForearm;
    std::vector<FigureSprite>* rightArm;
    std::vector<FigureSprite>* rightForearm;
};

// Each look adds one entry to all five arrays, which keeps them equal in length: index i is the
// same look in every one. An empty span leaves all five empty.
void Fill(const BodyArrays& arrays, std::span<const RigBodySprites> looks)
{
    // Without the clear, wiring twice would append: two looks would become four entries.
    for (auto* a : {arrays.body, arrays.leftArm, arrays.leftForearm, arrays.rightArm, arrays.rightForearm}) a->clear();
    for (const RigBodySprites& look : looks) {
        arrays.body->push_back(From(look.body));
        arrays.leftArm->push_back(From(look.leftArm));
        arrays.leftForearm->push_back(From(look.leftForearm));
        arrays.rightArm->push_back(From(look.rightArm));
        arrays.rightForearm->push_back(From(look.rightForearm));
    }
}

}  // namespace

// Every target is overwritten, not added to, so a repeated call gives the same result as one.
void WireGroupFigureArt(MapGenerator& g, const FigureSprites& s)
{
    Fill({&g.maleSurvivorBodySprites, &g.maleSurvivorLeftArmSprites, &g.maleSurvivorLeftForeArmSprites,
          &g.maleSurvivorRightArmSprites, &g.maleSurvivorRightForeArmSprites},
         s.maleSurvivor);
    Fill({&g.femaleSurvivorBodySprites, &g.femaleSurvivorLeftArmSprites, &g.femaleSurvivorLeftForeArmSprites,
          &g.femaleSurvivorRightArmSprites, &g.femaleSurvivorRightForeArmSprites},
         s.femaleSurvivor);
    g.firearmSprites = FromAll(s.firearms);
    g.meleeWeaponSprites = FromAll(s.meleeWeapons);
    g.handGrabSprites = FromAll(s.handGrab);
    g.handGrabBlackSprites = FromAll(s.handGrabBlack);
    // These entries are copied as they are, without From, so no pivot is taken along.
    g.actionPointsSprites.assign(s.actionPoints.begin(), s.actionPoints.end());

    Fill({&g.zombieBodySprites, &g.zombieLeftArmSprites, &g.zombieLeftForeArmSprites, &g.zombieRightArmSprites,
          &g.zombieRightForeArmSprites},
         s.zombies);
    // This kind has a single look, not an array. A span of length 1 over it lets Fill treat it
    // like the others, giving five arrays with only index 0.
    Fill({&g.FatMutantBodySprites, &g.FatMutantLeftArmSprites, &g.FatMutantLeftForeArmSprites,
          &g.FatMutantRightArmSprites, &g.FatMutantRightForeArmSprites},
         std::span(&s.fatMutant, 1));
    Fill({&g.ScreamerMutantBodySprites, &g.ScreamerMutantLeftArmSprites, &g.ScreamerMutantLeftForeArmSprites,
          &g.ScreamerMutantRightArmSprites, &g.ScreamerMutantRightForeArmSprites},
         std::span(&s.screamer, 1));
    Fill({&g.NightwalkerMutantBodySprites, &g.NightwalkerMutantLeftArmSprites,
          &g.NightwalkerMutantLeftForeArmSprites, &g.NightwalkerMutantRightArmSprites,
          &g.NightwalkerMutantRightForeArmSprites},
         std::span(&s.nightwalker, 1));
    Fill({&g.SoldierMutantBodySprites, &g.SoldierMutantLeftArmSprites, &g.SoldierMutantLeftForeArmSprites,
          &g.SoldierMutantRightArmSprites, &g.SoldierMutantRightForeArmSprites},
         s.soldiers);
    Fill({&g.SuperMutantBodySprites, &g.SuperMutantLeftArmSprites, &g.SuperMutantLeftForeArmSprites,
          &g.SuperMutantRightArmSprites, &g.SuperMutantRightForeArmSprites},
         std::span(&s.brute, 1));

    g.superMutantSpawnerSprite = From(s.spawner);
    g.characterBaseSprite = From(s.base);
    g.characterSelectionSprite = From(s.selectionRing);
    g.characterSelectionGlowSprite = From(s.selectionGlow);
    g.deathSkullSprite = From(s.deathSkull);
    g.mutantSoldierGrabHandSprite = From(s.soldierGrabHand);
    g.mutantSoldierWeaponSprite = From(s.soldierWeapon);
    g.mutantSuperWeaponSprite = From(s.bruteWeapon);
}
