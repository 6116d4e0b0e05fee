// CharacterObject attack animations and poses
//   pose tables      survivor wind-up and strike rows by weapon, the mutant rows
//   row writers      SetCharacterPrepareAttackValues, SetCharacterAttackValues,
//                    SetZombieHordePrepareAttackValues, SetZombieHordeAttackValues
//   pose operations  CharacterPrepareMeleeAttackAnimation (0.1 s),
//                    CharacterAttackMeleeAttackAnimation (0.05 s), CharacterStandBackAnimation,
//                    MutantNightwalkerPrepareJumpAnimation, MutantNightwalkerLandJumpAnimation
//   routines         UnnarmedAttackCharacter, MeleeAttackCharacter, FirearmAttackCharacter,
//                    FirearmMutantSoldierAttackCharacter, ZombieUnnamerdAttack,
//                    MutantNightwalkerUnnamerdAttack, MutantJumpAnimation, MutantLandAnimation,
//                    SuperMutantBruteAttack, SuperMutantBruteAttackThrowRock
//   starters         StartAttackAnimation (by name), StartMutantJumpAnimation,
//                    ZombieAttackAnimation, ...
//
// isRunningAnimation is set from a routine's first step to its last; the attack sequences
// wait on it. The body animators are off while poses are tweened, and back on at the end,
// when the idle state takes the rig over again (only the survivor body is tweened back).

#include "groups/CharacterObject.h"

#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/MapGenerator.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace {

// One entry of a pose row: a joint position (rig units) and an angle, or kept.
struct PoseEntry {
    // False by default, so a default-built entry means "keep": WritePoseEntry then leaves both the
    // position and the angle as an earlier row set them.
    bool written = false;
    Vec2 position;
    float angle = 0.0f;
};
// Marks the entry as written, which is why a cell of zeros made with At still moves the part,
// while kKept does not.
constexpr PoseEntry At(float x, float y, float angle) { return {true, {x, y}, angle}; }
// The part is still tweened when its cell is kept; its target is whatever the group's value and
// angle fields already hold.
constexpr PoseEntry kKept{};
// The survivor's joints stay where they are at rest; their cells give the angle.
constexpr PoseEntry LA(float a) { return At(-28.1f, 1.8f, a); }
constexpr PoseEntry LF(float a) { return At(-1.7f, -35.0f, a); }
constexpr PoseEntry RA(float a) { return At(20.9f, 15.1f, a); }
constexpr PoseEntry RF(float a) { return At(7.2f, -31.2f, a); }
constexpr PoseEntry HD(float a) { return At(14.4f, -11.7f, a); }
// Also the target of CharacterStandBackAnimation, so changing it moves both the rows that use it
// and the pose a survivor returns to after a strike.
constexpr PoseEntry kBodyRest = At(0.0f, 12.0f, 0.0f);

struct SurvivorPoseRow {
    int itemId;   // kUnarmedRow for bare hands
    PoseEntry body, leftArm, leftForearm, rightArm, rightForearm, hand, weapon;
};
// Negative, so it cannot clash with the item ids in the tables. WriteSurvivorRow also falls back
// to it for a firearm that has no rounds, so such a group strikes with bare-hand poses.
constexpr int kUnarmedRow = -1;

// Searched by id through FindRow, so the order of rows is free. Ids that PoseRowIdOf folds into
// 301 need no row of their own here.
constexpr SurvivorPoseRow kWindUpRows[] = {
//    id    body                    left arm      left forearm  right arm                     right forearm  hand          weapon
    { 200,  kBodyRest,              LA(79.96f),   LF(-21.33f),  RA(-4.0f),                    RF(-12.0f),    HD(0.0f),     At(19.3f, -18.1f, -58.7f) },
    { 201,  kBodyRest,              LA(82.07f),   LF(-23.4f),   RA(-7.716f),                  RF(0.1f),      HD(0.0f),     At(19.1f, -19.4f, -58.7f) },
    { 202,  kBodyRest,              LA(28.82f),   LF(28.9f),    RA(-7.716f),                  RF(49.6f),     HD(-44.0f),   At(13.8f, -17.4f, -58.7f) },
    { 203,  kBodyRest,              LA(24.58f),   LF(28.7f),    RA(-1.8f),                    RF(29.4f),     HD(-24.1f),   At(13.8f, -17.4f, -56.14f) },
    { 204,  kBodyRest,              LA(24.58f),   LF(28.9f),    RA(-1.8f),                    RF(29.4f),     HD(-24.1f),   At(19.3f, -18.1f, -58.7f) },
    { 205,  kBodyRest,              LA(43.4f),    LF(46.7f),    RA(9.5f),                     RF(84.0f),     HD(-94.1f),   At(19.3f, -18.1f, -89.36f) },
    { 206,  kBodyRest,              LA(-4.54f),   LF(46.01f),   RA(0.4f),                     RF(-20.14f),   HD(12.6f),    At(15.1f, -18.6f, -50.14f) },
    { 207,  kBodyRest,              LA(27.5f),    LF(46.7f),    RA(13.8f),                    RF(15.9f),     HD(-40.5f),   At(19.3f, -18.1f, -89.36f) },
    { 208,  kBodyRest,              LA(6.92f),    LF(49.56f),   RA(22.9f),                    RF(-31.43f),   HD(99.82f),   At(13.9f, -21.4f, -54.9f) },
    { 209,  kBodyRest,              LA(-3.54f),   LF(46.01f),   RA(-5.82f),                   RF(-28.02f),   HD(28.6f),    At(29.8f, -34.6f, -54.9f) },
    { 300,  kBodyRest,              LA(58.03f),   LF(49.6f),    RA(4.33f),                    RF(95.92f),    kKept,        kKept },
    { 301,  At(0, 12, 4.84f),       LA(121.6f),   LF(9.87f),    RA(-5.2f),                    RF(21.53f),    kKept,        At(26.0f, -15.2f, -18.8f) },
    { 303,  At(0, 12, 4.88f),       LA(130.06f),  LF(-7.1f),    RA(173.9f),                   RF(16.61f),    HD(-105.55f), At(41.1f, -6.6f, -26.0f) },
    { 304,  kBodyRest,              LA(104.9f),   LF(4.0f),     RA(124.7f),                   RF(67.0f),     HD(-67.5f),   At(32.5f, -22.6f, -40.6f) },
    { 309,  At(0, 12, 0.01f),       LA(105.7f),   LF(4.0f),     At(20.9f, -15.1f, 151.9f),    RF(55.67f),    HD(-143.4f),  At(49.8f, -9.5f, -29.18f) },
    { 310,  At(-1.6f, 12.3f, 4.7f), LA(103.3f),   LF(4.0f),     RA(153.7f),                   RF(55.8f),     HD(-154.1f),  At(44.0f, -10.1f, -27.9f) },
    { 312,  kBodyRest,              LA(137.9f),   LF(-11.3f),   RA(166.7f),                   RF(31.7f),     HD(-22.9f),   At(47.0f, -3.3f, -27.9f) },
    { 313,  kBodyRest,              LA(105.7f),   LF(4.0f),     RA(173.4f),                   RF(18.7f),     HD(-121.6f),  At(43.5f, -12.5f, -29.18f) },
    { 314,  kBodyRest,              LA(42.96f),   LF(35.2f),    RA(4.58f),                    RF(110.27f),   HD(-106.1f),  At(26.5f, -62.5f, -70.0f) },
    { kUnarmedRow, kBodyRest,       LA(58.03f),   LF(49.6f),    RA(4.33f),                    RF(95.92f),    At(15.3f, -12.1f, 0.0f), kKept },
};
// Ten firearms, nine melee rows and the bare hands.
static_assert(std::size(kWindUpRows) == 20);

