// PortraitArt
//   Background    a dusty vignette in one of a few muted tones
//   Shoulders     clothes by top style, then the neck
//   HairBehind    long styles fall behind the head
//   Head          face shape, ears, shading, eyes, brows, nose, mouth, age lines, marks
//   Beard, HairOver, Headwear, Eyewear, in that order on top
//
// Image pixels, rows down; the face looks at the viewer, lit from the upper left.
#include "art/PortraitArt.h"

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "platform/SpriteAtlas.h"
#include "art/SurvivorLooks.h"

#include <string>

namespace {
using namespace ArtPaint;
using namespace SurvivorLooks;
using Rim = ArtPaint::Rim;

// Builds a survivor's portrait entirely from the character id, so the same id gives the same
// picture. LookOf supplies the style choices and FaceOf derives the measurements. Background
// writes straight into the image, while the other painters only append shapes to a BlobList, which
// Portrait paints in one go at the end. The order of the calls in Portrait is therefore the
// stacking order, from the hair at the back to the glasses in front. RegisterAll does this for
// every id and files the sprites by it.
constexpr int kS = PortraitArt::kSize;
constexpr float kPortraitRim = 1.2f;
// Hair behind the head and clothes use literal coordinates around column 48, and many features
// have literal rows. Moving this point alone would pull the face apart.
constexpr P kFace{48, 44};   // centre of the head

// Background picks with a literal 6, so a new colour is not used until that number changes too.
constexpr Rgba8 kBackgrounds[] = {{118, 112, 92, 255}, {96, 106, 100, 255}, {120, 100, 84, 255},
                                  {100, 100, 112, 255}, {112, 116, 86, 255}, {124, 108, 104, 255}};
// The order matters: FaceOf takes only the first two, both brown, for the darker skins.
constexpr Rgba8 kIrises[] = {{92, 60, 36, 255}, {60, 40, 28, 255}, {74, 104, 132, 255},
                             {84, 110, 70, 255}, {110, 112, 110, 255}};
constexpr Rgba8 kEyeWhite{226, 220, 206, 255};
constexpr Rgba8 kLine{40, 32, 28, 255};
constexpr Rgba8 kShirt{196, 188, 168, 255};

// Measurements in pixels, apart from jaw. eyeGap runs from the middle of the face to one eye, so
// the eyes are twice that apart. noseWidth serves as a radius, so the nose is drawn twice as wide.
struct Face {
    float halfWidth, halfHeight, jaw;   // jaw: how far the chin narrows, 0..1
    float eyeGap, noseWidth;
    Rgba8 iris;
};

// Turns the id into measurements that vary a little from face to face. Each feature passes its own
// second argument to the hash, so a wide head does not imply a wide nose. Changing one of these
// numbers alters that feature on existing portraits.
Face FaceOf(int id, const Look& l)
{
    const auto u = static_cast<std::uint32_t>(id);
    Face f;
    // Gives 16.3 to 19 pixels for female faces and 17.8 to 20.5 for the others.
    f.halfWidth = (l.female ? 17.5f : 19.0f) + HashRange(u, 1, 61, -1.2f, 1.5f);
    f.halfHeight = (l.female ? 22.0f : 23.0f) + HashRange(u, 2, 61, -1.0f, 1.2f);
    // Female faces share one fixed, narrower chin; only the others vary.
    f.jaw = l.female ? 0.55f : HashRange(u, 3, 61, 0.25f, 0.45f);
    f.eyeGap = HashRange(u, 4, 61, 7.0f, 8.6f);
    f.noseWidth = HashRange(u, 5, 61, 2.4f, 3.8f);
    const bool darkEyes = l.skin == skinBrown || l.skin == skinDark || l.skin == skinOlive;
    f.iris = darkEyes ? kIrises[Hash(u, 6, 61) % 2] : kIrises[Hash(u, 6, 61) % 5];
    return f;
}

void Background(Image& img, int id)
{
    // Needs an id that is not negative, which Portrait ensures before calling.
    const Rgba8 base = kBackgrounds[id % 6];
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            // Offsets from a point 45% across and 40% down, so the brightest spot sits slightly to
            // the upper left, on the side the light comes from.
            const float dx = (x + 0.5f - kS * 0.45f) / kS, dy = (y + 0.5f - kS * 0.4f) / kS;
            // Brightness is 1.08 at that point and falls with the squared distance, to about 0.75
            // in the upper left corner and 0.48 in the lower right.
            const float vignette = 1.08f - 0.9f * (dx * dx + dy * dy);
            // The id goes into the last argument, so portraits that share a background colour
            // still differ in grain.
            const float grain = 0.96f + 0.08f * ValueNoise(x, y, 9, 700 + id);
            img.Set(x, y, Scale(base, vignette * grain));
        }
}

