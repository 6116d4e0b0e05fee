/*
 * Holds appearance choices as a compile-time table and turns them into colours. LookOf picks the
 * row for an id, and the row's skin, hairColour and cloth fields then go through SkinColour,
 * HairRgb and ClothColour to become RGBA values. Those three functions index their arrays by the
 * enumerator's number, so the order of the enums and the order of the arrays must change together.
 * The table is checked against the id rules while compiling, so a row that breaks them stops the
 * build. Nothing here changes at run time, so calls may come in any order.
 */
#pragma once
// How each of the forty survivors looks, by characterID: ids 0-19 are men, 20-39 women.
// The portrait and the map figure of a survivor are painted from the same row, so the
// figure wears what the portrait shows. Ids 10-12 and 30-32 have the dark skin that the
// dark gripping-hand sprites match; every other skin tone matches the light grab hand.

#include "platform/Image.h"

#include <array>
#include <cstdint>

namespace SurvivorLooks {

// The order is the index into the array in SkinColour. The last two tones are the ones
// RowsFollowTheIdRules counts as dark, so another dark tone has to be added to that test as well.
enum class Skin : std::uint8_t { skinFair, skinLight, skinTan, skinOlive, skinBrown, skinDark };
enum class Age : std::uint8_t { young, adult, old };
// Enumerator names must differ across all the enums listed in the using block below, since they
// land in one namespace and a repeated name would not compile. That is why some carry an extra
// word, such as longHair here or skinOlive beside the cloth olive.
enum class Hair : std::uint8_t {
    bald, buzz, crop, sidePart, messy, mohawk, curly, afro, shoulder, longHair, ponytail, bun, bob,
    braids, pigtails, pixie
};
// The order is the index into the array in HairRgb. There is no value for "none", so bald rows
// still name a colour.
enum class HairColour : std::uint8_t { black, darkBrown, brown, auburn, ginger, blond, ash, grey, white, rose };
enum class Beard : std::uint8_t { shaven, stubble, moustache, goatee, fullBeard, longBeard };
enum class Headwear : std::uint8_t { bareHead, cap, beanie, bandana, cowboyHat, headscarf, headband };
enum class Eyewear : std::uint8_t { noEyewear, glasses, sunglasses };
enum class Top : std::uint8_t { jacket, hoodie, tshirt, vest, coat, flannel };
// One set of colours shared by headwear, tops and trousers. The order is the index into the array
// in ClothColour, so a new cloth goes at the end of both, or at the same place in both.
enum class Cloth : std::uint8_t {
    rust, olive, khaki, navy, denim, maroon, charcoal, sand, forest, mustard, slate, plum, brick, cream,
    teal, leather
};
// Bit values, so marks can be combined: scar | freckles is 3. The enum is unscoped so that its
// names convert to the std::uint8_t field without a cast. A further mark would take the next free
// bit, 4.
enum Marks : std::uint8_t { noMarks = 0, scar = 1, freckles = 2 };

// The rows of kLooks fill this by position, so the field order is the column order. Swapping
// columns of different enum types fails to compile, but headwearColour, topColour and trousers are
// all Cloth and would trade places silently.
struct Look {
    bool female;
    Skin skin;
    Age age;
    Hair hair;
    HairColour hairColour;
    Beard beard;
    Headwear headwear;
    // Must be filled even when headwear is bareHead; those rows all put charcoal here. Charcoal
    // alone does not mean a bare head, since some beanie and cap rows use it too, so test headwear
    // instead.
    Cloth headwearColour;
    Eyewear eyewear;
    Top top;
    Cloth topColour;
    Cloth trousers;
    // A set of Marks bits rather than one value, so test it with & and not with ==.
    std::uint8_t marks;
};

// Sizes the table and sets the wrap in LookOf: id 40 gives row 0 and id -1 gives row 39. Raising
// it without adding rows leaves zeroed rows at the end, whose female is false, and the check below
// then fails.
constexpr int kCount = 40;

using enum Skin;
using enum Age;
using enum Hair;
using enum HairColour;
using enum Beard;
using enum Headwear;
using enum Eyewear;
using enum Top;
using enum Cloth;

// A row's position is its id; the number in the trailing comment is only a reading aid. Inserting
// or removing a row in the middle shifts every later survivor to another look.
constexpr std::array<Look, kCount> kLooks = {{
//    female  skin        age     hair        hairColour  beard       headwear    hwColour   eyewear      top       topColour  trousers   marks
    { false,  skinLight,  adult,  sidePart,   brown,      stubble,    bareHead,   charcoal,  noEyewear,   jacket,   rust,      denim,     noMarks  },   //  0 Stewart
    { false,  skinFair,   adult,  crop,       darkBrown,  shaven,     cap,        olive,     noEyewear,   flannel,  brick,     khaki,     noMarks  },   //  1 John
    { false,  skinTan,    young,  messy,      black,      shaven,     bareHead,   charcoal,  glasses,     hoodie,   slate,     charcoal,  noMarks  },   //  2 Steven
    { false,  skinFair,   adult,  shoulder,   blond,      goatee,     beanie,     charcoal,  noEyewear,   jacket,   leather,   denim,     noMarks  },   //  3 Kurt
    { false,  skinLight,  adult,  buzz,       ginger,     fullBeard,  bareHead,   charcoal,  noEyewear,   vest,     olive,     khaki,     noMarks  },   //  4 Russel
    { false,  skinOlive,  adult,  curly,      black,      moustache,  bandana,    maroon,    noEyewear,   tshirt,   khaki,     olive,     noMarks  },   //  5 Marco
    { false,  skinLight,  young,  mohawk,     darkBrown,  shaven,     bareHead,   charcoal,  noEyewear,   jacket,   charcoal,  charcoal,  scar     },   //  6 Jason
    { false,  skinTan,    adult,  crop,       black,      goatee,     cowboyHat,  sand,      noEyewear,   flannel,  mustard,   denim,     noMarks  },   //  7 Ernesto
    { false,  skinTan,    young,  buzz,       black,      stubble,    cap,        navy,      noEyewear,   hoodie,   forest,    charcoal,  noMarks  },   //  8 Keylon
    { false,  skinFair,   old,    bald,       grey,       moustache,  bareHead,   charcoal,  glasses,     coat,     sand,      slate,     noMarks  },   //  9 George
    { false,  skinDark,   adult,  buzz,       black,      stubble,    bareHead,   charcoal,  noEyewear,   vest,     navy,      khaki,     noMarks  },   // 10 Lee
    { false,  skinDark,   adult,  bald,       black,      fullBeard,  bareHead,   charcoal,  sunglasses,  jacket,   olive,     charcoal,  noMarks  },   // 11 Mo
    { false,  skinBrown,  young,  afro,       black,      goatee,     headband,   maroon,    noEyewear,   tshirt,   mustard,   denim,     noMarks  },   // 12 Anthony
    { false,  skinFair,   adult,  sidePart,   blond,      shaven,     bareHead,   charcoal,  glasses,     coat,     navy,      charcoal,  noMarks  },   // 13 Andrew
    { false,  skinLight,  adult,  buzz,       ash,        stubble,    beanie,     slate,     noEyewear,   coat,     olive,     khaki,     scar     },   // 14 Boris
    { false,  skinOlive,  adult,  ponytail,   black,      fullBeard,  bareHead,   charcoal,  noEyewear,   vest,     leather,   denim,     noMarks  },   // 15 Xavier
    { false,  skinFair,   young,  messy,      ginger,     shaven,     cap,        maroon,    noEyewear,   tshirt,   denim,     khaki,     freckles },   // 16 Billy
    { false,  skinLight,  old,    crop,       white,      fullBeard,  cowboyHat,  leather,   noEyewear,   flannel,  forest,    denim,     noMarks  },   // 17 Roy
    { false,  skinTan,    old,    messy,      grey,       longBeard,  cap,        mustard,   noEyewear,   vest,     denim,     denim,     noMarks  },   // 18 Jeb
    { false,  skinLight,  old,    bald,       white,      fullBeard,  bareHead,   charcoal,  noEyewear,   flannel,  slate,     khaki,     noMarks  },   // 19 Bob
    { true,   skinFair,   young,  bob,        black,      shaven,     bareHead,   charcoal,  noEyewear,   jacket,   teal,      charcoal,  noMarks  },   // 20 Cora
    { true,   skinLight,  young,  longHair,   blond,      shaven,     bareHead,   charcoal,  sunglasses,  tshirt,   plum,      denim,     noMarks  },   // 21 Krystal
    { true,   skinFair,   old,    bun,        white,      shaven,     bareHead,   charcoal,  glasses,     coat,     maroon,    slate,     noMarks  },   // 22 Edna
    { true,   skinTan,    young,  ponytail,   brown,      shaven,     cap,        olive,     noEyewear,   vest,     olive,     khaki,     noMarks  },   // 23 Kara
    { true,   skinLight,  old,    curly,      grey,       shaven,     bareHead,   charcoal,  noEyewear,   coat,     cream,     khaki,     noMarks  },   // 24 Beverly
    { true,   skinFair,   adult,  longHair,   auburn,     shaven,     bareHead,   charcoal,  noEyewear,   coat,     forest,    charcoal,  noMarks  },   // 25 Katherine
    { true,   skinOlive,  adult,  bun,        darkBrown,  shaven,     bareHead,   charcoal,  glasses,     jacket,   charcoal,  charcoal,  noMarks  },   // 26 Victoria
    { true,   skinFair,   young,  ponytail,   blond,      shaven,     headband,   teal,      noEyewear,   hoodie,   brick,     denim,     freckles },   // 27 Brooke
    { true,   skinTan,    adult,  curly,      black,      shaven,     bandana,    olive,     noEyewear,   flannel,  brick,     denim,     noMarks  },   // 28 Angela
    { true,   skinLight,  young,  pigtails,   ginger,     shaven,     beanie,     mustard,   noEyewear,   jacket,   denim,     charcoal,  freckles },   // 29 Kristy
    { true,   skinDark,   adult,  afro,       black,      shaven,     bareHead,   charcoal,  noEyewear,   tshirt,   mustard,   olive,     noMarks  },   // 30 Sue
    { true,   skinDark,   adult,  braids,     black,      shaven,     headscarf,  teal,      noEyewear,   jacket,   rust,      denim,     noMarks  },   // 31 Kathleen
    { true,   skinBrown,  old,    curly,      grey,       shaven,     bareHead,   charcoal,  glasses,     coat,     maroon,    slate,     noMarks  },   // 32 Bertha
    { true,   skinFair,   old,    bob,        ash,        shaven,     bareHead,   charcoal,  noEyewear,   coat,     navy,      khaki,     noMarks  },   // 33 Nancy
    { true,   skinLight,  adult,  pixie,      darkBrown,  shaven,     cap,        charcoal,  noEyewear,   vest,     khaki,     olive,     scar     },   // 34 Lonnie
    { true,   skinOlive,  young,  longHair,   black,      shaven,     bareHead,   charcoal,  noEyewear,   hoodie,   plum,      charcoal,  noMarks  },   // 35 Lilah
    { true,   skinFair,   young,  shoulder,   rose,       shaven,     bareHead,   charcoal,  sunglasses,  jacket,   leather,   charcoal,  noMarks  },   // 36 Tiffany
    { true,   skinLight,  young,  pigtails,   blond,      shaven,     bareHead,   charcoal,  noEyewear,   tshirt,   teal,      denim,     freckles },   // 37 Candy
    { true,   skinTan,    young,  pixie,      black,      shaven,     bandana,    navy,      noEyewear,   vest,     charcoal,  olive,     scar     },   // 38 Angel
    { true,   skinFair,   adult,  braids,     blond,      shaven,     beanie,     brick,     noEyewear,   coat,     mustard,   olive,     noMarks  },   // 39 Gretchen
}};

// Runs only in the compiler and returns false at the first row that breaks a rule, without saying
// which one.
consteval bool RowsFollowTheIdRules()
{
    for (int id = 0; id < kCount; ++id) {
        const Look& l = kLooks[id];
        if (l.female != (id >= 20)) return false;
        // Both ends of each range count, so ids 10, 11, 12, 30, 31 and 32 give true.
        const bool darkHand = (id >= 10 && id <= 12) || (id >= 30 && id <= 32);
        // Compares both ways: a light tone at id 11 fails, and so does skinBrown at id 13.
        if (darkHand != (l.skin == skinBrown || l.skin == skinDark)) return false;
        if (l.female && l.beard != shaven) return false;
    }
    return true;
}
static_assert(RowsFollowTheIdRules());

// The look of survivor `id`; ids outside 0..39 wrap into the table.
constexpr const Look& LookOf(int id) { return kLooks[((id % kCount) + kCount) % kCount]; }

// --- Palettes ---
constexpr Rgba8 SkinColour(Skin s)
{
    // One entry per Skin, in enum order: skinBrown is 4 and gives {138, 94, 62, 255}. A tone added
    // without an entry would index past the end.
    constexpr Rgba8 c[] = {{232, 196, 166, 255}, {220, 176, 138, 255}, {198, 150, 108, 255},
                           {182, 140, 100, 255}, {138, 94, 62, 255},   {100, 68, 46, 255}};
    return c[static_cast<int>(s)];
}
constexpr Rgba8 HairRgb(HairColour h)
{
    // One entry per HairColour, in enum order: ginger is 4 and gives {172, 96, 50, 255}.
    constexpr Rgba8 c[] = {{36, 32, 30, 255},   {64, 46, 34, 255},    {104, 72, 46, 255},
                           {128, 62, 38, 255},  {172, 96, 50, 255},   {204, 172, 106, 255},
                           {176, 162, 130, 255},{146, 142, 136, 255}, {212, 208, 198, 255},
                           {178, 104, 124, 255}};
    return c[static_cast<int>(h)];
}
constexpr Rgba8 ClothColour(Cloth k)
{
    // One entry per Cloth, four to a line: teal is 14, the third entry on the last line, {60, 104,
    // 104, 255}.
    constexpr Rgba8 c[] = {{156, 98, 52, 255},  {96, 104, 64, 255},  {150, 136, 96, 255},  {58, 66, 90, 255},
                           {78, 98, 124, 255},  {114, 52, 50, 255},  {64, 64, 66, 255},    {168, 140, 104, 255},
                           {58, 86, 62, 255},   {170, 140, 62, 255}, {96, 108, 118, 255},  {106, 74, 98, 255},
                           {142, 72, 56, 255},  {196, 184, 156, 255},{60, 104, 104, 255},  {98, 66, 44, 255}};
    return c[static_cast<int>(k)];
}

}   // namespace SurvivorLooks