// Firearms with ammunition have no strike row: their strike poses the wind-up again.
constexpr SurvivorPoseRow kStrikeRows[] = {
//    id    body                          left arm      left forearm  right arm     right forearm  hand          weapon
    { 300,  At(22.6f, 11.7f, -13.8f),     LA(82.6f),    LF(-1.7f),    RA(0.0f),     RF(-5.0f),     kKept,        At(17.7f, -23.7f, -86.91f) },
    { 301,  At(25.2f, 9.6f, -12.41f),     LA(64.91f),   LF(-21.5f),   RA(-26.7f),   RF(21.53f),    kKept,        At(23.0f, -22.1f, -68.01f) },
    { 303,  At(23.4f, 11.4f, -12.1f),     LA(67.45f),   LF(-7.1f),    RA(4.3f),     RF(99.6f),     HD(-112.0f),  At(42.6f, -23.4f, -59.2f) },
    { 304,  At(23.0f, 11.5f, -15.6f),     LA(60.02f),   LF(4.0f),     RA(-2.1f),    RF(84.86f),    HD(-2.0f),    At(32.5f, -22.6f, -40.6f) },
    { 309,  At(25.2f, 9.6f, -12.41f),     LA(64.91f),   LF(-21.5f),   RA(-10.02f),  RF(52.18f),    HD(-90.8f),   At(38.4f, -30.2f, -68.01f) },
    { 310,  At(21.0f, 12.0f, -14.5f),     LA(73.32f),   LF(-21.0f),   RA(6.17f),    RF(102.3f),    HD(-112.4f),  At(43.2f, -15.8f, -37.0f) },
    { 312,  At(24.4f, 12.5f, -15.1f),     LA(68.5f),    LF(-11.3f),   RA(-21.2f),   RF(65.5f),     HD(-22.9f),   At(51.2f, -10.7f, -42.9f) },
    { 313,  At(21.2f, 12.0f, -18.5f),     LA(58.81f),   LF(4.0f),     RA(25.5f),    RF(113.2f),    HD(-141.0f),  At(42.0f, -23.7f, -57.2f) },
    { 314,  kBodyRest,                    LA(42.96f),   LF(35.2f),    RA(4.58f),    RF(110.27f),   HD(-106.1f),  At(26.5f, -62.5f, -70.0f) },
    { kUnarmedRow, At(13.3f, 11.7f, -10.6f), LA(58.03f), LF(49.6f),   RA(71.6f),    RF(-13.48f),   kKept,        kKept },
};
// The same nine melee rows and the bare hands; a melee row added to one table needs its partner in
// the other, or the strike would leave the wind-up pose in place.
static_assert(std::size(kStrikeRows) == 10);

// The row a weapon id reads: the blades and light tools share the knife's row.
int PoseRowIdOf(int itemId)
{
    // Any other id is returned unchanged. A new melee id therefore needs either a case here or a
    // row in both tables; with neither, FindRow gives null and the pose stays as it was.
    switch (itemId) {
    case 302: case 305: case 306: case 307: case 308: case 311: return 301;
    default: return itemId;
    }
}

// The array size is deduced, so the one search serves both tables although they differ in length.
template <std::size_t N>
const SurvivorPoseRow* FindRow(const SurvivorPoseRow (&rows)[N], int rowId)
{
    for (const SurvivorPoseRow& row : rows)
        if (row.itemId == rowId) return &row;
    // Null tells WriteSurvivorRow to write nothing at all, rather than to fall back to the
    // bare-hand row.
    return nullptr;
}