void Shoulders(BlobList& b, const Look& l, Rgba8 skin)
{
    const Rgba8 top = ClothColour(l.topColour), dark = Scale(top, 0.8f);
    // Darker than the face, as if in the head's shadow. It starts at row 64, above the chin, so
    // the head painted later hides its upper end.
    b.Capsule({48, 64}, {48, 78}, 8.5f, Scale(skin, 0.84f));   // neck
    // The body's top edge is at row 76, which covers the lower part of the neck. Under a vest the
    // body has the shirt's colour, because the vest itself is added as two panels below. A top
    // without a case keeps this plain shape.
    b.Ellipse({48, 104}, l.female ? 40 : 45, 28, l.top == vest ? kShirt : top);
    switch (l.top) {
    case jacket:
        b.Triangle({40, 78}, {56, 78}, {48, 96}, kShirt, Rim::own);
        // The lapels mirror each other about column 48 and follow the shirt triangle, so they
        // overlap its sides and leave a narrow opening.
        b.Triangle({34, 80}, {44, 78}, {46, 96}, dark, Rim::own);
        b.Triangle({62, 80}, {52, 78}, {50, 96}, dark, Rim::own);
        break;
    case hoodie:
        // Angles grow clockwise because rows run down, so 0 to 180 is the lower half of the ring:
        // the hood lies round the neck from below.
        b.Arc({48, 80}, 13, 4.5f, 0, 180, dark, Rim::own);
        b.Capsule({44, 84}, {43, 94}, 0.9f, kShirt, Rim::none);
        b.Capsule({52, 84}, {53, 94}, 0.9f, kShirt, Rim::none);
        break;
    case tshirt: b.Arc({48, 76}, 9, 1.6f, 10, 170, dark, Rim::none); break;
    case vest:
        // The two panels lean towards each other at the top and leave a strip of shirt visible
        // between them.
        b.Ellipse({30, 96}, 14, 20, top, 15, Rim::own);
        b.Ellipse({66, 96}, 14, 20, top, -15, Rim::own);
        b.Arc({48, 76}, 9, 1.4f, 10, 170, Scale(kShirt, 0.8f), Rim::none);
        break;
    case coat:
        b.Triangle({36, 78}, {46, 80}, {42, 96}, dark, Rim::own);
        b.Triangle({60, 78}, {50, 80}, {54, 96}, dark, Rim::own);
        b.Triangle({44, 80}, {52, 80}, {48, 92}, kShirt, Rim::none);
        break;
    case flannel: {
        const Rgba8 line = WithAlpha(Scale(top, 0.7f), 0.8f);
        // No vertical stripe runs between columns 34 and 62, which keeps the middle free for the
        // open collar.
        for (float x : {22.0f, 34.0f, 62.0f, 74.0f}) b.Capsule({x, 84}, {x, 96}, 1.2f, line, Rim::none);
        b.Capsule({8, 90}, {88, 90}, 1.2f, line, Rim::none);
        // The same tone as the neck, so the two merge into one patch of skin. It follows the
        // stripes in order to cover them.
        b.Triangle({40, 78}, {56, 78}, {48, 90}, Scale(skin, 0.84f), Rim::none);
        break;
    }
    }
}

