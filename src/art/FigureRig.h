#pragma once
// Where the jointed figure sprites fit together. Rig units are pixels of the rig sprites,
// Y up, kRigPixelsPerUnit to the world unit; every bone's sprite pivot is its joint, so a
// bone placed at its joint position and turned by an angle swings about that joint.
//
// Bones of a rig and their parents:
//   root -> body -> leftArm -> leftForearm (-> weapon, for the survivor, soldier and brute)
//                -> rightArm -> rightForearm (-> hand grab)
// "Left" is the near side: the figures face right (mirror the whole rig to face left), so
// their left arm is drawn in front of the body and the right arm behind it. Rest pose: every
// angle 0, an upper arm hanging straight down, its forearm angled forward and down.
//
// Placing a rig: put its root at the figure's ground point raised by -feetY rig pixels, so
// the soles stand on the ground; the body then goes at `body` in the root. At scale 1 a
// survivor is about 0.65 units tall (135 rig pixels), a brute about 1.0.
//
// The survivor's joints are the standard joint positions its attack poses use, and its
// weapon sprites are drawn so that the grip lies in the near hand whenever a weapon sits at
// its wind-up position and angle (the ready hold); the knuckle duster sits on the fist at
// kSurvivorNearHand with angle 0. The far hand's grab sprite goes at `hand` of the survivor
// joints. The common zombie's and the nightwalker's joints are those of their attack poses.

#include "platform/Math.h"

namespace FigureRig {

constexpr float kRigPixelsPerUnit = 200.0f;

struct Joints {
    Vec2 body;           // body pivot in the rig root, rest pose
    Vec2 leftArm;        // near shoulder, in the body's frame
    Vec2 leftForearm;    // near elbow, in the left arm's frame
    Vec2 rightArm;       // far shoulder, in the body's frame
    Vec2 rightForearm;   // far elbow, in the right arm's frame
    Vec2 hand;           // far hand grab in the right forearm's frame (survivor, soldier)
    Vec2 nearHand;       // centre of the near fist in the left forearm's frame
    float feetY;         // the soles, in the rig root's frame (the root is above the ground)
};

//                                     body          leftArm          leftForearm    rightArm        rightForearm   hand            nearHand     feetY
constexpr Joints kSurvivor{          {0, 12},     {-28.1f, 1.8f},  {-1.7f, -35},  {20.9f, 15.1f}, {7.2f, -31.2f}, {14.4f, -11.7f}, {17, -16},   -63};
constexpr Joints kCommonZombie{      {0, 12},     {-26.5f, 4.5f},  {-5.9f, -37.8f},{16.5f, 14.1f},{8.2f, -28.6f}, {0, 0},          {15, -19},   -60};
constexpr Joints kNightwalker{       {10.9f, 14.7f},{-29, -1.6f},  {-5.9f, -37.8f},{17.1f, 12.4f},{8.6f, -26.7f}, {0, 0},          {16, -24},   -56};
constexpr Joints kFatMutant{         {0, 14},     {-40, 8},        {-2, -30},     {30, 20},       {4, -27},       {0, 0},          {13, -15},   -56};
constexpr Joints kScreamer{          {0, 12},     {-24, 4},        {-2, -32},     {17, 14},       {5, -29},       {0, 0},          {8, 22},     -59};
constexpr Joints kMutantSoldier{     {0, 12},     {-28.1f, 1.8f},  {-1.7f, -35},  {20.9f, 15.1f}, {7.2f, -31.2f}, {14.4f, -11.7f}, {17, -16},   -63};
constexpr Joints kBrute{             {0, 22},     {-46, 14},       {-3, -52},     {34, 32},       {10, -46},      {0, 0},          {24, -24},   -101};

// The soldier holds its rifle like the survivor holds the assault rifle: weapon at (13.8,
// -17.4), -56.14 degrees in the near forearm, grab hand at `hand` turned -24.1 degrees, near
// arm 24.58 and near forearm 28.7 degrees, far arm -1.8 and far forearm 29.4 degrees.
// The brute's club hangs from its near fist: weapon at the brute's nearHand, any angle.

}   // namespace FigureRig