// Has no hand or weapon cell: writing a mutant row leaves the group's handValue and weaponValue
// fields alone, and TweenArms does not read them.
struct MutantPoseRow {
    PoseEntry body, leftArm, leftForearm, rightArm, rightForearm;
};
//                                       body                        left arm                      left forearm                   right arm                     right forearm
constexpr MutantPoseRow kHordeWindUp{    kKept,                      At(-26.5f, 4.5f, 149.0f),     At(-5.9f, -37.8f, -17.2f),     At(16.5f, 14.1f, 129.6f),     At(8.2f, -28.6f, 5.4f)};
// Only the upper arms differ from the wind-up: the left swings from 149 to 62.36 degrees and the
// right from 129.6 to 38.7, about 90 degrees each. The forearms keep their angles. The body cell
// is kept, and the common mutants' body is not tweened by the attack poses.
constexpr MutantPoseRow kHordeStrike{    kKept,                      At(-26.5f, 4.5f, 62.36f),     At(-5.9f, -37.8f, -17.2f),     At(16.5f, 14.1f, 38.7f),      At(8.2f, -28.6f, 5.4f)};
// The body cell can stay kept because the nightwalker's wind-up tweens the arms alone; its body
// first moves with the strike row.
constexpr MutantPoseRow kWalkerWindUp{   kKept,                      At(-29.0f, -1.6f, -54.8f),    At(-5.9f, -37.8f, 44.33f),     At(17.1f, 12.4f, 108.7f),     At(8.6f, -26.7f, 3.52f)};
constexpr MutantPoseRow kWalkerStrike{   At(11.3f, 14.1f, -8.3f),    At(-29.0f, -1.6f, 82.8f),     At(-5.9f, -37.8f, 6.8f),       At(17.1f, 12.4f, 23.1f),      At(8.6f, -26.7f, 3.52f)};
constexpr MutantPoseRow kWalkerCrouch{   At(9.6f, 34.5f, 4.02f),     At(-29.0f, -1.6f, -28.39f),   At(-5.9f, -37.8f, 24.62f),     At(17.1f, 12.4f, 69.29f),     At(8.6f, -26.7f, 17.14f)};
// The forearm cells equal those of the crouch, so from crouch to landing only the body and the
// upper arms change.
constexpr MutantPoseRow kWalkerLanding{  At(10.9f, 14.7f, -6.57f),   At(-29.0f, -1.6f, -36.29f),   At(-5.9f, -37.8f, 24.62f),     At(17.1f, 12.4f, 4.5f),       At(8.6f, -26.7f, 17.14f)};

// A shot by firearm id: its sounds, the recoil ping-pong and the wait after the flash.
struct FirearmShotRow {
    // Must be 200 plus the row's index, because the shot looks its row up by position and not by
    // searching.
    int itemId;
    GameSound sound, suppressedSound;   // none: the weapon has no suppressed clip
    // The recoil is added to the angle the weapon has when the shot goes off; the half cycle is
    // the duration given to that turn.
    float recoilDegrees, halfCycleSeconds;
    int pingPongCount;
    // Counted from the flash. A whole shot lasts about 0.05 + 0.2 + this + 0.02 seconds: 0.77 for
    // the handgun, 1.77 for the uzi.
    float waitAfterSeconds;
};
constexpr FirearmShotRow kFirearmShots[] = {
//    id   sound                             suppressed                                   recoil  half    count  wait
    { 200, GameSound::handgunSound,          GameSound::handgunSupressorSound,            5.0f,   0.085f, 1,     0.5f  },
    { 201, GameSound::uziSound,              GameSound::uziSupressorSound,                3.0f,   0.05f,  10,    1.5f  },
    { 202, GameSound::submachineSound,       GameSound::submachineSupressorSound,         2.0f,   0.05f,  10,    1.5f  },
    { 203, GameSound::assaultRifleSound,     GameSound::assaultRifleSupressorSound,       1.0f,   0.05f,  10,    1.5f  },
    { 204, GameSound::tacticalRifleSound,    GameSound::tacticalRifleSupressorSound,      1.0f,   0.05f,  10,    1.5f  },
    { 205, GameSound::sniperSound,           GameSound::sniperSupressorSound,             10.0f,  0.085f, 1,     1.25f },
    { 206, GameSound::shotgunSound,          GameSound::none,                             14.0f,  0.085f, 1,     1.25f },
    { 207, GameSound::autoshotgunSound,      GameSound::none,                             10.0f,  0.085f, 3,     1.5f  },
    { 208, GameSound::grenadeLauncherSound,  GameSound::none,                             2.0f,   0.085f, 1,     1.25f },
    { 209, GameSound::minigunSound,          GameSound::none,                             2.0f,   0.05f,  20,    1.35f },
};
static_assert(std::size(kFirearmShots) == 10);
// Runs at compile time and proves the rule that row i holds id 200 + i. Without it, a row inserted
// in the middle would quietly give the firearms after it another weapon's sound and recoil.
consteval bool ShotRowsFollowIds()
{
    for (int i = 0; i < 10; ++i)
        if (kFirearmShots[i].itemId != 200 + i) return false;
    return true;
}
static_assert(ShotRowsFollowIds());
// Used when the front weapon's id is outside 200 to 209, where there is no row to take the wait
// from.
constexpr float kUnknownFirearmWaitSeconds = 0.5f;
// Index into the weapon's firearmMods; the value 1 in that slot selects the suppressed sound, if
// the row has one.
constexpr int kSuppressorSlot = 2;
constexpr int kGrenadeLauncherId = 208;

// The melee strike's sound by weapon id (300 draws one of the knuckle-duster clips).
GameSound MeleeSoundOf(int itemId)
{
    // Indexed by id minus 300, so the order is fixed. Sounds stay separate where poses are shared:
    // 311 plays swordSound but strikes with the row of 301.
    constexpr GameSound kSounds[] = {
        GameSound::knucledusterSounds, GameSound::knifeSound,       GameSound::wrenchSound,
        GameSound::batSound,           GameSound::fireExtSound,     GameSound::fryingPanSound,
        GameSound::policebatonSound,   GameSound::axeSound,         GameSound::militaryKnifeSound,
        GameSound::guitarSound,        GameSound::shovelSound,      GameSound::swordSound,
        GameSound::katanaSound,        GameSound::sledgeHammerSound, GameSound::chainsawSound,
    };
    static_assert(std::size(kSounds) == 15);
    // Id 0, which FrontWeaponId gives when there is no weapon, ends up here as none, and
    // SurvivorStrike then plays no sound.
    return itemId >= 300 && itemId <= 314 ? kSounds[itemId - 300] : GameSound::none;
}

constexpr int kKnuckleDusterClips = 3;
constexpr const char* kBruteIdleState = "MutantSuperBruteStand";
// One count for three sound sets: the common mutants, the nightwalker and the brute all draw their
// clip from this range, so the sets must offer the same number of clips.
constexpr int kMutantAttackClips = 3;