// The mass of long hair behind the shoulders: painted before the clothes.
void HairBack(BlobList& b, const Look& l, Rgba8 hair)
{
    // Hair gets lighter layer by layer: 0.72 here behind the clothes, 0.8 behind the head and 0.9
    // for the locks over the shoulders.
    const Rgba8 back = Scale(hair, 0.72f);
    switch (l.hair) {
    case shoulder: b.Box({48, 56}, {25, 22}, 12, back); break;
    // Long hair is built in four places: this mass, the locks, the part behind the head and the
    // cap in HairOver. A change of width has to suit all of them.
    case longHair: b.Box({48, 70}, {27, 38}, 12, back); break;
    case curly:
        if (l.female) b.Ellipse({48, 58}, 28, 22, back);
        break;
    default: break;
    }
}

// Locks falling over the shoulders beside the neck, under the head.
void HairLocks(BlobList& b, const Look& l, const Face& f, Rgba8 hair)
{
    const Rgba8 lock = Scale(hair, 0.9f);
    // The row where the locks end. The 0 is never drawn, since styles without locks return from
    // the switch.
    float end = 0;
    switch (l.hair) {
    case shoulder: end = 74; break;
    case longHair: end = 88; break;
    case bob: end = 62; break;
    default: return;
    }
    // A lock starts one pixel inside the head's edge, so the head hides its inner side, and drifts
    // outwards on the way down. With a half width of 18 the left one runs from column 31 to column
    // 27.
    for (int side : {-1, 1})
        b.Taper({kFace.x + side * (f.halfWidth - 1), 38}, {kFace.x + side * (f.halfWidth + 3), end}, 7, 5, lock);
}

void HairBehind(BlobList& b, const Look& l, Rgba8 hair)
{
    // These shapes come after the clothes and before the head, so braids and tails hang over the
    // shoulders while the face covers the middle of the larger masses.
    const Rgba8 back = Scale(hair, 0.8f);
    switch (l.hair) {
    case afro: b.Circle({48, 36}, 31, hair); break;
    case curly:
        for (P c : {P{28, 30}, P{36, 18}, P{50, 14}, P{64, 20}, P{70, 32}, P{26, 44}, P{71, 46}}) b.Circle(c, 10, hair);
        // Female curls get four smaller circles lower down, which continue them past the cheeks.
        if (l.female)
            for (P c : {P{27, 56}, P{69, 56}, P{29, 66}, P{67, 66}}) b.Circle(c, 8, Scale(hair, 0.9f));
        break;
    case shoulder: b.Box({48, 44}, {24, 12}, 12, back); break;
    case longHair: b.Box({48, 44}, {24, 12}, 12, back); break;
    case bob: b.Box({48, 46}, {25, 16}, 12, back); break;
    case braids:
        b.Taper({29, 50}, {27, 84}, 5, 3.5f, back);
        b.Taper({67, 50}, {69, 84}, 5, 3.5f, back);
        break;
    case pigtails:
        b.Taper({27, 36}, {16, 58}, 6.5f, 4, back);
        b.Taper({69, 36}, {80, 58}, 6.5f, 4, back);
        break;
    // The circle spans rows 5 to 23, so most of it shows above the crown of the head.
    case bun: b.Circle({48, 14}, 9, back); break;
    case ponytail: b.Taper({62, 26}, {72, 52}, 6, 3.5f, back); break;
    default: break;
    }
}

