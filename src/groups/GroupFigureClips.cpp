// Figure animation states
//   kSurvivorHolds     one row per survivor state: the weapon hold the state loops
//   kMutantIdles       one row per mutant idle state
//   MakeGroupFigureClips()   every row turned into a looping clip
//
// Keys are offsets from each part's rest pose (see CharacterObject_Figure.cpp): the rest
// pose has every angle at 0 and the joints at their standard places, the weapon at the
// near forearm's joint. A hold puts the parts where the attack poses wind up from, so the
// weapon art's grip lands in the hand and an attack starts from the pose the figure shows.
// Positions are rig units in the parent part's frame, angles degrees counter-clockwise
// (the figure faces right: a positive arm angle swings the hand forward).

#include "groups/GroupFigureClips.h"

#include "art/FigureRig.h"

#include <iterator>
#include <span>
#include <string>

namespace {

// A position and an angle of one part.
struct PartPose {
    float x, y, angle;
};

// Standard joints of the survivor rig at rest (rig units, in the parent part's frame).
constexpr PartPose kBodyRest{FigureRig::kSurvivor.body.x, FigureRig::kSurvivor.body.y, 0.0f};
constexpr PartPose kRightArmRest{FigureRig::kSurvivor.rightArm.x, FigureRig::kSurvivor.rightArm.y, 0.0f};
constexpr PartPose kHandRest{FigureRig::kSurvivor.hand.x, FigureRig::kSurvivor.hand.y, 0.0f};
// The weapon rests on the near forearm's joint.
constexpr PartPose kWeaponRest{0.0f, 0.0f, 0.0f};
// A knuckle duster sits on the near fist, unturned.
constexpr PartPose kOnNearFist{FigureRig::kSurvivor.nearHand.x, FigureRig::kSurvivor.nearHand.y, 0.0f};

// One survivor state: body and weapon with position, the arms and hand by angle (the right
// arm and the hand move off their joint only where a row says so).
struct SurvivorHold {
    const char* state;
    PartPose body;
    float leftArm, leftForearm;
    PartPose rightArm;
    float rightForearm;
    PartPose hand;
    PartPose weapon;
};

// clang-format off
constexpr SurvivorHold kSurvivorHolds[] = {
//   state                                      body                 lArm    lFore   rArm                     rFore   hand                     weapon
    {"Survivor_NoWeapon",                       {0, 12, 0},          8.0f,   18.0f,  {20.9f, 15.1f, -6.0f},   14.0f,  {14.4f, -11.7f, 0},      kWeaponRest},
    {"Survivor_Firearm1_Handgun_Ready",         {0, 12, 0},          79.96f, -21.33f,{20.9f, 15.1f, -4.0f},   -12.0f, {14.4f, -11.7f, 0},      {19.3f, -18.1f, -58.7f}},
    {"Survivor_Firearm2_Uzi_Ready",             {0, 12, 0},          82.07f, -23.4f, {20.9f, 15.1f, -7.716f}, 0.1f,   {14.4f, -11.7f, 0},      {19.1f, -19.4f, -58.7f}},
    {"Survivor_Firearm3_SubGun_Ready",          {0, 12, 0},          28.82f, 28.9f,  {20.9f, 15.1f, -7.716f}, 49.6f,  {14.4f, -11.7f, -44.0f}, {13.8f, -17.4f, -58.7f}},
    {"Survivor_Firearm4_AssaultRifle_Ready",    {0, 12, 0},          24.58f, 28.7f,  {20.9f, 15.1f, -1.8f},   29.4f,  {14.4f, -11.7f, -24.1f}, {13.8f, -17.4f, -56.14f}},
    {"Survivor_Firearm5_Tactical_Ready",        {0, 12, 0},          24.58f, 28.9f,  {20.9f, 15.1f, -1.8f},   29.4f,  {14.4f, -11.7f, -24.1f}, {19.3f, -18.1f, -58.7f}},
    {"Survivor_Firearm6_Sniper_Ready",          {0, 12, 0},          43.4f,  46.7f,  {20.9f, 15.1f, 9.5f},    84.0f,  {14.4f, -11.7f, -94.1f}, {19.3f, -18.1f, -89.36f}},
    {"Survivor_Firearm7_Shotgun_Ready",         {0, 12, 0},          -4.54f, 46.01f, {20.9f, 15.1f, 0.4f},    -20.14f,{14.4f, -11.7f, 12.6f},  {15.1f, -18.6f, -50.14f}},
    {"Survivor_Firearm8_AutoShotgun_Ready",     {0, 12, 0},          27.5f,  46.7f,  {20.9f, 15.1f, 13.8f},   15.9f,  {14.4f, -11.7f, -40.5f}, {19.3f, -18.1f, -89.36f}},
    {"Survivor_Firearm9_GrenadeLauncher_Ready", {0, 12, 0},          6.92f,  49.56f, {20.9f, 15.1f, 22.9f},   -31.43f,{14.4f, -11.7f, 99.82f}, {13.9f, -21.4f, -54.9f}},
    {"Survivor_Firearm10_MiniGun_Ready",        {0, 12, 0},          -3.54f, 46.01f, {20.9f, 15.1f, -5.82f},  -28.02f,{14.4f, -11.7f, 28.6f},  {29.8f, -34.6f, -54.9f}},
    {"Survivor_Melee1_Knucle_Ready",            {0, 12, 0},          58.03f, 49.6f,  {20.9f, 15.1f, 4.33f},   95.92f, {14.4f, -11.7f, 0},      kOnNearFist},
    {"Survivor_Melee2_Knife_Ready",             {0, 12, 4.84f},      121.6f, 9.87f,  {20.9f, 15.1f, -5.2f},   21.53f, {14.4f, -11.7f, 0},      {26.0f, -15.2f, -18.8f}},
    {"Survivor_Melee3_Wrench_Ready",            {0, 12, 4.84f},      121.6f, 9.87f,  {20.9f, 15.1f, -5.2f},   21.53f, {14.4f, -11.7f, 0},      {26.0f, -15.2f, -18.8f}},
    {"Survivor_Melee4_Bat_Ready",               {0, 12, 4.88f},      130.06f,-7.1f,  {20.9f, 15.1f, 173.9f},  16.61f, {14.4f, -11.7f, -105.55f},{41.1f, -6.6f, -26.0f}},
    {"Survivor_Melee5_FireExt_Ready",           {0, 12, 0},          104.9f, 4.0f,   {20.9f, 15.1f, 124.7f},  67.0f,  {14.4f, -11.7f, -67.5f}, {32.5f, -22.6f, -40.6f}},
    {"Survivor_Melee6_FryingPan_Ready",         {0, 12, 4.84f},      121.6f, 9.87f,  {20.9f, 15.1f, -5.2f},   21.53f, {14.4f, -11.7f, 0},      {26.0f, -15.2f, -18.8f}},
    {"Survivor_Melee7_PoliceBat_Ready",         {0, 12, 4.84f},      121.6f, 9.87f,  {20.9f, 15.1f, -5.2f},   21.53f, {14.4f, -11.7f, 0},      {26.0f, -15.2f, -18.8f}},
    {"Survivor_Melee8_Fireaxe_Ready",           {0, 12, 4.84f},      121.6f, 9.87f,  {20.9f, 15.1f, -5.2f},   21.53f, {14.4f, -11.7f, 0},      {26.0f, -15.2f, -18.8f}},
    {"Survivor_Melee9_MilitaryKnife_Ready",     {0, 12, 4.84f},      121.6f, 9.87f,  {20.9f, 15.1f, -5.2f},   21.53f, {14.4f, -11.7f, 0},      {26.0f, -15.2f, -18.8f}},
    {"Survivor_Melee10_Guitar_Ready",           {0, 12, 0.01f},      105.7f, 4.0f,   {20.9f, -15.1f, 151.9f}, 55.67f, {14.4f, -11.7f, -143.4f},{49.8f, -9.5f, -29.18f}},
    {"Survivor_Melee11_Sword_Ready",            {0, 12, 4.84f},      121.6f, 9.87f,  {20.9f, 15.1f, -5.2f},   21.53f, {14.4f, -11.7f, 0},      {26.0f, -15.2f, -18.8f}},
    {"Survivor_Melee12_Shovel_Ready",           {-1.6f, 12.3f, 4.7f},103.3f, 4.0f,   {20.9f, 15.1f, 153.7f},  55.8f,  {14.4f, -11.7f, -154.1f},{44.0f, -10.1f, -27.9f}},
    {"Survivor_Melee13_Katana_Ready",           {0, 12, 0},          137.9f, -11.3f, {20.9f, 15.1f, 166.7f},  31.7f,  {14.4f, -11.7f, -22.9f}, {47.0f, -3.3f, -27.9f}},
    {"Survivor_Melee14_Hammer_Ready",           {0, 12, 0},          105.7f, 4.0f,   {20.9f, 15.1f, 173.4f},  18.7f,  {14.4f, -11.7f, -121.6f},{43.5f, -12.5f, -29.18f}},
    {"Survivor_Melee15_Chainsaw_Ready",         {0, 12, 0},          42.96f, 35.2f,  {20.9f, 15.1f, 4.58f},   110.27f,{14.4f, -11.7f, -106.1f},{26.5f, -62.5f, -70.0f}},
};
// clang-format on
static_assert(std::size(kSurvivorHolds) == 26, "no weapon + 10 firearms + 15 melee weapons");

// A mutant idle: how far the body bobs and sways and where the arms hang, with the swing
// the arms make about that angle. Angles are offsets from the rig's rest pose.
struct MutantIdle {
    const char* state;
    float seconds;                       // one loop
    float bodyBob, bodySway;             // rig units up, degrees either way
    float leftArm, leftForearm, rightArm, rightForearm;
    float armSwing;                      // degrees either way
    float breathScale;                   // body scale at the top of a breath (1 = none)
};

// clang-format off
constexpr MutantIdle kMutantIdles[] = {
//   state                      loop s  bob   sway  lArm   lFore  rArm   rFore  swing breath
    {"Zombie_Stand",            2.4f,   1.0f, 2.0f, 72.0f, 10.0f, 58.0f, 8.0f,  5.0f, 1.0f},
    {"Zombie_Stand2",           2.0f,   1.4f, 3.0f, 64.0f, 18.0f, 70.0f, 4.0f,  6.0f, 1.0f},
    {"MutantFatStand",          3.0f,   0.6f, 1.0f, 14.0f, 12.0f, 10.0f, 10.0f, 3.0f, 1.04f},
    {"MutantScreamerStand",     1.6f,   0.8f, 4.0f, -8.0f, 30.0f, -12.0f,26.0f, 7.0f, 1.0f},
    {"MutantNightwalkerStand",  1.2f,   1.6f, 2.0f, 36.0f, 24.0f, 44.0f, 20.0f, 4.0f, 1.02f},
    {"MutantSoldierStand",      2.6f,   0.6f, 0.5f, 0.0f,  0.0f,  0.0f,  0.0f,  1.0f, 1.0f},
    {"MutantSuperBruteStand",   3.2f,   1.2f, 3.0f, 12.0f, 16.0f, 8.0f,  14.0f, 4.0f, 1.03f},
};
// clang-format on
static_assert(std::size(kMutantIdles) == 7);

constexpr float kFramesPerSecond = 30.0f;
// A hold breathes: the body rises this much at half loop and the arms follow by a degree.
constexpr float kHoldLoopSeconds = 2.0f;
constexpr float kHoldBreathUnits = 0.8f;
constexpr float kHoldArmBreathDegrees = 1.2f;

AnimationKey Key(int frame, Vec2 position, float angle, Vec2 scale = {1.0f, 1.0f})
{
    AnimationKey key;
    key.frame = frame;
    key.position = position;
    key.rotationDegrees = angle;
    key.scale = scale;
    return key;
}

// A track that holds one offset with a swing at half loop (the last key repeats the first).
AnimationTrack Swinging(const char* part, int lastFrame, Vec2 position, float angle, Vec2 lift, float swing,
                        Vec2 scaleAtHalf = {1.0f, 1.0f})
{
    AnimationTrack track;
    track.part = part;
    track.keys = {Key(0, position, angle), Key(lastFrame / 2, position + lift, angle + swing, scaleAtHalf),
                  Key(lastFrame, position, angle)};
    return track;
}

Vec2 Offset(PartPose pose, PartPose rest) { return {pose.x - rest.x, pose.y - rest.y}; }

AnimationClip HoldClip(const SurvivorHold& row)
{
    AnimationClip clip;
    clip.name = row.state;
    clip.framesPerSecond = kFramesPerSecond;
    clip.loop = true;
    const int last = static_cast<int>(kHoldLoopSeconds * kFramesPerSecond);
    const Vec2 still{};
    clip.tracks.push_back(
        Swinging("body", last, Offset(row.body, kBodyRest), row.body.angle, {0.0f, kHoldBreathUnits}, 0.0f));
    clip.tracks.push_back(Swinging("leftArm", last, still, row.leftArm, still, kHoldArmBreathDegrees));
    clip.tracks.push_back(Swinging("leftForearm", last, still, row.leftForearm, still, 0.0f));
    clip.tracks.push_back(
        Swinging("rightArm", last, Offset(row.rightArm, kRightArmRest), row.rightArm.angle, still, kHoldArmBreathDegrees));
    clip.tracks.push_back(Swinging("rightForearm", last, still, row.rightForearm, still, 0.0f));
    clip.tracks.push_back(Swinging("handGrab", last, Offset(row.hand, kHandRest), row.hand.angle, still, 0.0f));
    clip.tracks.push_back(Swinging("weapon", last, Offset(row.weapon, kWeaponRest), row.weapon.angle, still, 0.0f));
    return clip;
}

AnimationClip IdleClip(const MutantIdle& row)
{
    AnimationClip clip;
    clip.name = row.state;
    clip.framesPerSecond = kFramesPerSecond;
    clip.loop = true;
    const int last = static_cast<int>(row.seconds * kFramesPerSecond);
    const Vec2 still{};
    clip.tracks.push_back(Swinging("body", last, still, -row.bodySway, {0.0f, row.bodyBob}, 2.0f * row.bodySway,
                                   {1.0f, row.breathScale}));
    clip.tracks.push_back(Swinging("leftArm", last, still, row.leftArm, still, row.armSwing));
    clip.tracks.push_back(Swinging("leftForearm", last, still, row.leftForearm, still, -row.armSwing * 0.5f));
    clip.tracks.push_back(Swinging("rightArm", last, still, row.rightArm, still, -row.armSwing));
    clip.tracks.push_back(Swinging("rightForearm", last, still, row.rightForearm, still, row.armSwing * 0.5f));
    return clip;
}

// The brute's blows, played once (1.1 s at 30 frames a second) and held at rest: the club
// arm (the near one) swings up behind the head and comes down in front, the body leaning in.
struct BruteSwingKey {
    int frame;
    float bodyAngle, bodyForward;         // degrees, rig units
    float leftArm, leftForearm, rightArm;
};
// clang-format off
constexpr BruteSwingKey kBruteStrikeKeys[] = {
//   frame  body  fwd   club arm  forearm  free arm
    { 0,    0,    0,    0,        0,       0   },
    { 10,   6,   -4,    150,      35,      -20 },
    { 16,  -12,   7,    -35,      -10,     25  },
    { 24,  -8,    4,    -20,      -5,      15  },
    { 33,   0,    0,    0,        0,       0   },
};
constexpr BruteSwingKey kBruteRockThrowKeys[] = {
    { 0,    0,    0,    0,        0,       0   },
    { 6,    8,   -5,    160,      40,      -30 },
    { 10,  -10,   6,    -40,      -20,     20  },
    { 20,  -6,    3,    -25,      -10,     10  },
    { 33,   0,    0,    0,        0,       0   },
};
// clang-format on

AnimationClip BruteSwingClip(const char* name, std::span<const BruteSwingKey> keys)
{
    AnimationClip clip;
    clip.name = name;
    clip.framesPerSecond = kFramesPerSecond;
    clip.loop = false;
    AnimationTrack body{"body", {}}, leftArm{"leftArm", {}}, leftForearm{"leftForearm", {}}, rightArm{"rightArm", {}};
    for (const BruteSwingKey& k : keys) {
        body.keys.push_back(Key(k.frame, {k.bodyForward, 0.0f}, k.bodyAngle));
        leftArm.keys.push_back(Key(k.frame, {}, k.leftArm));
        leftForearm.keys.push_back(Key(k.frame, {}, k.leftForearm));
        rightArm.keys.push_back(Key(k.frame, {}, k.rightArm));
    }
    clip.tracks = {body, leftArm, leftForearm, rightArm};
    return clip;
}

}  // namespace

std::vector<AnimationClip> MakeGroupFigureClips()
{
    std::vector<AnimationClip> clips;
    clips.reserve(std::size(kSurvivorHolds) + std::size(kMutantIdles) + 2);
    for (const SurvivorHold& row : kSurvivorHolds) clips.push_back(HoldClip(row));
    for (const MutantIdle& row : kMutantIdles) clips.push_back(IdleClip(row));
    clips.push_back(BruteSwingClip("MutantSuperBruteAttack", kBruteStrikeKeys));
    clips.push_back(BruteSwingClip("MutantSuperBruteRockThrow", kBruteRockThrowKeys));
    return clips;
}