// Has to stay below the 0.25 seconds that the routines wait before the strike or the flash. The
// firearm routine reads the weapon's angle at that point and needs the wind-up to have finished.
constexpr float kWindUpSeconds = 0.1f;
constexpr float kStrikeSeconds = 0.05f;
constexpr float kStandBackSeconds = 0.1f;
constexpr float kCrouchSeconds = 0.1f;
constexpr float kLandingSeconds = 0.05f;

// Brings an angle into the range from 0 to 360, so the recoil target does not depend on whether a
// transform holds -58.7 or 301.3.
float NormalisedDegrees(float degrees)
{
    // The remainder keeps the sign of its input, so a negative angle needs one more full turn:
    // -58.7 stays -58.7 here and becomes 301.3 on the next line.
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

}  // namespace

// --- Row writers ---

namespace {

// Position and angle are taken together or not at all; a row cannot change one and keep the other.
void WritePoseEntry(Vec2& value, float& angle, const PoseEntry& e)
{
    if (!e.written) return;
    value = e.position;
    angle = e.angle;
}

// Copies the row for the displayed character's weapon into the group's pose fields. It moves
// nothing by itself: TweenSurvivorPose reads the fields afterwards. A loaded firearm uses its own
// id, a melee weapon goes through PoseRowIdOf, and everything else, including an empty firearm,
// gets the bare-hand row.
void WriteSurvivorRow(CharacterObject& g, bool strike)
{
    // With no valid displayed character the fields keep their old values, and the caller still
    // tweens towards them.
    if (g.currentIndexOfCharDisplaying < 0 || g.currentIndexOfCharDisplaying >= static_cast<int>(g.listOfCharacters.size()))
        return;
    const auto& weapon = g.listOfCharacters[static_cast<std::size_t>(g.currentIndexOfCharDisplaying)].EquipmentWeaponItem;
    // While a shot is running the group counts as loaded even if the last round is already gone;
    // otherwise the pose would drop to bare hands in the middle of the shot.
    const bool loaded = g.isFiringShot || g.HasAtLeastOneAmmo();
    int rowId = kUnarmedRow;
    if (weapon && weapon->IsFirearm() && loaded) {
        if (strike) return;   // a shot strikes in its wind-up pose
        rowId = weapon->itemID;
    } else if (weapon && weapon->IsMelee()) {
        rowId = PoseRowIdOf(weapon->itemID);
    }
    const SurvivorPoseRow* row = strike ? FindRow(kStrikeRows, rowId) : FindRow(kWindUpRows, rowId);
    if (!row) return;   // an id without a row leaves the pose as it was
    WritePoseEntry(g.bodyValue, g.bodyAngle, row->body);
    WritePoseEntry(g.leftArmValue, g.leftArmAngle, row->leftArm);
    WritePoseEntry(g.leftForeArmValue, g.leftForeArmAngle, row->leftForearm);
    WritePoseEntry(g.rightArmValue, g.rightArmValueAngle, row->rightArm);
    WritePoseEntry(g.rightForeArmValue, g.rightForeArmAngle, row->rightForearm);
    WritePoseEntry(g.handValue, g.handAngle, row->hand);
    WritePoseEntry(g.weaponValue, g.weaponAngle, row->weapon);
}

// Writes into the same pose fields the survivor uses, so the tween that reads them has to start
// before another row is written.
void WriteMutantRow(CharacterObject& g, const MutantPoseRow& row)
{
    WritePoseEntry(g.bodyValue, g.bodyAngle, row.body);
    WritePoseEntry(g.leftArmValue, g.leftArmAngle, row.leftArm);
    WritePoseEntry(g.leftForeArmValue, g.leftForeArmAngle, row.leftForearm);
    WritePoseEntry(g.rightArmValue, g.rightArmValueAngle, row.rightArm);
    WritePoseEntry(g.rightForeArmValue, g.rightForeArmAngle, row.rightForearm);
}

// Starts a move and a turn of equal length and returns at once. The caller has to wait for them
// itself if the next step needs the part in place.
void TweenPart(TweenService& tweens, Sprite& part, Vec2 value, float angle, float seconds)
{
    tweens.Move(part.transform, value, seconds);
    tweens.RotateTo(part.transform, angle, seconds);
}

// The parts are parameters because both zombies, the nightwalker and the survivor share one set of
// pose fields. The targets come from those fields, so the row must be written before this is
// called.
void TweenArms(CharacterObject& g, Sprite& leftArm, Sprite& leftForearm, Sprite& rightArm, Sprite& rightForearm,
               float seconds)
{
    TweenService& t = g.generator.tweens;
    TweenPart(t, leftArm, g.leftArmValue, g.leftArmAngle, seconds);
    TweenPart(t, leftForearm, g.leftForeArmValue, g.leftForeArmAngle, seconds);
    TweenPart(t, rightArm, g.rightArmValue, g.rightArmValueAngle, seconds);
    TweenPart(t, rightForearm, g.rightForeArmValue, g.rightForeArmAngle, seconds);
}

// Covers all seven cells of a survivor row. For a kept cell the part is sent to the value left by
// an earlier row, so the result can depend on the pose before it.
void TweenSurvivorPose(CharacterObject& g, float seconds)
{
    TweenService& t = g.generator.tweens;
    TweenPart(t, g.characterBody, g.bodyValue, g.bodyAngle, seconds);
    TweenArms(g, g.characterleftArm, g.characterleftForearm, g.characterRightArm, g.characterRightForearm, seconds);
    TweenPart(t, g.characterHandGrab, g.handValue, g.handAngle, seconds);
    TweenPart(t, g.characterWeapon, g.weaponValue, g.weaponAngle, seconds);
}

}  // namespace

// These two only fill the pose fields; the figure moves when one of the pose operations below
// tweens towards them.
void CharacterObject::SetCharacterPrepareAttackValues() { WriteSurvivorRow(*this, false); }
void CharacterObject::SetCharacterAttackValues() { WriteSurvivorRow(*this, true); }