// Adds the head from back to front, then eyes, nose, mouth and the signs of age. All of it
// precedes beard, hair and headwear, which may cover parts of it, such as the forehead lines.
void HeadAndFace(BlobList& b, int id, const Look& l, const Face& f, Rgba8 skin)
{
    const Rgba8 shade = Scale(skin, 0.86f), hair = HairRgb(l.hairColour);
    // Ears, then the head: a rounded top over a narrowing jaw.
    b.Ellipse({kFace.x - f.halfWidth + 1, 46}, 4, 6, shade);
    // An ear's centre lies one pixel inside the head's edge and its radius is 4, so 3 pixels stick
    // out once the head covers the rest.
    b.Ellipse({kFace.x + f.halfWidth - 1, 46}, 4, 6, shade);
    b.Ellipse({kFace.x, kFace.y - 2}, f.halfWidth, f.halfHeight - 2, skin);
    // The lower ellipse forms the chin and narrows with jaw. A half width of 19 with jaw 0.4 gives
    // 17.1; a female 17.5 with 0.55 gives about 15.1.
    b.Ellipse({kFace.x, kFace.y + 9}, f.halfWidth * (1 - 0.25f * f.jaw), f.halfHeight * 0.62f, skin);
    // Shade on the side away from the light, and a little under the brows.
    b.Ellipse({kFace.x + f.halfWidth * 0.55f, kFace.y + 4}, f.halfWidth * 0.45f, f.halfHeight * 0.8f,
              WithAlpha(Scale(skin, 0.8f), 0.35f), 0, Rim::none);
    if (l.female) {
        b.Ellipse({kFace.x - f.eyeGap - 2, 53}, 4.5f, 2.5f, WithAlpha(Rgba8{200, 110, 100, 255}, 0.25f), 0, Rim::none);
        b.Ellipse({kFace.x + f.eyeGap + 2, 53}, 4.5f, 2.5f, WithAlpha(Rgba8{200, 110, 100, 255}, 0.25f), 0, Rim::none);
    }
    // Eyes, brows.
    for (int side : {-1, 1}) {
        // EyewearBlobs works out the same centre again, so move the eyes in both places.
        const P eye{kFace.x + side * f.eyeGap, 44};
        b.Ellipse(eye, 4.2f, 2.6f, kEyeWhite, 0, Rim::none);
        b.Circle(eye + P{0.4f, 0.2f}, 2.1f, f.iris, Rim::none);
        b.Circle(eye + P{0.4f, 0.2f}, 0.9f, kLine, Rim::none);
        // The glint has the same offset in both eyes instead of a mirrored one, because the light
        // comes from the upper left for both.
        b.Circle(eye + P{-0.6f, -0.7f}, 0.6f, Rgba8{240, 236, 228, 255}, Rim::none);
        b.Arc(eye + P{0, 1.2f}, 4.6f, 0.7f, 200, 340, Scale(skin, 0.55f), Rim::none);   // upper lid
        const float lift = l.female ? -1.2f : 0.0f;
        const Rgba8 brow = Scale(hair, l.hairColour == white || l.hairColour == grey ? 0.8f : 0.75f);
        // Multiplying by side mirrors the brow, so the first end is the one next to the nose. The
        // outer end is higher, by 0.8 pixels, or by 2.5 on female faces.
        b.Capsule(eye + P{-4.5f * side, -5 + (l.female ? 0.5f : 0)}, eye + P{4.5f * side, -5.8f + lift}, l.female ? 0.9f : 1.4f,
                  brow, Rim::none);
        // An arc through the lower half only, which draws a fold under the eye.
        if (l.age == old) b.Arc(eye + P{1.5f * side, 1.5f}, 4.5f, 0.5f, 20, 160, Scale(skin, 0.75f), Rim::none);
    }
    // Nose and mouth.
    b.Capsule({kFace.x + 1, 45}, {kFace.x + 1.5f, 53}, 1.2f, WithAlpha(Scale(skin, 0.75f), 0.6f), Rim::none);
    b.Ellipse({kFace.x, 54}, f.noseWidth, 2.2f, Scale(skin, 0.92f), 0, Rim::none);
    b.Circle({kFace.x - f.noseWidth * 0.5f, 55}, 0.9f, Scale(skin, 0.6f), Rim::none);
    b.Circle({kFace.x + f.noseWidth * 0.5f, 55}, 0.9f, Scale(skin, 0.6f), Rim::none);
    const Rgba8 lip = l.female ? Mix(Scale(skin, 0.8f), Rgba8{160, 70, 70, 255}, 0.4f) : Scale(skin, 0.72f);
    b.Ellipse({kFace.x, 61}, 5.5f, 1.7f, lip, 0, Rim::none);
    // The line between the lips. BeardBlobs draws it again for the beards that cover the mouth.
    b.Capsule({kFace.x - 5, 60.6f}, {kFace.x + 5, 60.6f}, 0.55f, Scale(skin, 0.5f), Rim::none);
    if (l.age != young) {
        // A crease from beside the nose to the corner of the mouth. The next arc is its mirror
        // image: 10 to 70 degrees become 110 to 170.
        b.Arc({kFace.x - 9, 54}, 7, 0.5f, 10, 70, Scale(skin, 0.78f), Rim::none);
        b.Arc({kFace.x + 9, 54}, 7, 0.5f, 110, 170, Scale(skin, 0.78f), Rim::none);
    }
    if (l.age == old)
        for (float y : {29.0f, 32.5f}) b.Capsule({kFace.x - 8, y}, {kFace.x + 8, y - 0.5f}, 0.5f, Scale(skin, 0.78f), Rim::none);
    // The marks are bit flags, so one face can have both a scar and freckles.
    if (l.marks & scar) {
        b.Capsule({kFace.x + 8, 34}, {kFace.x + 13, 50}, 1.0f, Mix(skin, Rgba8{150, 70, 70, 255}, 0.5f), Rim::none);
        for (float t : {0.3f, 0.6f}) {
            // Repeats the scar's start and its direction, (5, 16), to set the stitches at 30% and
            // 60% of its length. Change both together.
            const P at = P{kFace.x + 8, 34} + P{5, 16} * t;
            b.Capsule(at + P{-1.8f, 0.4f}, at + P{1.8f, -0.4f}, 0.4f, Scale(skin, 0.6f), Rim::none);
        }
    }
    if (l.marks & freckles)
        for (int i = 0; i < 12; ++i) {
            // Even and odd freckles take opposite sides, six each. Their places are hashed from
            // the index and the id, so they vary between characters but not between paintings.
            const float side = i % 2 ? 1.0f : -1.0f;
            const P at{kFace.x + side * HashRange(i, 1, 81 + id, 5, 13), HashRange(i, 2, 81 + id, 48, 54)};
            b.Circle(at, 0.7f, WithAlpha(Scale(skin, 0.7f), 0.8f), Rim::none);
        }
}

