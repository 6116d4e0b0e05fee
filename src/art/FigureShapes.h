#pragma once
// The figure sprites as shapes before painting: the blobs of one rig sprite and the canvas
// around its pivot. Registration reads the pivot from the canvas without painting, so a
// sprite the atlas already holds costs nothing. Used by the FigureArt sources only.

#include "platform/ArtPaint.h"
#include "platform/BlobList.h"
#include "art/FigureArt.h"

struct RigShape {
    BlobList blobs;
    ArtPaint::Box canvas;   // rig pixels, Y up, the pivot at (0, 0)
};

namespace FigureShapes {

RigShape SurvivorBone(int characterId, FigureArt::Bone bone);
RigShape HandGrab(int element, bool darkSkin);
RigShape Firearm(int index);
RigShape MeleeWeapon(int index);
RigShape MutantBone(FigureArt::Mutant kind, int look, FigureArt::Bone bone);
RigShape SoldierGrabHand();
RigShape SoldierWeapon();
RigShape BruteWeapon();
RigShape Spawner();
RigShape DeathSkull();

// `blobs` on a canvas fitted to their bounds plus `marginPixels` (whole pixels).
RigShape Fitted(BlobList blobs, float marginPixels = 3);
// Where the pivot falls in the painted image, as a fraction ((0, 0) bottom-left).
Vec2 PivotOf(const ArtPaint::Box& canvas);
RigImage Paint(const RigShape& shape);

}   // namespace FigureShapes