// A mutant group that is neither common nor nightwalker matches no branch and keeps its fields.
void CharacterObject::SetZombieHordePrepareAttackValues()
{
    if (IsMutantCommon()) WriteMutantRow(*this, kHordeWindUp);
    else if (IsMutantNightwalker()) WriteMutantRow(*this, kWalkerWindUp);
}

void CharacterObject::SetZombieHordeAttackValues()
{
    if (IsMutantCommon()) WriteMutantRow(*this, kHordeStrike);
    else if (IsMutantNightwalker()) WriteMutantRow(*this, kWalkerStrike);
}

// --- Pose operations ---

void CharacterObject::CharacterPrepareMeleeAttackAnimation()
{
    // The kind of group decides which set of parts moves. A group that is neither the player's nor
    // a mutant one does nothing here.
    if (IsPlayerGroup()) {
        SetCharacterPrepareAttackValues();
        TweenSurvivorPose(*this, kWindUpSeconds);
    } else if (IsMutantGroup()) {
        SetZombieHordePrepareAttackValues();
        if (IsMutantCommon()) {
            // The draw is stored because the strike must move the same zombie as the wind-up.
            // Drawing again there could raise one zombie's arms and bring down the other's.
            zombieNumberAnimating = generator.random.Range(0, 2);
            if (zombieNumberAnimating == 0)
                TweenArms(*this, zombie1leftArm, zombie1leftForearm, zombie1RightArm, zombie1RightForearm, kWindUpSeconds);
            else
                TweenArms(*this, zombie2leftArm, zombie2leftForearm, zombie2RightArm, zombie2RightForearm, kWindUpSeconds);
        } else if (IsMutantNightwalker()) {
            TweenArms(*this, mutantNightwalkerleftArm, mutantNightwalkerleftForearm, mutantNightwalkerRightArm,
                      mutantNightwalkerRightForearm, kWindUpSeconds);
        }
    }
}

// Expects CharacterPrepareMeleeAttackAnimation to have run first: it reuses the zombie drawn
// there, and for a loaded firearm it writes no row and tweens to the wind-up values still in the
// fields.
void CharacterObject::CharacterAttackMeleeAttackAnimation()
{
    if (IsPlayerGroup()) {
        SetCharacterAttackValues();
        TweenSurvivorPose(*this, kStrikeSeconds);
    } else if (IsMutantGroup()) {
        SetZombieHordeAttackValues();
        if (IsMutantCommon()) {
            if (zombieNumberAnimating == 0)
                TweenArms(*this, zombie1leftArm, zombie1leftForearm, zombie1RightArm, zombie1RightForearm, kStrikeSeconds);
            else
                TweenArms(*this, zombie2leftArm, zombie2leftForearm, zombie2RightArm, zombie2RightForearm, kStrikeSeconds);
        } else if (IsMutantNightwalker()) {
            // The nightwalker lunges with its body as well, which its wind-up left alone; the
            // strike row is the one that writes the body cell.
            TweenPart(generator.tweens, mutantNightwalkerBody, bodyValue, bodyAngle, kStrikeSeconds);
            TweenArms(*this, mutantNightwalkerleftArm, mutantNightwalkerleftForearm, mutantNightwalkerRightArm,
                      mutantNightwalkerRightForearm, kStrikeSeconds);
        }
    }
}

void CharacterObject::CharacterStandBackAnimation()
{
    // Mutants have no way back through here: once their routine turns the animator on again, the
    // idle state has to move their parts.
    if (!IsPlayerGroup()) return;
    // Writing the fields, and not just passing the rest pose to the tween, means a later kept body
    // cell refers to the rest pose and not to the last strike.
    bodyValue = kBodyRest.position;
    bodyAngle = kBodyRest.angle;
    TweenPart(generator.tweens, characterBody, bodyValue, bodyAngle, kStandBackSeconds);
}

void CharacterObject::MutantNightwalkerPrepareJumpAnimation()
{
    // Checks only for a mutant group, then moves the nightwalker's parts whatever the kind, so
    // choosing the right group is up to the caller.
    if (!IsMutantGroup()) return;
    WriteMutantRow(*this, kWalkerCrouch);
    TweenPart(generator.tweens, mutantNightwalkerBody, bodyValue, bodyAngle, kCrouchSeconds);
    TweenArms(*this, mutantNightwalkerleftArm, mutantNightwalkerleftForearm, mutantNightwalkerRightArm,
              mutantNightwalkerRightForearm, kCrouchSeconds);
}

// Follows the crouch in a jump and takes half its time, 0.05 seconds against 0.1. Like the crouch,
// it leaves the animator alone; the routines around it switch that.
void CharacterObject::MutantNightwalkerLandJumpAnimation()
{
    if (!IsMutantGroup()) return;
    WriteMutantRow(*this, kWalkerLanding);
    TweenPart(generator.tweens, mutantNightwalkerBody, bodyValue, bodyAngle, kLandingSeconds);
    TweenArms(*this, mutantNightwalkerleftArm, mutantNightwalkerleftForearm, mutantNightwalkerRightArm,
              mutantNightwalkerRightForearm, kLandingSeconds);
}

// --- Survivor routines ---

void CharacterObject::ShowSurvivorForAttack(bool shown)
{
    // Figure and base are switched together, so neither is left on the map without the other.
    SurvivorChar.active = shown;
    characterBase.visible = shown;
}

int CharacterObject::FrontWeaponId() const
{
    // An index out of range and a character without a weapon both give 0, which lies outside the
    // firearm and melee ranges. Callers can therefore test the id alone.
    if (currentIndexOfCharDisplaying < 0 || currentIndexOfCharDisplaying >= static_cast<int>(listOfCharacters.size()))
        return 0;
    const auto& weapon = listOfCharacters[static_cast<std::size_t>(currentIndexOfCharDisplaying)].EquipmentWeaponItem;
    return weapon ? weapon->itemID : 0;
}

Routine CharacterObject::UnnarmedAttackCharacter()
{
    // The inner routine is held in a local, so it lives in this coroutine's frame while it is
    // awaited.
    Routine strike = SurvivorStrike(GameSound::UnnarmedHitSound);
    co_await strike;
}