void BeardBlobs(BlobList& b, const Look& l, const Face& f, Rgba8 skin)
{
    Rgba8 beard = HairRgb(l.hairColour);
    // An old character's beard turns 40% towards grey while the hair keeps its colour; white
    // beards need no change.
    if (l.age == old && l.hairColour != white) beard = Mix(beard, Rgba8{200, 196, 188, 255}, 0.4f);
    const Rgba8 lipLine = Scale(skin, 0.5f);
    switch (l.beard) {
    case shaven: break;
    case stubble:
        // Along the jaw and over the lip, leaving the mouth clear.
        b.Arc({kFace.x, kFace.y + 4}, f.halfWidth * 0.82f, 5, 25, 155, WithAlpha(beard, 0.2f), Rim::none);
        b.Ellipse({kFace.x, 58}, 6.5f, 1.8f, WithAlpha(beard, 0.22f), 0, Rim::none);
        b.Ellipse({kFace.x, 66.5f}, 5, 3, WithAlpha(beard, 0.22f), 0, Rim::none);
        break;
    case moustache:
        // Two halves tilted in opposite directions that overlap in the middle.
        b.Ellipse({kFace.x - 3.5f, 58.5f}, 5, 2.2f, beard, 10, Rim::none);
        b.Ellipse({kFace.x + 3.5f, 58.5f}, 5, 2.2f, beard, -10, Rim::none);
        break;
    case goatee:
        b.Ellipse({kFace.x, 66}, 5.5f, 4.5f, beard, 0, Rim::none);
        b.Ellipse({kFace.x, 58.3f}, 6, 1.8f, beard, 0, Rim::none);
        break;
    case fullBeard:
        // Centred on row 61 with a radius of 12, the beard buries the mouth drawn earlier. The
        // lines below therefore put lips and mouth line back and then lay the moustache over the
        // upper lip.
        b.Ellipse({kFace.x, kFace.y + 17}, f.halfWidth * 0.95f, 12, beard);
        b.Ellipse({kFace.x, 61}, 5, 2, Scale(skin, 0.7f), 0, Rim::none);   // the mouth shows through
        b.Capsule({kFace.x - 5, 60.6f}, {kFace.x + 5, 60.6f}, 0.55f, lipLine, Rim::none);
        b.Ellipse({kFace.x, 58}, 7, 2.2f, Scale(beard, 0.9f), 0, Rim::none);
        break;
    case longBeard:
        // Runs from row 60 down to row 92, over the collar, which works because the clothes are
        // already in the list.
        b.Taper({kFace.x, kFace.y + 16}, {kFace.x, 92}, f.halfWidth * 0.9f, 7, beard);
        b.Ellipse({kFace.x, 61}, 5, 2, Scale(skin, 0.7f), 0, Rim::none);
        b.Capsule({kFace.x - 5, 60.6f}, {kFace.x + 5, 60.6f}, 0.55f, lipLine, Rim::none);
        b.Ellipse({kFace.x, 58}, 7, 2.2f, Scale(beard, 0.9f), 0, Rim::none);
        break;
    }
}

