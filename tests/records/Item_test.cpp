/*
 * Checks item records against a hand-written table of expected values, then the behaviour built on
 * top of them. An Item is constructed from an id and its fields are compared with the table; the
 * set of ids in the database is compared too, and ids without a row are tried separately. Later
 * tests set mod flags directly and read the damage and range getters, copy and move Items to see
 * which state survives, wear down the condition, and run the predicates over chosen ids. The table
 * is const and Items are local to their test, so the tests do not depend on their order. Changing
 * a database row means changing the table here, and some later tests also repeat numbers from the
 * rows they use.
 */
#include "records/Item.h"
#include "records/ItemDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {
using K = Item::TypeOfItem;

// Filled by position from brace lists, so the field order must match the column order of the table
// below. Swapping two neighbouring ints, such as minAttack and maxAttack, would still compile and
// would silently change what the rows mean.
struct ExpectedRow {
    // The key handed to the Item constructor, so a row's place in the table does not matter. Ids
    // come in bands with gaps between them, for example 34 to 50 and 86 to 100, and the test for
    // ids without a row probes the edges of those gaps.
    int id;
    // Cannot be worked out from the attack numbers: row 102 has attack 222 to 280, yet its kind is
    // isAmmu, and the predicate test expects it not to count as a weapon.
    K kind;
    // Not a unique key. Rows 700, 701 and 702 all carry "cannedFood", so a lookup by name could
    // not tell them apart; the id is what separates them.
    const char* name;
    // Cannot be derived from the name, because rows may share a text: 20 and 66 both use
    // "schematicDesc" although their names differ.
    const char* desc;
    // Base values before any mod flag is applied. A range of 0 can go with real damage: row 104
    // has 400 to 500 attack and range 0.
    int minAttack, maxAttack, range;
    // The test packs five separate Item fields into an array in this same order. Row 412 with {2,
    // 0, 1, 1, 1} therefore expects strength 2, speed 0, and 1 each for focus, endurance and
    // intelligence.
    std::array<int, 5> bonus;     // strength speed focus endurance intelligence
    // Row 700 with {1, 0, 200} expects 1 health and 200 food, while row 713 with {0, 40, 0}
    // expects nothing but 40 radiation removed. Row 714 is a consumable with all three at zero, so
    // the kind does not guarantee a restore value.
    std::array<int, 3> restore;   // health, radiation removed, food
    // Four amounts compared as one value through the equality of ResourceQuad, so a mismatch in
    // one of them fails the whole column. All zeros also occurs in real rows such as 11, so a zero
    // cost does not mean that the row is absent.
    ResourceQuad cost;
    // A nonzero value here does not make an item scrappable. Row 85 lists {0, 7, 14, 1}, yet the
    // predicate test expects IsScrappable to be false for it.
    ResourceQuad scrap;
    // Zero does not imply a zero cost: the helmet and accessory rows pair a nonzero cost with time
    // 0. Code that tests for a craftable item cannot use this column alone.
    int timeToMake;
};