Routine CharacterObject::MeleeAttackCharacter()
{
    Routine strike = SurvivorStrike(MeleeSoundOf(FrontWeaponId()));
    co_await strike;
}

Routine CharacterObject::SurvivorStrike(GameSound strikeSound)
{
    // A group in the player's encampment is brought into view for the blow; the last line hides it
    // again.
    ShowSurvivorForAttack(true);
    isRunningAnimation = true;
    // Must come before the first tween, or the animator and the tween would both drive the same
    // parts.
    characterBodyAnimator.enabled = false;
    CharacterPrepareMeleeAttackAnimation();
    // The wind-up takes 0.1 seconds, so the arm is held back for about 0.15 more before sound and
    // strike come together.
    co_await WaitSeconds{0.25};
    if (manager && strikeSound != GameSound::none) {
        // The knuckle-duster draws a random clip; any other sound plays clip 0.
        const int clip = strikeSound == GameSound::knucledusterSounds ? generator.random.Range(0, kKnuckleDusterClips) : 0;
        manager->PlayGameSound(strikeSound, clip);
    }
    CharacterAttackMeleeAttackAnimation();
    co_await WaitSeconds{0.5};
    CharacterStandBackAnimation();
    co_await WaitSeconds{0.02};
    characterBodyAnimator.enabled = true;
    // There is no wait between turning the animator on and the last line, so whoever waits on the
    // flag finds the idle state and the visibility already settled.
    isRunningAnimation = false;
    ShowSurvivorForAttack(!generator.IsInLocationPlayerEncampment(*this));
}

Routine CharacterObject::FirearmAttackCharacter()
{
    // A group shooting from a car stays out of sight, and the last line of the routine keeps it
    // so.
    if (!isInsideCar) ShowSurvivorForAttack(true);
    isRunningAnimation = true;
    // The rounds may be spent by the time the pose is read: this is a shot all the same.
    isFiringShot = true;
    characterBodyAnimator.enabled = false;
    CharacterPrepareMeleeAttackAnimation();
    co_await WaitSeconds{0.05};

    // Read once and kept across the waits, so the sound, smoke, recoil and flash all belong to the
    // same weapon even if the equipment changes during the shot.
    const int id = FrontWeaponId();
    // Direct indexing is valid because ShotRowsFollowIds holds. The row lies in a constant table,
    // so the pointer survives the waits below.
    const FirearmShotRow* row = id >= 200 && id <= 209 ? &kFirearmShots[id - 200] : nullptr;
    if (row && manager) {
        // No index or null check is needed: an id from 200 to 209 can only come from a valid
        // character with a weapon, and nothing has been awaited since FrontWeaponId looked.
        const auto& weapon = listOfCharacters[static_cast<std::size_t>(currentIndexOfCharDisplaying)].EquipmentWeaponItem;
        // The sound test comes first, so the shotguns, grenade launcher and minigun, which have no
        // suppressed clip, play their normal sound whatever is in the slot.
        const bool suppressed = row->suppressedSound != GameSound::none && weapon->firearmMods[kSuppressorSlot] == 1;
        manager->PlayGameSound(suppressed ? row->suppressedSound : row->sound);
    }
    co_await WaitSeconds{0.2};

    // Follows the launch sound by 0.2 seconds, at the same moment as smoke and flash.
    if (id == kGrenadeLauncherId && manager) manager->PlayGameSound(GameSound::grenadeExplosionSound);
    if (row) {
        // Cannot be null, since a row exists only for ids 200 to 209, the same range
        // FirearmSmokeOf accepts. Play only stamps the time; AddAttackEffectSprites works out the
        // puffs from the time passed since.
        FirearmSmokeOf(id)->Play(false, EffectClockMicros());
        TweenOptions recoil;
        recoil.pingPong = true;
        recoil.loops = row->pingPongCount;
        // The wind-up is over by now, 0.25 seconds after it began, so the turn starts from the
        // aimed angle. For the handgun, -58.7 becomes 301.3 and the target is 306.3 degrees.
        generator.tweens.RotateTo(characterWeapon.transform,
                                  NormalisedDegrees(characterWeapon.transform.rotationDegrees) + row->recoilDegrees,
                                  row->halfCycleSeconds, recoil);
        FirearmFlashOf(id)->Play(isMoveLeftOrRight, EffectClockMicros());
    } else {
        // Id 0 comes here as well. Without a row there is no shot sound, smoke or recoil, and the
        // wait is the fixed half second.
        firearmEffect1_handgun.Play(isMoveLeftOrRight, EffectClockMicros());   // an unknown firearm shows the handgun's flash
    }
    CharacterAttackMeleeAttackAnimation();
    co_await WaitSeconds{row ? row->waitAfterSeconds : kUnknownFirearmWaitSeconds};

    CharacterStandBackAnimation();
    co_await WaitSeconds{0.02};
    characterBodyAnimator.enabled = true;
    // Cleared only after the last pose has been written; dropping it earlier would let
    // WriteSurvivorRow see an empty weapon and choose the bare-hand row.
    isFiringShot = false;
    isRunningAnimation = false;
    // Two reasons to hide the figure again: the group is in the encampment or sits in a car.
    ShowSurvivorForAttack(!generator.IsInLocationPlayerEncampment(*this) && !isInsideCar);
}

// --- Mutant routines ---