void HairOver(BlobList& b, const Look& l, const Face& f, Rgba8 hair)
{
    const float w = f.halfWidth;
    // The common base of most styles. Inside this function its name hides the headwear value
    // `cap`. A larger depth only flattens the top slightly: the 2 passed for pixie gives a radius
    // of 12.6 instead of 13.
    const auto cap = [&](float depth) {
        // Covers the scalp down to `depth` pixels above the eyes.
        b.Ellipse({kFace.x, 27}, w + 1, 13 - depth * 0.2f, hair);
        // Hair at the temples, rows 27 to 45 on both sides, which joins the cap to the ears.
        b.Ellipse({kFace.x - w + 2, 36}, 4, 9, hair, 0, Rim::none);
        b.Ellipse({kFace.x + w - 2, 36}, 4, 9, hair, 0, Rim::none);
    };
    switch (l.hair) {
    case bald:
        // Only a fringe above the ears remains, so the scalp is the bare head painted before.
        b.Ellipse({kFace.x - w + 1, 40}, 3.5f, 7, WithAlpha(hair, 0.9f), 0, Rim::none);
        b.Ellipse({kFace.x + w - 1, 40}, 3.5f, 7, WithAlpha(hair, 0.9f), 0, Rim::none);
        b.Ellipse({kFace.x - 6, 27}, 6, 3, WithAlpha(Rgba8{255, 255, 255, 255}, 0.18f), -20, Rim::none);   // shine
        break;
    // Partly transparent, so that skin shows through the short hair.
    case buzz: b.Ellipse({kFace.x, 28}, w, 11, WithAlpha(hair, 0.7f), 0, Rim::none); break;
    case crop: cap(0); break;
    case sidePart:
        cap(0);
        b.Ellipse({kFace.x + 6, 28}, 13, 5.5f, Scale(hair, 1.08f), -12, Rim::none);
        b.Capsule({kFace.x - 8, 23}, {kFace.x - 5, 30}, 0.8f, Scale(hair, 0.7f), Rim::none);
        break;
    case messy:
        cap(0);
        for (int i = 0; i < 6; ++i) {
            // Spreads six tufts evenly, from 4 pixels inside one edge of the head to 4 inside the
            // other. With w = 19 they stand at columns 33, 39, 45 and so on to 63.
            const float x = kFace.x - w + 4 + i * (2 * w - 8) / 5;
            // The fringe tips lean right and left in turn, which breaks up the even spacing.
            b.Triangle({x - 4, 28}, {x + 4, 28}, {x + (i % 2 ? 3.0f : -2.0f), 33}, hair, Rim::none);
            b.Triangle({x - 4, 22}, {x + 4, 22}, {x + 1, 12}, hair);
        }
        break;
    case mohawk:
        b.Ellipse({kFace.x, 28}, w, 10, WithAlpha(Scale(hair, 0.7f), 0.45f), 0, Rim::none);
        b.Box({kFace.x, 14}, {4, 12}, 3, hair);
        break;
    case curly:
        // Uses the spacing of the messy tufts, with every second curl two rows lower.
        for (int i = 0; i < 6; ++i) b.Circle({kFace.x - w + 4 + i * (2 * w - 8) / 5, 26.0f + (i % 2) * 2}, 5.5f, hair);
        break;
    case afro: b.Ellipse({kFace.x, 24}, w + 3, 10, hair, 0, Rim::none); break;
    case shoulder:
    case longHair:
    case bob:
        cap(0);
        b.Ellipse({kFace.x - 8, 30}, 11, 7, hair, 25, Rim::none);   // a swept fringe
        break;
    case ponytail:
    case bun:
    case braids:
    // For these styles only the cap and a parting belong here; the tied part was already added by
    // HairBehind.
    case pigtails: cap(0); b.Capsule({kFace.x, 21}, {kFace.x, 27}, 0.7f, Scale(hair, 0.7f), Rim::none); break;
    case pixie:
        cap(2);
        b.Ellipse({kFace.x - 6, 31}, 12, 5, Scale(hair, 1.06f), 18, Rim::none);
        break;
    }
}

