#pragma once
// The tree of a group figure's parts: which part hangs from which, where its joint sits at
// rest and its sorting offset over the cell's row order. The figure code lays the parts out
// and sorts them from this table, the drawing code composes their world transforms from it.
//
//   group transform (figure)
//     marks frame (scale: the map's figureRigScale)   base, ring, glow, skull, action icon,
//                                                       spawner
//     rig root of each kind (FigureNode, scale figureRigScale, raised so the feet touch
//     the group's point)
//       body -> leftArm -> leftForearm (-> weapon)
//            -> rightArm -> rightForearm (-> hand grab)
//
// Rig units: a pixel of the rig art. Rest angles are 0 except the mutant soldier, whose
// rest pose holds its rifle.

#include "groups/CharacterObject.h"

#include <cstddef>
#include <span>

// The rig roots, in the order the roots table lists them; `marks` is the group's own frame.
enum class FigureRoot : int { marks, survivor, commonHorde, fat, screamer, nightwalker, soldier, brute };

struct FigureRootRow {
    FigureRoot root;
    CharacterObject::FigureNode CharacterObject::*node;   // null for the marks frame
    float feetY;                                          // the soles below the rig root (rig units)
};

struct FigureRigPart {
    Sprite CharacterObject::*part;
    int parent;                 // index of the parent row; -1: hangs from the root itself
    FigureRoot root;
    float restX, restY;         // the joint in the parent's frame (rig units)
    float restAngle;            // degrees
    int sortOffset;             // order over the cell's row order
};

constexpr std::size_t kFigureRootCount = 8;
constexpr std::size_t kFigureRigPartCount = 51;

// Every figure part, parents before children (kFigureRigPartCount rows).
std::span<const FigureRigPart> FigureRigParts();
// The roots, in FigureRoot order (kFigureRootCount rows).
std::span<const FigureRootRow> FigureRoots();
