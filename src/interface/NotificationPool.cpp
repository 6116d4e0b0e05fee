/*
 * Builds the row and one shared tooltip, then lends out entries that are children of the row node;
 * the node tree is the pool's storage and there is no second list to keep in step. A post takes an
 * inactive entry or builds one, fills in text and face, and then applies the type, which activates
 * it. Entries keep a pointer back to the pool for the tooltip, sounds, sprites and camera, so the
 * pool must stay at its address and outlive their use of it.
 */
#include "interface/NotificationPool.h"

#include "interface/FollowMouse.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiLayoutGroup.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

// NotificationPool
//   constructor                          row (NotificationArea) + shared tooltip
//   CreateNotificationOrReUseAndReturn   ReturnNoActivatedNotifications, else BuildEntry
//   Post                                 sound first, entry, text, face, type
//   RemoveAllNotifications               RemoveNotification on every entry

namespace {

// Plain marks for the overlays when no picture is wired: death, mutation, starving,
// low health, radiation.
constexpr Color kOverlayColors[kNotificationOverlayCount] = {
    {0.05f, 0.05f, 0.05f, 0.85f}, {0.2f, 0.75f, 0.25f, 0.9f}, {0.85f, 0.6f, 0.15f, 0.9f},
    {0.9f, 0.15f, 0.15f, 0.9f}, {0.95f, 0.9f, 0.1f, 0.9f},
};
constexpr const char* kOverlayNames[kNotificationOverlayCount] = {"deathIcon", "mutationIcon", "starvingIcon",
                                                                   "healthLowIcon", "radiationIcon"};

} // namespace

NotificationPool::NotificationPool(UiNode& parent, NotificationSprites sprites_, Hooks hooks_, Vec2 rowOffset)
    : sprites(std::move(sprites_)), hooks(std::move(hooks_))
{
    // The row hangs from the top edge, left of centre, and grows to the right.
    area = &parent.AddChild("NotificationArea");
    area->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    area->pivot = {0.0f, 1.0f};
    // The anchors span the parent's width, so this width is relative to it: the default offset of
    // 120 gives -240, a margin of 120 on both sides.
    area->sizeDelta = {-2.0f * rowOffset.x, kEntrySize};
    area->SetAnchoredPosition(rowOffset);
    auto& row = area->Add<UiLayoutGroup>(UiLayoutGroup::Kind::horizontal);
    row.spacing = {kEntrySpacing, 0.0f};

    tooltip = &parent.AddChild("TooltipNotification");
    tooltip->pivot = {0.0f, 1.0f};
    // The tooltip moves with the pointer, so its background must not take the pointer away from
    // the entry below it.
    tooltip->Add<UiImage>(kNoSprite, Color{0.08f, 0.08f, 0.1f, 0.92f}).SetRaycastTarget(false);
    auto& box = tooltip->Add<UiLayoutGroup>(UiLayoutGroup::Kind::vertical);
    box.SetPadding(8.0f);
    box.preferredAlong = true;
    tooltip->Add<UiSizeFitter>(true, true);
    tooltip->Add<FollowMouse>().SetValues(kTooltipOffset.x, kTooltipOffset.y);
    // Has to stay the tooltip's first child: ShowTooltip and TooltipText reach it as Child(0).
    UiNode& label = tooltip->AddChild("text");
    auto& text = label.Add<UiText>(std::string(), 18.0f);
    text.wrap = false;
    label.Add<UiSizeFitter>(true, true);
    tooltip->SetActive(false);
}

int NotificationPool::EntryCount() const { return area->ChildCount(); }

NotificationScript* NotificationPool::Entry(int index) const
{
    const UiNode* child = area->Child(index);
    return child ? child->Get<NotificationScript>() : nullptr;
}

int NotificationPool::ActiveCount() const
{
    int count = 0;
    for (int i = 0; i < EntryCount(); ++i)
        if (Entry(i)->isActivated) ++count;
    return count;
}

NotificationScript* NotificationPool::ReturnNoActivatedNotifications()
{
    // Reuse follows row position, not age. With three active entries and the middle one freed, the
    // next post appears in the middle, not at the end.
    for (int i = 0; i < EntryCount(); ++i)
        if (NotificationScript* e = Entry(i); e && !e->isActivated) return e;
    return nullptr;
}

NotificationScript& NotificationPool::CreateNotificationOrReUseAndReturn()
{
    if (NotificationScript* free = ReturnNoActivatedNotifications()) return *free;
    return BuildEntry();
}