void HeadwearBlobs(BlobList& b, const Look& l, const Face& f)
{
    const Rgba8 c = ClothColour(l.headwearColour), dark = Scale(c, 0.78f);
    const float w = f.halfWidth;
    switch (l.headwear) {
    case bareHead: break;
    case cap:
        // The crown is w + 2 wide, as on the beanie, against w + 1 for the hair cap, so hair does
        // not show along its sides.
        b.Ellipse({kFace.x, 25}, w + 2, 11, c);
        b.Ellipse({kFace.x, 31}, w + 7, 4, dark);
        b.Capsule({kFace.x, 15}, {kFace.x, 29}, 0.6f, dark, Rim::none);
        b.Circle({kFace.x, 14.5f}, 1.6f, dark, Rim::none);
        break;
    case beanie:
        b.Ellipse({kFace.x, 24}, w + 2, 14, c);
        b.Box({kFace.x, 32}, {w + 2, 4}, 3, dark);
        // Seven ribs, 5 pixels apart, kept within the cuff's rows 28 to 36.
        for (int i = -3; i <= 3; ++i) b.Capsule({kFace.x + i * 5.0f, 29}, {kFace.x + i * 5.0f, 35}, 0.6f, Scale(c, 0.65f), Rim::none);
        break;
    case bandana:
        b.Ellipse({kFace.x, 26}, w + 1.5f, 11, c);
        b.Box({kFace.x, 32}, {w + 1.5f, 3}, 2.5f, dark);
        for (int i = 0; i < 5; ++i) b.Circle({kFace.x - 10 + i * 5.0f, 24.0f + (i % 2) * 3}, 1.1f, Scale(c, 1.35f), Rim::none);
        break;
    case cowboyHat:
        // The brim goes down first, 16 pixels wider than the head on each side; crown and band are
        // then set on it.
        b.Ellipse({kFace.x, 28}, w + 16, 5.5f, dark);
        b.Box({kFace.x, 18}, {w - 3, 10}, 6, c);
        b.Box({kFace.x, 25}, {w - 2.5f, 2}, 1, Scale(c, 0.55f), 0, Rim::none);
        break;
    case headscarf:
        b.Ellipse({kFace.x, 30}, w + 4, 17, c);
        b.Box({kFace.x, 36}, {w + 2, 3}, 3, dark, 0, Rim::none);
        b.Triangle({kFace.x + w, 40}, {kFace.x + w + 8, 62}, {kFace.x + w - 4, 58}, c);
        break;
    case headband:
        b.Box({kFace.x, 30}, {w + 1, 2.6f}, 2, c);
        b.Triangle({kFace.x + w, 30}, {kFace.x + w + 8, 36}, {kFace.x + w + 4, 38}, dark);
        break;
    }
}

