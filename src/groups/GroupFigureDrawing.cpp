// Group figure drawing
//   Compose                     parent world transform x local transform
//   AddGroupFigureSprites       walk the rig table (parents first), emit visible parts
//   AddGroupFigureLabels        labels follow the group's transform

#include "groups/GroupFigureDrawing.h"

#include "groups/CharacterObject.h"
#include "groups/GroupFigureRig.h"
#include "platform/Clock.h"
#include "platform/SpriteAtlas.h"
#include "platform/WorldText.h"
#include "turn/AttackEffectDrawing.h"
#include "world/MapGenerator.h"

#include <array>
#include <cmath>
#include <span>

namespace {

// Frames and transforms store angles in degrees while std::cos and std::sin take radians, so 90
// degrees becomes about 1.571.
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// A world transform: where a frame sits, how it is turned and scaled, and its tint.
struct Frame {
    Vec2 position;
    float rotationDegrees = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    Color color = Color::White();
};

// Applies the parent's scale, then its turn, then its position to the local offset. With the
// parent at (100, 50), turned 90 degrees and scaled by 2, a local (10, 0) becomes (20, 0), turns
// to (0, 20) and lands at (100, 70).
Frame Compose(const Frame& parent, const Transform& local)
{
    const float radians = parent.rotationDegrees * kDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    const Vec2 scaled{local.position.x * parent.scale.x, local.position.y * parent.scale.y};
    Frame world;
    world.position = parent.position + Vec2{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c};
    // A mirrored parent turns its children the other way.
    const float mirror = (parent.scale.x < 0) != (parent.scale.y < 0) ? -1.0f : 1.0f;
    // Flipping one axis reverses the sense of rotation: under scale (-1, 1) a local 30 degrees
    // adds -30. Flipping both axes equals a half turn, so the sign stays.
    world.rotationDegrees = parent.rotationDegrees + mirror * local.rotationDegrees;
    world.scale = {parent.scale.x * local.scale.x, parent.scale.y * local.scale.y};
    // Tints multiply, so a parent fading to alpha 0.5 also halves the alpha of its children.
    world.color = {parent.color.r * local.color.r, parent.color.g * local.color.g, parent.color.b * local.color.b,
                   parent.color.a * local.color.a};
    return world;
}

Frame FrameOf(const Transform& t) { return {t.position, t.rotationDegrees, t.scale, t.color}; }

// The sprite to draw for a part placed at `world`: one region pixel per rig unit.
Sprite Placed(const Sprite& part, const Frame& world, const SpriteAtlas& atlas)
{
    // Copying first keeps the part's picture, pivot and other fields; only the transform is
    // replaced by world values.
    Sprite out = part;
    const AtlasRegion* region = atlas.Region(part.sprite);
    const float pixelsPerUnit = region ? region->pixelsPerUnit : 1.0f;
    out.transform.position = world.position;
    out.transform.rotationDegrees = world.rotationDegrees;
    out.transform.scale = world.scale * pixelsPerUnit;
    out.transform.color = world.color;
    return out;
}

// Where the weapons' muzzles and the fat mutant's mouth are this frame, for the attack
// effects; a weapon picture points +x from its pivot, so its muzzle is its right edge.
template <std::size_t N>
void AddAttackEffects(const CharacterObject& group, std::span<const FigureRigPart> parts, const std::array<Frame, N>& world,
                      const std::array<bool, kFigureRootCount>& rootActive, const SpriteAtlas& atlas, std::vector<Sprite>& out)
{
    // Finds the table row bound to the member and reads its world frame from the same index. An
    // unmatched member yields a default anchor.
    auto anchorOf = [&](Sprite CharacterObject::*member, Vec2 mouthOffset, bool atEdge) {
        RigAnchor a;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (parts[i].part != member) continue;
            const Sprite& part = group.*member;
            a.shown = rootActive[static_cast<std::size_t>(parts[i].root)] && part.visible;
            a.position = world[i].position;
            a.rotationDegrees = world[i].rotationDegrees;
            a.scale = world[i].scale;
            Vec2 local = mouthOffset;
            if (atEdge) {
                const AtlasRegion* region = atlas.Region(part.sprite);
                // Distance from the pivot to the middle of the right edge. A region 80 wide and 40
                // high with pivot (0.25, 0.5) gives (60, 0).
                if (region) local = {(1.0f - part.pivot.x) * region->width, (0.5f - part.pivot.y) * region->height};
            }
            Transform offset;
            offset.position = local;
            // Composing through the part's frame makes the muzzle follow the weapon's turn, scale
            // and mirroring.
            a.muzzle = Compose(world[i], offset).position;
        }
        return a;
    };
    AttackEffectAnchors anchors;
    anchors.survivorWeapon = anchorOf(&CharacterObject::characterWeapon, {}, true);
    anchors.soldierWeapon = anchorOf(&CharacterObject::mutantSoldierWeapon, {}, true);
    anchors.fatMutantBody = anchorOf(&CharacterObject::mutantFatBody, {0.0f, 30.0f}, false);
    const FrameClock* clock = group.generator.frameClock;
    AddAttackEffectSprites(group, anchors, atlas, clock ? clock->GameMicros() : 0, out);
}

}  // namespace