// The new entry comes back hidden and not activated, so it counts as free until
// SetTypeOfNotification is called on it.
NotificationScript& NotificationPool::BuildEntry()
{
    // The template: a square frame, the kind image, five overlays and a button.
    UiNode& node = area->AddChild("notification");
    node.sizeDelta = {kEntrySize, kEntrySize};
    node.SetLocalScale({1.0f, 1.0f});
    node.Add<UiImage>(kNoSprite, Color{0.12f, 0.12f, 0.14f, 0.9f}).outlineThickness = 2.0f;
    node.Get<UiImage>()->outlineColor = Color{0.55f, 0.55f, 0.5f, 1.0f};
    auto& script = node.Add<NotificationScript>(*this);
    auto& button = node.Add<UiButton>();
    // The lambda holds a reference to the script on the same node, so the script must live as long
    // as the button can be clicked.
    button.onClick = [&script](PointerButton) { script.ButtonClick(); };

    UiNode& icon = node.AddChild("imageIcon");
    icon.Stretch();
    // Shrinks the stretched icon by 8 on each axis, leaving a 48 unit picture in the 56 unit
    // frame.
    icon.sizeDelta = {-8.0f, -8.0f};
    auto& iconImage = icon.Add<UiImage>(sprites.neutral);
    iconImage.SetRaycastTarget(false);
    script.imageIcon = &iconImage;

    // The slots follow the numeric order of NotificationOverlay, since the same i also picks the
    // name, the sprite and the colour. A new overlay needs a place in all of them.
    UiNode** slots[kNotificationOverlayCount] = {&script.deathIcon, &script.mutationIcon, &script.starvingIcon,
                                                 &script.healthLowIcon, &script.radiationIcon};
    for (int i = 0; i < kNotificationOverlayCount; ++i) {
        UiNode& overlay = node.AddChild(kOverlayNames[i]);
        overlay.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
        overlay.pivot = {1.0f, 0.0f};
        overlay.sizeDelta = {22.0f, 22.0f};
        // Read once, when the entry is built. SetSprites later changes the kind image at the next
        // type change, but not the overlay pictures of entries that already exist.
        const SpriteId pic = sprites.overlaySprites[static_cast<std::size_t>(i)];
        // A wired picture is tinted white to keep its own colours; the plain mark gets its colour
        // from the table.
        overlay.Add<UiImage>(pic, pic == kNoSprite ? kOverlayColors[i] : Color::White()).SetRaycastTarget(false);
        overlay.SetActive(false);
        *slots[i] = &overlay;
    }
    node.SetActive(false);
    return script;
}

void NotificationPool::RemoveAllNotifications()
{
    // Entries stay in the row and are merely released, so the count does not change while looping.
    for (int i = 0; i < EntryCount(); ++i)
        if (NotificationScript* e = Entry(i)) e->RemoveNotification();
}

NotificationScript& NotificationPool::Post(const NotificationText& post, Vec2 place, int faceIndex)
{
    if (post.soundFirst != InterfaceSound::none) PlaySound(post.soundFirst);
    // Taking an entry does not reserve it; it stays free until the type is applied below, so
    // nothing in between may request another.
    NotificationScript& entry = CreateNotificationOrReUseAndReturn();
    entry.textOfTooltip = post.textOfTooltip;
    // Otherwise the entry keeps the face of its previous use, which does no harm to loot and
    // supply images because they ignore it.
    if (post.setsFace) entry.indexOfFaceToShow = faceIndex;
    // Must come last: it picks the portrait or schematic from indexOfFaceToShow, and an earlier
    // call would show the previous event's face.
    entry.SetTypeOfNotification(post.type, place);
    return entry;
}

void NotificationPool::MoveCameraTarget(Vec2 place) const
{
    // Calling an empty std::function throws, so an unset hook is skipped; PlaySound does the same.
    if (hooks.moveCameraTarget) hooks.moveCameraTarget(place);
}

void NotificationPool::PlaySound(InterfaceSound sound) const
{
    if (hooks.playSound) hooks.playSound(sound);
}

void NotificationPool::ShowTooltip(const std::string& text) const
{
    if (UiNode* label = tooltip->Child(0))
        if (auto* t = label->Get<UiText>()) t->text = text;
    tooltip->SetActive(true);
    tooltip->SetAsLastSibling();   // over the row and everything else on its canvas
}

void NotificationPool::HideTooltip() const { tooltip->SetActive(false); }

bool NotificationPool::IsTooltipShown() const { return tooltip->IsActiveSelf(); }

std::string NotificationPool::TooltipText() const
{
    const UiNode* label = tooltip->Child(0);
    const UiText* t = label ? label->Get<UiText>() : nullptr;
    return t ? t->text : std::string();
}

// Copies the values in row order, free entries included, so the snapshot does not follow later
// changes.
std::vector<NotificationPool::EntryState> NotificationPool::State() const
{
    std::vector<EntryState> out;
    for (int i = 0; i < EntryCount(); ++i) {
        const NotificationScript* e = Entry(i);
        out.push_back({e->Node().IsActiveSelf(), e->isActivated, e->notificationNUmber,
                       e->imageIcon ? e->imageIcon->sprite : kNoSprite, e->ShownOverlay(), e->textOfTooltip,
                       e->areaInvolved});
    }
    return out;
}