void EyewearBlobs(BlobList& b, const Look& l, const Face& f)
{
    const Rgba8 frame{44, 38, 34, 255};
    switch (l.eyewear) {
    case noEyewear: break;
    case glasses:
        for (int side : {-1, 1}) {
            const P eye{kFace.x + side * f.eyeGap, 44};
            // The low alpha of 60 tints the lens and leaves the eye visible through it.
            b.Circle(eye, 5.2f, Rgba8{170, 196, 204, 60}, Rim::none);
            b.Arc(eye, 5.2f, 0.8f, 0, 360, frame, Rim::none);
        }
        // Bridges the inner edges of the lenses. With an eyeGap of 7 it runs 2 pixels to either
        // side of the middle.
        b.Capsule({kFace.x - f.eyeGap + 5, 43.5f}, {kFace.x + f.eyeGap - 5, 43.5f}, 0.7f, frame, Rim::none);
        break;
    case sunglasses:
        for (int side : {-1, 1})
            b.Ellipse({kFace.x + side * f.eyeGap, 44.5f}, 6, 4, Rgba8{30, 32, 36, 245}, 0, Rim::own);
        b.Capsule({kFace.x - 2, 43}, {kFace.x + 2, 43}, 0.9f, frame, Rim::none);
        // A reflection on the left lens alone, the one nearer to the light.
        b.Ellipse({kFace.x - f.eyeGap - 2, 43}, 2, 1, Rgba8{140, 150, 160, 150}, -20, Rim::none);
        break;
    }
}
}

Image PortraitArt::Portrait(int characterId)
{
    // Wraps any id into 0 to kCount - 1. A single % keeps the sign of a negative number in C++;
    // here -1 becomes kCount - 1.
    const int id = ((characterId % kCount) + kCount) % kCount;
    const Look& l = LookOf(id);
    const Rgba8 skin = SkinColour(l.skin), hair = HairRgb(l.hairColour);
    const Face f = FaceOf(id, l);
    Image img(kS, kS);
    // Writes pixels at once, so it has to come before PaintBlobs, which lays the figure over it.
    Background(img, id);
    BlobList b;
    // The calls from here to EyewearBlobs only fill the list. Moving one changes what covers what:
    // with Shoulders first, for example, the long hair would lie over the clothes.
    HairBack(b, l, hair);
    Shoulders(b, l, skin);
    HairLocks(b, l, f, hair);
    HairBehind(b, l, hair);
    HeadAndFace(b, id, l, f, skin);
    BeardBlobs(b, l, f, skin);
    HairOver(b, l, f, hair);
    HeadwearBlobs(b, l, f);
    EyewearBlobs(b, l, f);
    PaintBlobs(img, Frame{}, b.blobs, kPortraitRim);
    return img;
}

PortraitSprites PortraitArt::RegisterAll(SpriteAtlas& atlas)
{
    PortraitSprites s;
    // The id is both the array index and the suffix of the sprite's name. With kSize pixels per
    // unit a portrait is one unit wide.
    for (int id = 0; id < kCount; ++id)
        s.byCharacterId[id] = FindOrAdd(atlas, "portrait_" + std::to_string(id), [id] { return Portrait(id); }, float(kSize));
    return s;
}