void AddGroupFigureSprites(const CharacterObject& group, const SpriteAtlas& atlas, std::vector<Sprite>& out)
{
    if (!group.isObjectActive) return;
    const Frame groupFrame = FrameOf(group.figure);
    const float rigScale = group.generator.figureRigScale;

    const auto roots = FigureRoots();
    std::array<Frame, kFigureRootCount> rootFrames{};
    std::array<bool, kFigureRootCount> rootActive{};
    for (std::size_t r = 0; r < roots.size(); ++r) {
        if (roots[r].node) {
            const CharacterObject::FigureNode& node = group.*roots[r].node;
            rootFrames[r] = Compose(groupFrame, node.transform);
            rootActive[r] = node.active;
        } else {
            Transform marks;
            // The marks have no node of their own, so the rig scale is applied here; the other
            // roots use their node's transform.
            marks.scale = {rigScale, rigScale};
            rootFrames[r] = Compose(groupFrame, marks);
            rootActive[r] = true;
        }
    }

    const auto parts = FigureRigParts();
    std::array<Frame, kFigureRigPartCount> world{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const FigureRigPart& row = parts[i];
        const std::size_t r = static_cast<std::size_t>(row.root);
        // Reading an earlier entry of world works only because the table lists each parent before
        // its children.
        const Frame& parent = row.parent < 0 ? rootFrames[r] : world[static_cast<std::size_t>(row.parent)];
        const Sprite& part = group.*row.part;
        // Placed before the visibility test, because children of a hidden part and the attack
        // anchors still need this frame. The part's live transform is used, not the row's rest
        // columns.
        world[i] = Compose(parent, part.transform);
        if (!rootActive[r] || !part.visible || part.sprite == kNoSprite) continue;
        out.push_back(Placed(part, world[i], atlas));
    }
    AddAttackEffects(group, parts, world, rootActive, atlas, out);
}

void AddGroupFigureLabels(const CharacterObject& group, const SpriteAtlas& atlas, std::vector<WorldText>& texts,
                          std::vector<Sprite>& icons)
{
    if (!group.isObjectActive) return;
    const Frame groupFrame = FrameOf(group.figure);
    for (const CharacterObject::GroupLabel* label :
         {&group.DisplayActionPoints, &group.DisplayCarActionPoints, &group.DisplayHealth}) {
        // An inactive label also drops its icon.
        if (!label->active) continue;
        WorldText text = label->text;
        const Frame at = Compose(groupFrame, label->text.transform);
        // Labels stay upright and unmirrored when the figure turns to face left.
        text.transform.position = at.position;
        // Only position and tint come from the group; the text keeps its own rotation and scale.
        text.transform.color = at.color;
        texts.push_back(text);
        if (label->icon.visible && label->icon.sprite != kNoSprite) {
            // The icon is placed relative to the group, not to the text. In a mirrored group its
            // offset changes side, while the absolute scale and zero rotation keep the picture
            // readable.
            Frame iconAt = Compose(groupFrame, label->icon.transform);
            iconAt.scale = {std::fabs(iconAt.scale.x), std::fabs(iconAt.scale.y)};
            iconAt.rotationDegrees = 0.0f;
            icons.push_back(Placed(label->icon, iconAt, atlas));
        }
    }
}