// Every row of the item database as the game's balance sheet gives it.
const ExpectedRow kExpectedRows[] = {
    {10, K::isResource, "tents", "tentsDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {10, 10, 10, 10}, {0, 0, 0, 0}, 10},
    {11, K::isResource, "wood", "woodDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {12, K::isResource, "materials", "materialsDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {13, K::isResource, "tools", "toolsDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {14, K::isResource, "xmaterials", "xmaterialsDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {15, K::isResource, "copmputerStabilizer", "copmputerStabilizerDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {16, K::isResource, "ignitionCodes", "ignitionCodesDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {17, K::isResource, "propellant", "propellantDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {18, K::isResource, "guidanceBoard", "guidanceBoardDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {19, K::isResource, "lifeSupport", "lifeSupportDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {20, K::isResource, "schematic1", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {21, K::isResource, "schematic2", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {22, K::isResource, "schematic3", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {23, K::isResource, "schematic4", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {24, K::isResource, "schematic5", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {25, K::isResource, "schematic6", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {26, K::isResource, "schematic7", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {27, K::isResource, "schematic8", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {28, K::isResource, "schematic9", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {29, K::isResource, "schematic10", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {30, K::isResource, "schematic11", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {31, K::isResource, "schematic12", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {32, K::isResource, "schematic13", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {33, K::isResource, "schematic14", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {34, K::isResource, "schematic15", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {50, K::isResource, "schematic50", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {51, K::isResource, "schematic51", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {52, K::isResource, "schematic52", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {53, K::isResource, "schematic53", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {54, K::isResource, "schematic54", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {60, K::isResource, "schematic60", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {61, K::isResource, "schematic61", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {62, K::isResource, "schematic62", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {63, K::isResource, "schematic63", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {64, K::isResource, "schematic64", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {65, K::isResource, "schematic65", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {66, K::isResource, "schematic66", "schematicDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 0}, 0},
    {80, K::isResource, "stabilizerMod", "stabilizerModDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 12, 8, 0}, {0, 4, 2, 0}, 25},
    {81, K::isResource, "opticRangeMod", "opticRangeModDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 18, 10, 3}, {0, 6, 4, 1}, 35},
    {82, K::isResource, "supressorMod", "supressorModDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 16, 9, 1}, {0, 5, 3, 0}, 30},
    {83, K::isResource, "fireIgniterMod", "fireIgniterModDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 22, 10, 1}, {0, 6, 4, 0}, 41},
    {84, K::isResource, "extraSharpMod", "extraSharpModDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 10, 4, 0}, {0, 2, 1, 0}, 24},
    {85, K::isResource, "propulsorMod", "propulsorModDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 24, 12, 2}, {0, 7, 14, 1}, 45},
    {86, K::isResource, "highVoltageCapMod", "highVoltageCapModDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 25, 13, 2}, {0, 8, 15, 1}, 50},
    {100, K::isAmmu, "ammo", "ammoDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 16, 5, 0}, {0, 0, 0, 0}, 45},
    {101, K::isAmmu, "grenadeRounds", "grenadeRoundsDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 6, 2, 0}, {0, 0, 0, 0}, 50},
    {102, K::isAmmu, "grenade", "grenadeDesc", 222, 280, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 5, 3, 0}, {0, 0, 0, 0}, 30},
    {103, K::isAmmu, "molotov", "molotovDesc", 80, 120, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {2, 2, 0, 0}, {0, 0, 0, 0}, 8},
    {104, K::isAmmu, "proxMine", "proxMineDesc", 400, 500, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 8, 3, 1}, {0, 0, 0, 0}, 45},
    {105, K::isAmmu, "boobyTrap", "boobyTrapDesc", 250, 300, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 4, 1, 0}, {0, 0, 0, 0}, 30},
    {106, K::isAmmu, "jerrycan", "jerrycanDesc", 30, 50, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 15, 1, 0}, {0, 0, 0, 0}, 25},
    {200, K::isFireArm, "handgun", "handgunDesc", 5, 8, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {6, 18, 4, 0}, {1, 4, 1, 0}, 60},
    {201, K::isFireArm, "uzi", "uziDesc", 5, 11, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 28, 6, 0}, {0, 8, 2, 0}, 80},
    {202, K::isFireArm, "subGun", "subGunDesc", 6, 13, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 40, 8, 0}, {0, 12, 2, 0}, 110},
    {203, K::isFireArm, "assaultRifle", "assaultRifleDesc", 10, 16, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 62, 14, 2}, {0, 15, 3, 0}, 120},
    {204, K::isFireArm, "tacticalRifle", "tacticalRifleDesc", 12, 14, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 70, 20, 2}, {0, 16, 4, 0}, 125},
    {205, K::isFireArm, "sniperRifle", "sniperRifleDesc", 14, 20, 4, {0, 0, 0, 0, 0}, {0, 0, 0}, {30, 60, 25, 0}, {4, 15, 5, 0}, 110},
    {206, K::isFireArm, "shotgun", "shotgunDesc", 6, 14, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 35, 14, 0}, {0, 6, 2, 0}, 100},
    {207, K::isFireArm, "autoShotgun", "autoShotgunDesc", 14, 23, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 50, 20, 2}, {0, 10, 4, 0}, 130},
    {208, K::isFireArm, "launcher", "launcherDesc", 100, 150, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 38, 15, 1}, {0, 8, 3, 0}, 140},
    {209, K::isFireArm, "minigun", "minigunDesc", 10, 40, 2, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 90, 25, 4}, {0, 20, 6, 0}, 150},
    {300, K::isMelee, "knuckle", "knuckleDesc", 1, 2, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 2, 1, 0}, {0, 1, 0, 0}, 2},
    {301, K::isMelee, "knife", "knifeDesc", 2, 3, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {4, 10, 2, 0}, {1, 1, 0, 0}, 8},
    {302, K::isMelee, "wrench", "wrenchesc", 2, 4, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 15, 2, 0}, {0, 3, 1, 0}, 12},
    {303, K::isMelee, "baseballbat", "baseballbatDesc", 3, 5, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {30, 2, 8, 0}, {5, 1, 1, 0}, 16},
    {304, K::isMelee, "fireExtin", "fireExtinDesc", 4, 6, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 25, 4, 1}, {0, 5, 1, 0}, 20},
    {305, K::isMelee, "fryingpan", "fryingpanDesc", 4, 6, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {2, 16, 7, 0}, {0, 3, 2, 0}, 20},
    {306, K::isMelee, "copBaton", "copBatonDesc", 4, 8, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {2, 12, 7, 0}, {1, 2, 1, 0}, 18},
    {307, K::isMelee, "fireaxe", "fireaxeDesc", 7, 9, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {40, 8, 7, 0}, {6, 1, 1, 0}, 18},
    {308, K::isMelee, "militaryKnife", "militaryKnifeDesc", 7, 10, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 18, 10, 0}, {0, 4, 2, 0}, 0},
    {309, K::isMelee, "guitar", "guitarDesc", 6, 10, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {25, 14, 8, 0}, {5, 3, 1, 0}, 22},
    {310, K::isMelee, "shovel", "shovelDesc", 7, 11, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 20, 7, 0}, {0, 4, 2, 0}, 16},
    {311, K::isMelee, "sword", "swordDesc", 9, 12, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 28, 9, 0}, {0, 6, 1, 0}, 30},
    {312, K::isMelee, "katana", "katanaDesc", 10, 15, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 40, 12, 0}, {0, 8, 2, 0}, 38},
    {313, K::isMelee, "sledgehammer", "sledgehammerDesc", 8, 16, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {30, 20, 10, 0}, {6, 4, 2, 0}, 32},
    {314, K::isMelee, "chainsaw", "chainsawDesc", 12, 18, 1, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 50, 20, 1}, {0, 10, 4, 1}, 42},
    {400, K::isArmor, "leatherjack", "leatherjackDesc", 0, 0, 0, {0, 0, 0, 1, 0}, {0, 0, 0}, {0, 8, 2, 0}, {0, 1, 0, 0}, 20},
    {401, K::isArmor, "mechanicsuit", "mechanicsuitDesc", 0, 0, 0, {1, 0, 0, 0, 1}, {0, 0, 0}, {0, 7, 3, 0}, {0, 2, 0, 0}, 18},
    {402, K::isArmor, "sportsuit", "sportsuitDesc", 0, 0, 0, {0, 2, 1, 0, 0}, {0, 0, 0}, {0, 5, 2, 0}, {0, 1, 0, 0}, 22},
    {403, K::isArmor, "copVest", "copVestDesc", 0, 0, 0, {0, 0, 1, 1, 0}, {0, 0, 0}, {0, 8, 3, 1}, {0, 1, 1, 0}, 32},
    {404, K::isArmor, "firecoat", "firecoatDesc", 0, 0, 0, {0, 0, 0, 2, 0}, {0, 0, 0}, {0, 10, 1, 0}, {0, 1, 0, 0}, 28},
    {405, K::isArmor, "fullleathercoat", "fullleathercoatDesc", 0, 0, 0, {1, 0, 0, 2, 0}, {0, 0, 0}, {2, 8, 2, 0}, {0, 1, 1, 0}, 33},
    {406, K::isArmor, "martialsuit", "martialsuitDesc", 0, 0, 0, {0, 0, 1, 0, 0}, {0, 0, 0}, {0, 8, 4, 0}, {0, 1, 0, 0}, 34},
    {407, K::isArmor, "labCoat", "labCoatDesc", 0, 0, 0, {0, 0, 0, 0, 1}, {0, 0, 0}, {0, 7, 5, 1}, {0, 1, 0, 0}, 35},
    {408, K::isArmor, "bulletproofVest", "bulletproofVestDesc", 0, 0, 0, {0, 0, 1, 2, 0}, {0, 0, 0}, {0, 22, 10, 0}, {0, 1, 1, 0}, 40},
    {409, K::isArmor, "huntingJacket", "huntingJacketDesc", 0, 0, 0, {0, 0, 1, 1, 1}, {0, 0, 0}, {1, 4, 3, 1}, {1, 1, 1, 0}, 38},
    {410, K::isArmor, "armouredCoat", "armouredCoatDesc", 0, 0, 0, {2, 0, 0, 3, 0}, {0, 0, 0}, {10, 22, 6, 0}, {2, 2, 2, 0}, 46},
    {411, K::isArmor, "businessSuit", "businessSuitDesc", 0, 0, 0, {0, 0, 1, 0, 1}, {0, 0, 0}, {0, 4, 3, 0}, {0, 1, 1, 0}, 30},
    {412, K::isArmor, "militaryVest", "militaryVestDesc", 0, 0, 0, {2, 0, 1, 1, 1}, {0, 0, 0}, {0, 12, 5, 0}, {0, 4, 1, 0}, 56},
    {500, K::isHelmet, "militaryHelm", "militaryHelmDesc", 0, 0, 0, {0, 0, 0, 2, 0}, {0, 0, 0}, {0, 12, 4, 1}, {0, 1, 1, 0}, 0},
    {501, K::isHelmet, "motoHelm", "motoHelmDesc", 0, 0, 0, {0, 1, 0, 1, 0}, {0, 0, 0}, {0, 10, 5, 0}, {0, 3, 0, 0}, 0},
    {502, K::isHelmet, "safetyHat", "safetyHatDesc", 0, 0, 0, {1, 0, 0, 1, 0}, {0, 0, 0}, {7, 7, 3, 0}, {0, 2, 1, 0}, 0},
    {503, K::isHelmet, "bandana", "bandanaDesc", 0, 0, 0, {1, 0, 0, 1, 1}, {0, 0, 0}, {12, 4, 4, 0}, {1, 1, 0, 0}, 0},
    {504, K::isHelmet, "sportsHelm", "sportsHelmDesc", 0, 0, 0, {0, 2, 0, 0, 0}, {0, 0, 0}, {4, 8, 5, 0}, {1, 1, 0, 0}, 0},
    {505, K::isHelmet, "gasmask", "gasmaskDesc", 0, 0, 0, {0, 0, 0, 2, 1}, {0, 0, 0}, {0, 14, 2, 1}, {0, 4, 0, 0}, 0},
    {506, K::isHelmet, "cap", "capDesc", 0, 0, 0, {0, 0, 1, 0, 0}, {0, 0, 0}, {14, 0, 2, 0}, {1, 1, 0, 0}, 0},
    {507, K::isHelmet, "headscarf", "headscarfDesc", 0, 0, 0, {1, 0, 1, 0, 0}, {0, 0, 0}, {8, 4, 4, 0}, {1, 1, 1, 0}, 0},
    {508, K::isHelmet, "beanie", "beanieDesc", 0, 0, 0, {0, 0, 1, 0, 1}, {0, 0, 0}, {6, 2, 3, 0}, {2, 1, 0, 0}, 0},
    {509, K::isHelmet, "astronautHelm", "astronautHelmDesc", 0, 0, 0, {0, 0, 0, 1, 2}, {0, 0, 0}, {0, 12, 5, 1}, {0, 3, 2, 2}, 0},
    {510, K::isHelmet, "protectiveHelmet", "protectiveHelmetDesc", 0, 0, 0, {1, 2, 1, 1, 0}, {0, 0, 0}, {20, 0, 5, 0}, {3, 3, 1, 0}, 0},
    {511, K::isHelmet, "cowboyHat", "cowboyHatDesc", 0, 0, 0, {1, 1, 0, 1, 0}, {0, 0, 0}, {14, 0, 6, 0}, {1, 1, 0, 0}, 0},
    {512, K::isHelmet, "magicianHat", "magicianHatDesc", 0, 0, 0, {0, 1, 1, 1, 0}, {0, 0, 0}, {10, 4, 5, 0}, {1, 1, 1, 0}, 0},
    {513, K::isHelmet, "graduationHad", "graduationHadDesc", 0, 0, 0, {0, 0, 1, 1, 2}, {0, 0, 0}, {10, 4, 5, 1}, {0, 1, 0, 0}, 0},
    {514, K::isHelmet, "santaHat", "santaHatDesc", 0, 0, 0, {0, 1, 0, 0, 1}, {0, 0, 0}, {10, 4, 5, 1}, {1, 1, 1, 1}, 0},
    {600, K::isAccessory, "binoculars", "binocularsDesc", 0, 0, 0, {0, 0, 2, 0, 0}, {0, 0, 0}, {0, 14, 5, 2}, {0, 2, 1, 1}, 0},
    {601, K::isAccessory, "boots", "bootsDesc", 0, 0, 0, {0, 0, 0, 1, 0}, {0, 0, 0}, {0, 9, 3, 0}, {0, 2, 1, 1}, 0},
    {602, K::isAccessory, "nightgoggles", "nightgogglesDesc", 0, 0, 0, {0, 0, 1, 0, 0}, {0, 0, 0}, {0, 20, 4, 2}, {1, 3, 2, 1}, 0},
    {603, K::isAccessory, "nerdglasses", "nerdglassesDesc", 0, 0, 0, {0, 0, 0, 1, 1}, {0, 0, 0}, {0, 5, 3, 1}, {0, 3, 1, 0}, 0},
    {604, K::isAccessory, "sunglasses", "sunglassesDesc", 0, 0, 0, {0, 0, 1, 0, 1}, {0, 0, 0}, {0, 5, 2, 0}, {0, 3, 0, 0}, 0},
    {605, K::isAccessory, "swissknife", "swissknifeDesc", 0, 0, 0, {1, 1, 1, 1, 0}, {0, 0, 0}, {6, 6, 6, 1}, {1, 4, 2, 0}, 0},
    {606, K::isAccessory, "trainers", "trainersDesc", 0, 0, 0, {0, 2, 0, 0, 0}, {0, 0, 0}, {12, 6, 6, 0}, {0, 2, 0, 0}, 0},
    {607, K::isAccessory, "smallbag", "smallbagDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 20, 4, 1}, {0, 5, 1, 0}, 0},
    {608, K::isAccessory, "leatherGloves", "leatherGlovesDesc", 0, 0, 0, {0, 0, 1, 1, 0}, {0, 0, 0}, {0, 20, 4, 1}, {0, 5, 2, 0}, 0},
    {609, K::isAccessory, "boxerGlove", "boxerGloveDesc", 0, 0, 0, {1, 0, 0, 0, 0}, {0, 0, 0}, {14, 4, 3, 0}, {0, 3, 0, 0}, 0},
    {610, K::isAccessory, "rubberGloves", "rubberGlovesDesc", 0, 0, 0, {0, 0, 0, 1, 0}, {0, 0, 0}, {0, 4, 3, 0}, {0, 1, 0, 0}, 0},
    {611, K::isAccessory, "armorGauntlet", "armorGauntletDesc", 0, 0, 0, {1, 0, 0, 2, 0}, {0, 0, 0}, {0, 22, 7, 0}, {0, 4, 1, 0}, 0},
    {612, K::isAccessory, "armorBoots", "armorBootsDesc", 0, 0, 0, {1, 0, 0, 2, 0}, {0, 0, 0}, {0, 24, 9, 0}, {0, 2, 2, 0}, 0},
    {613, K::isAccessory, "safetyBoots", "safetyBootsDesc", 0, 0, 0, {1, 0, 0, 3, 0}, {0, 0, 0}, {0, 12, 12, 0}, {0, 1, 2, 0}, 0},
    {700, K::isConsumable, "cannedFood", "cannedFoodDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 200}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {701, K::isConsumable, "cannedFood", "cannedFoodDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 200}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {702, K::isConsumable, "cannedFood", "cannedFoodDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 200}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {703, K::isConsumable, "broccoli", "broccoliDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 150}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {704, K::isConsumable, "carrot", "carrotDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 140}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {705, K::isConsumable, "potato", "potatoDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 140}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {706, K::isConsumable, "tomato", "tomatoDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 145}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {707, K::isConsumable, "apple", "appleDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 120}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {708, K::isConsumable, "berries", "berriesDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 70}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {709, K::isConsumable, "beef", "beefDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {1, 0, 200}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {710, K::isConsumable, "firstkit1", "firstkit1Desc", 0, 0, 0, {0, 0, 0, 0, 0}, {8, 0, 0}, {0, 2, 2, 1}, {0, 0, 0, 0}, 12},
    {711, K::isConsumable, "firstkit2", "firstkit2Desc", 0, 0, 0, {0, 0, 0, 0, 0}, {13, 0, 0}, {0, 4, 2, 1}, {0, 0, 0, 0}, 18},
    {712, K::isConsumable, "firstkit3", "firstkit3Desc", 0, 0, 0, {0, 0, 0, 0, 0}, {18, 0, 0}, {0, 6, 3, 2}, {0, 0, 0, 0}, 24},
    {713, K::isConsumable, "radMeds", "radMedsDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 40, 0}, {0, 1, 0, 1}, {0, 0, 0, 0}, 15},
    {714, K::isConsumable, "adrenaline", "adrenalineDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 2, 1, 2}, {0, 0, 0, 0}, 18},
    {800, K::isJunk, "clock", "clockDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 2, 1, 0}, 0},
    {801, K::isJunk, "chip", "chipDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 4, 1, 1}, 0},
    {802, K::isJunk, "pot", "potDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 5, 0, 0}, 0},
    {803, K::isJunk, "autoTool", "autoToolDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 2, 4, 0}, 0},
    {804, K::isJunk, "smartphone", "smartphoneDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 1, 0, 1}, 0},
    {805, K::isJunk, "batteryitem", "batteryDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 6, 1, 0}, 0},
    {806, K::isJunk, "radio", "radiodesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}, 0},
    {807, K::isJunk, "toasteroven", "toasterovenDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 3, 1, 0}, 0},
    {808, K::isJunk, "ducttape", "ducttapeDesc", 0, 0, 0, {0, 0, 0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0}, {0, 4, 1, 0}, 0},
};
}

// Builds an Item for each table row and compares it column by column. The EXPECT macros do not
// stop the test, so one run reports the wrong columns of all rows instead of ending at the first.
// It proves that the listed rows are right but cannot notice extra rows in the database; the next
// test does that.
TEST(ItemDatabase, EveryIdYieldsItsFullRow)
{
    // Taken by reference to avoid copying the row on each pass.
    for (const ExpectedRow& e : kExpectedRows) {
        // The comparisons below sit on the same source lines for all rows, so without this trace a
        // failure would not tell which id it belongs to. The trace lasts until the end of the loop
        // body and so changes with each row.
        SCOPED_TRACE("item " + std::to_string(e.id));
        // Only the id is passed. The constructor has to fetch the remaining columns from the
        // database, and the quantity keeps its default, which is checked further down.
        const Item item(e.id);
        EXPECT_EQ(item.itemID, e.id);
        EXPECT_EQ(item.typeOfItem, e.kind);
        // The Item side is a string object, as its empty() call in a later test shows, so this
        // compares the characters and not the pointer of the literal.
        EXPECT_EQ(item.name, e.name);
        EXPECT_EQ(item.desc, e.desc);
        EXPECT_EQ(item.minAttackBonus, e.minAttack);
        EXPECT_EQ(item.maxAttackBonus, e.maxAttack);
        EXPECT_EQ(item.range, e.range);
        // The extra parentheses are required: the preprocessor does not treat angle brackets or
        // braces as grouping, so the commas inside would otherwise split this into too many macro
        // arguments. Comparing whole arrays also prints all five bonuses when one differs.
        EXPECT_EQ((std::array<int, 5>{item.strenghBonus, item.speedBonus, item.focusBonus, item.enduranceBonus,
                                      item.intelligenceBonus}),
                  e.bonus);
        // The order health, radiation, food must match the restore field of the table; exchanging
        // two entries would make row 700 expect its 200 food in the wrong field.
        EXPECT_EQ((std::array<int, 3>{item.hpRestore, item.radRestore, item.hungerRestore}), e.restore);
        EXPECT_EQ(item.cost, e.cost);
        EXPECT_EQ(item.scrapReward, e.scrap);
        EXPECT_EQ(item.timeToMake, e.timeToMake);
        // Columns no row sets.
        EXPECT_EQ(item.quantity, 0);
        EXPECT_EQ(item.radProtection, 0);
        // A new Item starts at full condition, 200 out of 200, whatever its kind, so even
        // resources and food carry the value. The float comparison allows a few units in the last
        // place instead of demanding identical bits.
        EXPECT_FLOAT_EQ(item.condition, 200.0f);
        EXPECT_FLOAT_EQ(item.maxCondition, 200.0f);
        // Empty braces value-initialise the array to zeros, meaning that no mod is fitted. There
        // are five melee flags but four each for firearms and body armor, so the index ranges are
        // not interchangeable.
        EXPECT_EQ(item.meleeMods, (std::array<int, 5>{}));
        EXPECT_EQ(item.firearmMods, (std::array<int, 4>{}));
        EXPECT_EQ(item.bodyArmorMods, (std::array<int, 4>{}));
    }
}

// Compares which ids exist on both sides, so a row added to the database without a table entry
// fails here, as does a table entry without a database row. Being sets, both sides ignore order
// and repeated ids; this is not a comparison of row counts.
TEST(ItemDatabase, HoldsExactlyTheListedIds)
{
    std::set<int> expected;
    for (const ExpectedRow& e : kExpectedRows) expected.insert(e.id);
    std::set<int> actual;
    // Walks the definitions themselves and builds no Item, because constructing an Item works for
    // an unknown id as well and would not reveal which rows exist.
    for (const ItemDefinition& d : AllItemDefinitions()) actual.insert(d.itemID);
    EXPECT_EQ(actual, expected);
}

// An unknown id is not an error: construction succeeds and leaves an Item with blank columns.
// Callers that must tell a real item from a blank one can check FindItemDefinition for nullptr,
// since the Item itself looks like a usable melee weapon.
TEST(ItemDatabase, IdWithoutRowGivesEmptyMeleeRecord)
{
    // The ids are mostly the neighbours of a band's ends: 9 lies just below 10, 35 just above 34,
    // and 49 and 55 enclose 50 to 54. The negative id and 1 << 30, which is 1073741824, show that
    // the lookup must cope with values far outside the table and cannot use the id as an unchecked
    // index.
    for (int id : {-1, 0, 9, 35, 49, 55, 59, 67, 79, 87, 99, 107, 199, 210, 299, 315, 399, 413, 499, 515, 599, 614, 699,
                   715, 799, 809, 999, 1 << 30}) {
        SCOPED_TRACE("item " + std::to_string(id));
        const Item item(id);
        EXPECT_EQ(FindItemDefinition(id), nullptr);
        // The requested id is kept even though no row was found. This matters for predicates that
        // go by id, as the case for id 40 in the predicate test shows.
        EXPECT_EQ(item.itemID, id);
        EXPECT_TRUE(item.name.empty());
        EXPECT_TRUE(item.desc.empty());
        // The kind left in place when no row fills it is melee, so a blank Item also answers true
        // to IsWeapon and IsRepairable, as id 40 shows further down.
        EXPECT_TRUE(item.IsMelee());
        EXPECT_EQ(item.maxAttackBonus, 0);
        EXPECT_EQ(item.range, 0);
        EXPECT_EQ(item.cost, (ResourceQuad{}));
        EXPECT_EQ(item.scrapReward, (ResourceQuad{}));
        // Condition does not come from the row, so it starts at 200 here too.
        EXPECT_FLOAT_EQ(item.condition, 200.0f);
    }
}

// Sets flags one after another on the same sniper rifle, so the effects add up and each step also
// checks that the earlier numbers held. The getters take the flags into account when called;
// nothing has to be refreshed after a flag changes.
TEST(ItemMods, FirearmModsRaiseDamageAndRange)
{
    Item sniper(205);
    EXPECT_EQ(sniper.GetRange(), 4);
    EXPECT_EQ(sniper.MinAttackBonus(), 14);
    EXPECT_EQ(sniper.MaxAttackBonus(), 20);
    // Adds 2 to the range, 4 + 2 = 6, and leaves the damage alone.
    sniper.firearmMods[1] = 1;   // optic range
    EXPECT_EQ(sniper.GetRange(), 6);
    EXPECT_EQ(sniper.MaxAttackBonus(), 20);
    // Adds 6 to the upper bound only, 20 + 6 = 26. The lower bound stays at 14, so this flag
    // widens the damage spread and does not shift it.
    sniper.firearmMods[0] = 1;   // stabilizer
    EXPECT_EQ(sniper.MaxAttackBonus(), 26);
    EXPECT_EQ(sniper.MinAttackBonus(), 14);
    sniper.firearmMods[2] = 1;   // suppressor: no damage or range change
    EXPECT_EQ(sniper.MaxAttackBonus(), 26);
    EXPECT_EQ(sniper.GetRange(), 6);
}

// Starts from a knife with 2 to 3 damage and stacks the flags. Index 3 moves both bounds and index
// 1 just the upper one, so the order of setting them would not change the final 7 to 16.
TEST(ItemMods, MeleeModsRaiseDamage)
{
    Item knife(301);   // 2-3
    // The bounds become 2 + 5 = 7 and 3 + 5 = 8.
    knife.meleeMods[3] = 1;   // high-voltage cap: +5 on both bounds
    EXPECT_EQ(knife.MinAttackBonus(), 7);
    EXPECT_EQ(knife.MaxAttackBonus(), 8);
    // The bonus is added on top of the previous one, 8 + 8 = 16, so flags accumulate and do not
    // replace each other.
    knife.meleeMods[1] = 1;   // extra sharp: +8 maximum
    EXPECT_EQ(knife.MinAttackBonus(), 7);
    EXPECT_EQ(knife.MaxAttackBonus(), 16);
    // With all five flags set the maximum is still 16, which shows that the remaining three add
    // nothing to it.
    knife.meleeMods[0] = knife.meleeMods[2] = knife.meleeMods[4] = 1;   // no damage effect
    EXPECT_EQ(knife.MaxAttackBonus(), 16);
}

// The getters do not check the kind before adding a flag's bonus. Code that fits mods must
// therefore decide for itself whether a mod suits the item, for instance through IsModdable; a
// firearm flag set on a sword takes effect.
TEST(ItemMods, FlagsCountWhateverTheKind)
{
    Item katana(312);   // melee, range 1
    katana.firearmMods[1] = 1;
    katana.firearmMods[0] = 1;
    // The melee range of 1 gains the same 2 that the sniper rifle gained.
    EXPECT_EQ(katana.GetRange(), 3);
    // Written as a sum to keep the row's maximum of 15 apart from the 6 added by the firearm flag
    // at index 0.
    EXPECT_EQ(katana.MaxAttackBonus(), 15 + 6);
}

// Copying is not a plain memberwise copy. Id, condition and the three mod arrays are taken over,
// the row columns are those of the id, and the quantity becomes 0. Code that duplicates a stack
// must set the quantity on the copy itself.
TEST(ItemCopy, CarriesIdConditionAndModsButNotQuantity)
{
    // The second constructor argument is the quantity; here a stack of 50.
    Item ammo(100, 50);
    EXPECT_EQ(ammo.quantity, 50);
    EXPECT_EQ(ammo.cost, (ResourceQuad{0, 16, 5, 0}));
    const Item copy(ammo);
    EXPECT_EQ(copy.itemID, 100);
    EXPECT_EQ(copy.quantity, 0);
    EXPECT_EQ(copy.cost, (ResourceQuad{0, 16, 5, 0}));

    // Changes one thing of each sort on the source, so the copy shows which are carried over and
    // which are looked up again.
    Item rifle(203);
    // 75.5 differs from the starting value of 200, so a copy that reset the condition would be
    // caught.
    rifle.condition = 75.5f;
    rifle.firearmMods = {1, 0, 1, 0};
    rifle.meleeMods[4] = 1;
    rifle.bodyArmorMods[2] = 1;
    // A change made to a row column on one Item is lost on copying, so such columns cannot hold
    // per-item data.
    rifle.name = "changed";   // columns come back from the id
    const Item rifleCopy(rifle);
    EXPECT_FLOAT_EQ(rifleCopy.condition, 75.5f);
    EXPECT_EQ(rifleCopy.firearmMods, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(rifleCopy.meleeMods, (std::array<int, 5>{0, 0, 0, 0, 1}));
    EXPECT_EQ(rifleCopy.bodyArmorMods, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(rifleCopy.name, "assaultRifle");
    EXPECT_FLOAT_EQ(rifleCopy.maxCondition, 200.0f);

    // Copy assignment follows the same rule as copy construction. The target starts as a different
    // item, so the check on its id proves that the old identity is replaced, and the quantity of
    // 50 is not brought along.
    Item target(700);
    target = ammo;
    EXPECT_EQ(target.itemID, 100);
    EXPECT_EQ(target.quantity, 0);
}

// Moving differs from copying on purpose of the stack count: a moved Item keeps its quantity.
// Passing a stack on without losing its count therefore needs std::move or a reference, not a
// copy.
TEST(ItemCopy, MovingKeepsTheStack)
{
    Item ammo(100, 50);
    Item moved(std::move(ammo));
    EXPECT_EQ(moved.quantity, 50);
    // An inventory that grows relocates its stacks by moving: counts survive.
    std::vector<Item> inventory;
    // No space is reserved, so the vector reallocates several times on the way to 40. std::vector
    // moves elements then only if the move constructor is noexcept or the type cannot be copied;
    // otherwise it copies, which would set the quantities to 0. The counts run from 1 to 40, so a
    // reset quantity can never match by chance.
    for (int i = 0; i < 40; ++i) inventory.emplace_back(100, i + 1);
    // The distinct counts also confirm that the stacks kept their order. The cast matches the
    // unsigned index type of the vector.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(inventory[static_cast<std::size_t>(i)].quantity, i + 1);
}

// Wear is subtracted without clamping: 200 - 150 = 50, then 50 - 60 = -10. Code that reads the
// condition must be ready for negative values, and a test for a worn-out item should use zero or
// less, not equality with zero.
TEST(ItemCondition, DegradesWithoutLowerBound)
{
    Item vest(408);
    vest.DegradeCondition(150);
    EXPECT_FLOAT_EQ(vest.condition, 50.0f);
    vest.DegradeCondition(60);
    EXPECT_FLOAT_EQ(vest.condition, -10.0f);
}

// Runs the predicates over ids picked at the edges where an answer changes. Some answers follow
// the kind and some the id, so both kinds of item and unusual ids appear. Mod flags are untouched
// in the loop; the one predicate that reacts to them gets its own check at the end.
TEST(ItemPredicates, KindAndIdBands)
{
    // Filled by position like the expected rows, with 0 and 1 standing for false and true. A new
    // column has to be added here, in each case and in the loop below.
    struct Case {
        int id;
        bool melee, firearm, weapon, food, useResource, scrappable, schematic, labSchematic, modSchematic, mod,
            repairable, moddable;
    };
    // Pairs show the limits: 14 is a usable resource and 15 is not, 205 is moddable and 206 is
    // not, 709 is food and 710 is not. Melee moddability follows no simple range, as 301, 304, 306
    // and 314 are moddable while 300, 302, 303 and 305 are not. Id 40 has no row and a melee kind,
    // yet IsSchematic is true, so that answer rests on the id.
    const Case cases[] = {
    //    id   mel  fire weap food res  scrp sch  lab  mods mod  rep  modd
        {  11, 0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0 },
        {  14, 0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0 },
        {  15, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0 },
        {  20, 0,   0,   0,   0,   0,   1,   1,   0,   0,   0,   0,   0 },
        {  40, 1,   0,   1,   0,   0,   1,   1,   0,   0,   0,   1,   0 },   // no row: empty melee record
        {  50, 0,   0,   0,   0,   0,   1,   0,   1,   0,   0,   0,   0 },
        {  66, 0,   0,   0,   0,   0,   1,   0,   0,   1,   0,   0,   0 },
        {  85, 0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   0,   0 },
        { 100, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0 },
        { 102, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0 },
        { 200, 0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   1,   1 },
        { 205, 0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   1,   1 },
        { 206, 0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 209, 0,   1,   1,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 300, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 301, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   1 },
        { 302, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 303, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 304, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   1 },
        { 305, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 306, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   1 },
        { 314, 1,   0,   1,   0,   0,   1,   0,   0,   0,   0,   1,   1 },
        { 410, 0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 505, 0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 607, 0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   1,   0 },
        { 700, 0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0 },
        { 709, 0,   0,   0,   1,   0,   0,   0,   0,   0,   0,   0,   0 },
        { 710, 0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0 },
        { 805, 0,   0,   0,   0,   0,   1,   0,   0,   0,   0,   0,   0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(c.id));
        const Item item(c.id);
        EXPECT_EQ(item.IsMelee(), c.melee);
        EXPECT_EQ(item.IsFirearm(), c.firearm);
        // In these cases the weapon column is true exactly where melee or firearm is. The thrown
        // items of kind isAmmu, such as 102, stay outside despite their attack values.
        EXPECT_EQ(item.IsWeapon(), c.weapon);
        // Compared with the firearm column because a fresh Item has no mod flags, and without them
        // the two predicates must agree.
        EXPECT_EQ(item.IsFirearmButNotSupressNoise(), c.firearm);
        EXPECT_EQ(item.IsFood(), c.food);
        EXPECT_EQ(item.isUseResource(), c.useResource);
        // Schematics, junk and equipment are expected to be scrappable; plain resources, mods,
        // ammunition and consumables are not. Id 40 is scrappable even though its reward is all
        // zeros.
        EXPECT_EQ(item.IsScrappable(), c.scrappable);
        // The three schematic predicates do not overlap in these cases: 20 is true for this one
        // alone, 50 for the lab one and 66 for the mod one. IsSchematic is therefore not a test
        // for schematics in general.
        EXPECT_EQ(item.IsSchematic(), c.schematic);
        EXPECT_EQ(item.IsLabSchematic(), c.labSchematic);
        EXPECT_EQ(item.IsModSchematic(), c.modSchematic);
        EXPECT_EQ(item.IsMod(), c.mod);
        // True here for weapons, armor, helmets and accessories, and wider than IsModdable: armor
        // 410 can be repaired but not modded.
        EXPECT_EQ(item.IsRepairable(), c.repairable);
        EXPECT_EQ(item.IsModdable(), c.moddable);
    }
    // Covers the false side for a firearm, which the loop cannot reach. Setting index 3 of
    // firearmMods is enough to turn the answer from true to false, although the item is still a
    // firearm.
    Item quiet(201);
    quiet.firearmMods[3] = 1;
    EXPECT_FALSE(quiet.IsFirearmButNotSupressNoise());
}