Routine CharacterObject::FirearmMutantSoldierAttackCharacter()
{
    // The soldier's counterpart of FirearmAttackCharacter, with fixed values instead of a table
    // row. Sound, smoke, recoil and flash keep the same order and delays, and the whole shot takes
    // about 0.05 + 0.2 + 0.5 = 0.75 seconds.
    isRunningAnimation = true;
    mutantSoldierBodyAnimator.enabled = false;
    CharacterPrepareMeleeAttackAnimation();   // no part of the soldier moves
    co_await WaitSeconds{0.05};
    if (manager) manager->PlayGameSound(GameSound::assaultRifleSound);
    co_await WaitSeconds{0.2};
    MutantSoldierFirearmEffect_assaultSmoke.Play(false, EffectClockMicros());
    TweenOptions recoil;
    recoil.pingPong = true;
    recoil.loops = 1;
    // Five degrees, 0.085 seconds and one ping-pong are the numbers of the handgun row, although
    // the sound is the assault rifle's.
    generator.tweens.RotateTo(mutantSoldierWeapon.transform,
                              NormalisedDegrees(mutantSoldierWeapon.transform.rotationDegrees) + 5.0f, 0.085f, recoil);
    MutantSoldierFirearmEffect.Play(isMoveLeftOrRight, EffectClockMicros());
    co_await WaitSeconds{0.5};
    mutantSoldierBodyAnimator.enabled = true;
    isRunningAnimation = false;
}

Routine CharacterObject::ZombieUnnamerdAttack()
{
    if (manager) manager->PlayGameSound(GameSound::mutantCommonAttackSounds, generator.random.Range(0, kMutantAttackClips));
    isRunningAnimation = true;
    // Both animators go off because the zombie that attacks is drawn only in the prepare call
    // below. The other one gets no tween and waits for its animator to return.
    zombie1BodyAnimator.enabled = false;
    zombie2BodyAnimator.enabled = false;
    CharacterPrepareMeleeAttackAnimation();
    co_await WaitSeconds{0.25};
    CharacterAttackMeleeAttackAnimation();
    co_await WaitSeconds{0.5};
    co_await WaitSeconds{0.02};
    // The random pause makes the length differ from one attack to the next, from about 0.87 to
    // 1.17 seconds in all, during which the flag stays up and the struck pose is held.
    const float settle = generator.random.Range(0.1f, 0.4f);
    co_await WaitSeconds{settle};
    zombie1BodyAnimator.enabled = true;
    zombie2BodyAnimator.enabled = true;
    isRunningAnimation = false;
}

// The same course as ZombieUnnamerdAttack for a single figure, with a fixed pause of 0.1 seconds
// at the end, which makes about 0.87 in all.
Routine CharacterObject::MutantNightwalkerUnnamerdAttack()
{
    if (manager) manager->PlayGameSound(GameSound::nightlyMutantAttackSounds, generator.random.Range(0, kMutantAttackClips));
    isRunningAnimation = true;
    mutantNightwalkerBodyAnimator.enabled = false;
    CharacterPrepareMeleeAttackAnimation();
    co_await WaitSeconds{0.25};
    CharacterAttackMeleeAttackAnimation();
    co_await WaitSeconds{0.5};
    co_await WaitSeconds{0.02};
    co_await WaitSeconds{0.1};
    mutantNightwalkerBodyAnimator.enabled = true;
    isRunningAnimation = false;
}

Routine CharacterObject::MutantJumpAnimation(bool hasCharToAttack)
{
    // The flag stays set until the landing clears it.
    isRunningAnimation = true;
    // Stays off when this routine ends. MutantLandAnimation has to follow, because it turns the
    // animator on again as well as clearing the flag.
    mutantNightwalkerBodyAnimator.enabled = false;
    MutantNightwalkerPrepareJumpAnimation();
    // Much shorter than the 0.1 second crouch, so the routine is over while the crouch is still
    // being tweened.
    co_await WaitSeconds{0.02};
    // A jump without a character to attack is silent.
    if (hasCharToAttack && manager)
        manager->PlayGameSound(GameSound::nightlyMutantAttackSounds, generator.random.Range(0, kMutantAttackClips));
}

Routine CharacterObject::MutantLandAnimation()
{
    // Relies on the jump having switched the animator off; this routine only switches it on, 0.2
    // seconds later, well after the 0.05 second landing tween.
    MutantNightwalkerLandJumpAnimation();
    co_await WaitSeconds{0.2};
    mutantNightwalkerBodyAnimator.enabled = true;
    isRunningAnimation = false;
}

// The brute is moved by its animator's states, not by pose rows and tweens, so the animator stays
// on throughout and no pose field changes.
Routine CharacterObject::SuperMutantBruteAttack()
{
    if (manager)
        manager->PlayGameSound(GameSound::superMutantBruteAttackSounds, generator.random.Range(0, kMutantAttackClips));
    isRunningAnimation = true;
    mutantSuperBodyAnimator.Play("MutantSuperBruteAttack");
    if (manager) manager->PlayGameSound(GameSound::fireExtSound);
    // Nothing here asks the animator whether the state has finished, so this time has to match the
    // length of the attack state; the same goes for the rock throw.
    co_await WaitSeconds{1.1};
    isRunningAnimation = false;
    mutantSuperBodyAnimator.Play(kBruteIdleState);   // the blow is played once
}

// Differs from the plain attack in the state played and in having no second sound. The rock's
// flight is not handled here.
Routine CharacterObject::SuperMutantBruteAttackThrowRock()
{
    if (manager)
        manager->PlayGameSound(GameSound::superMutantBruteAttackSounds, generator.random.Range(0, kMutantAttackClips));
    isRunningAnimation = true;
    mutantSuperBodyAnimator.Play("MutantSuperBruteRockThrow");
    co_await WaitSeconds{1.1};
    isRunningAnimation = false;
    mutantSuperBodyAnimator.Play(kBruteIdleState);
}

// --- Starters ---

void CharacterObject::StartAttackAnimation(const char* name)
{
    struct Named {
        const char* name;
        // Only routines without arguments fit this pointer type, so MutantJumpAnimation has a
        // starter of its own below.
        Routine (CharacterObject::*routine)();
    };
    static constexpr Named kRoutines[] = {
        {"UnnarmedAttackCharacter", &CharacterObject::UnnarmedAttackCharacter},
        {"MeleeAttackCharacter", &CharacterObject::MeleeAttackCharacter},
        {"FirearmAttackCharacter", &CharacterObject::FirearmAttackCharacter},
        {"FirearmMutantSoldierAttackCharacter", &CharacterObject::FirearmMutantSoldierAttackCharacter},
        {"ZombieUnnamerdAttack", &CharacterObject::ZombieUnnamerdAttack},
        {"MutantNightwalkerUnnamerdAttack", &CharacterObject::MutantNightwalkerUnnamerdAttack},
        {"MutantLandAnimation", &CharacterObject::MutantLandAnimation},
        {"SuperMutantBruteAttack", &CharacterObject::SuperMutantBruteAttack},
        {"SuperMutantBruteAttackThrowRock", &CharacterObject::SuperMutantBruteAttackThrowRock},
    };
    // A plain search by exact spelling, odd names included. An unknown name starts nothing and
    // leaves the flag as it was, so a sequence waiting on it would go straight on. The name must
    // not be null.
    for (const Named& named : kRoutines)
        if (std::strcmp(named.name, name) == 0) {
            // The flag is up from the start, so a sequence waiting this frame already sees it.
            isRunningAnimation = true;
            // Passes the table's own string instead of the caller's pointer, so the name stays
            // valid for as long as the program runs.
            StartRoutine((this->*named.routine)(), named.name);
            return;
        }
}

void CharacterObject::ZombieAttackAnimation() { StartAttackAnimation("ZombieUnnamerdAttack"); }
void CharacterObject::MutantNightWalkerAttackAnimation() { StartAttackAnimation("MutantNightwalkerUnnamerdAttack"); }
void CharacterObject::SuperMutantAttackAnimation() { StartAttackAnimation("SuperMutantBruteAttack"); }
void CharacterObject::SuperMutantThrowRockAttackAnimation() { StartAttackAnimation("SuperMutantBruteAttackThrowRock"); }

void CharacterObject::StartMutantJumpAnimation(bool hasCharToAttack)
{
    // Raised before the routine is handed over, for the same reason as in StartAttackAnimation.
    isRunningAnimation = true;
    StartRoutine(MutantJumpAnimation(hasCharToAttack), "MutantJumpAnimation");
}

void CharacterObject::FatMutantAttackAnimation(bool LeftOrRight)
{
    // No routine runs and isRunningAnimation is not touched, so a sequence that waits on the flag
    // does not wait for the spray. Both emitters are drawn alike, and the side it flies to comes
    // from the body's mirroring at drawing time.
    if (LeftOrRight) FatMutant_AttackEffect_right.Play(false, EffectClockMicros());
    else FatMutant_AttackEffect_left.Play(false, EffectClockMicros());
}

Vec2 CharacterObject::ThrownItemStart(Vec2 rigLocal) const
{
    // A negative x scale means the brute is mirrored, so the hand's offset has to be mirrored too.
    // With a rig scale of 0.5, the rig point (40, 60) adds (20, 30) to the figure's position, or
    // (-20, 30) when mirrored.
    const float side = SuperMutantChar.transform.scale.x < 0.0f ? -1.0f : 1.0f;
    return figure.position + Vec2{rigLocal.x * generator.figureRigScale * side, rigLocal.y * generator.figureRigScale};
}

namespace {
using RigEffectField = CharacterObject::RigEffect CharacterObject::*;
// Ordered by id from 200 to 209, in step with kFirearmSmokes below and kFlashLooks in the drawing
// code. An entry out of place would show one weapon's flash with another's size and flicker.
constexpr RigEffectField kFirearmFlashes[] = {
    &CharacterObject::firearmEffect1_handgun,   &CharacterObject::firearmEffect2_uzi,
    &CharacterObject::firearmEffect3_subGun,    &CharacterObject::firearmEffect4_assault,
    &CharacterObject::firearmEffect5_tactical,  &CharacterObject::firearmEffect6_sniper,
    &CharacterObject::firearmEffect7_shotgun,   &CharacterObject::firearmEffect8_autoShotgun,
    &CharacterObject::firearmEffect9_grenadeLauncher, &CharacterObject::firearmEffect10_minigun,
};
constexpr RigEffectField kFirearmSmokes[] = {
    &CharacterObject::firearmEffect1_handgunSmoke,   &CharacterObject::firearmEffect2_uziSmoke,
    &CharacterObject::firearmEffect3_subGunSmoke,    &CharacterObject::firearmEffect4_assaultSmoke,
    &CharacterObject::firearmEffect5_tacticalSmoke,  &CharacterObject::firearmEffect6_sniperSmoke,
    &CharacterObject::firearmEffect7_shotgunSmoke,   &CharacterObject::firearmEffect8_autoShotgunSmoke,
    &CharacterObject::firearmEffect9_grenadeLauncherSmoke, &CharacterObject::firearmEffect10_minigunSmoke,
};
static_assert(std::size(kFirearmFlashes) == 10 && std::size(kFirearmSmokes) == 10);
}  // namespace

// Null for ids outside 200 to 209, so a caller must either check the result or know the id is in
// range, as FirearmAttackCharacter does through its row.
CharacterObject::RigEffect* CharacterObject::FirearmFlashOf(int itemId)
{
    return itemId >= 200 && itemId <= 209 ? &(this->*kFirearmFlashes[itemId - 200]) : nullptr;
}

CharacterObject::RigEffect* CharacterObject::FirearmSmokeOf(int itemId)
{
    return itemId >= 200 && itemId <= 209 ? &(this->*kFirearmSmokes[itemId - 200]) : nullptr;
}

// AddAttackEffectSprites uses the result of this and the smoke version without a check while it
// counts through 200 to 209, so that whole range has to keep returning an effect.
const CharacterObject::RigEffect* CharacterObject::FirearmFlashOf(int itemId) const
{
    return itemId >= 200 && itemId <= 209 ? &(this->*kFirearmFlashes[itemId - 200]) : nullptr;
}

const CharacterObject::RigEffect* CharacterObject::FirearmSmokeOf(int itemId) const
{
    return itemId >= 200 && itemId <= 209 ? &(this->*kFirearmSmokes[itemId - 200]) : nullptr;
}

std::int64_t CharacterObject::EffectClockMicros() const
{
    // The stamp is later subtracted from the game time passed to AddAttackEffectSprites, so both
    // must come from the same clock. Without a frame clock each effect is stamped 0.
    return generator.frameClock ? generator.frameClock->GameMicros() : 0;
}
