// CharacterCard
//   PressTheSwap, PressTheCard   the card's two buttons
//   Make                         the card's parts in child order (see the header's table)
#include "interface/CharacterCard.h"

#include "interface/HudNodes.h"
#include "interface/MouseOver.h"
#include "interface/OnlyButton.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "startup/GameManager.h"

namespace {

constexpr float kPortraitSize = 62.0f;
constexpr float kNeedRowHeight = 15.0f;
constexpr float kNeedFontSize = 12.0f;
constexpr Color kSelectionGold{1.0f, 0.84f, 0.3f, 1.0f};
constexpr Color kHoverWhite{1.0f, 1.0f, 1.0f, 0.45f};
constexpr Color kCardFill{0.07f, 0.08f, 0.07f, 0.86f};

// A need row: the text at child 0 (as other panels read it) and a small icon at child 1.
void AddNeedRow(UiNode& card, const char* name, float top, SpriteId icon, Color iconTint)
{
    UiNode& row = hud::AddBox(card, name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, top}, {CharacterCard::kWidth - 8, kNeedRowHeight});
    UiNode& text = hud::AddBox(row, "text", {1.0f, 0.5f}, {1.0f, 0.5f}, {-2.0f, 0.0f}, {CharacterCard::kWidth - 28, kNeedRowHeight});
    hud::AddText(text, "0 / 0", kNeedFontSize, hud::kTextGrey, UiAlign::middleRight);
    UiNode& mark = hud::AddBox(row, "icon", {0.0f, 0.5f}, {0.0f, 0.5f}, {2.0f, 0.0f}, {12.0f, 12.0f});
    hud::AddPicture(mark, icon, iconTint);
}

// The equipped-weapon slot, shaped like every item slot view: 0 frame, 1-2 unused,
// 3 condition bar, 4 icon, 5 stack count.
void AddWeaponSlot(UiNode& card)
{
    UiNode& slot = hud::AddBox(card, "weaponSlot", {0.5f, 1.0f}, {0.5f, 0.5f}, {27.0f, -53.0f}, {31.0f, 31.0f});
    auto& frame = hud::AddPicture(hud::AddFill(slot, "frame"), kNoSprite, {0.12f, 0.12f, 0.1f, 0.95f});
    frame.outlineThickness = 1.0f;
    frame.outlineColor = hud::kFrameColor;
    hud::AddFill(slot, "unused1").SetActive(false);
    hud::AddFill(slot, "unused2").SetActive(false);
    UiNode& bar = hud::AddBox(slot, "condition", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 1.5f}, {27.0f, 3.0f});
    auto& fill = hud::AddPicture(bar, kNoSprite, {0.45f, 0.85f, 0.35f, 1.0f});
    fill.fillMethod = UiFillMethod::horizontal;
    bar.SetActive(false);
    hud::AddPicture(hud::AddFill(slot, "icon", 1.0f), kNoSprite, Color::Clear());
    hud::AddLabel(slot, "count", "", 10.0f, hud::kCaptionColor, UiAlign::lowerRight).Node().SetActive(false);
}

}  // namespace

void CharacterCard::PressTheSwap()
{
    if (manager) manager->SwapToTheAlternativeWeapon(indexOfCharacterCard);
}

void CharacterCard::PressTheCard()
{
    if (manager) manager->OnPressCharacter(indexOfCharacterCard);
}

UiNode* CharacterCard::Part(int child) const { return Node().Child(child); }

UiNode& CharacterCard::Make(UiNode& parent, int index, GameManager* manager, MapGenerator* generator, const HudIcons& icons)
{
    UiNode& card = parent.AddChild("CharacterCard" + std::to_string(index));
    card.sizeDelta = {kWidth, kHeight};
    auto& back = hud::AddPanelLook(card, kCardFill);
    back.outlineThickness = 1.0f;

    // 0 name, under the portrait.
    UiNode& name = hud::AddBox(card, "name", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -69.0f}, {kWidth - 6, 14.0f});
    hud::AddText(name, "", 11.0f, hud::kCaptionColor, UiAlign::middleCenter);
    // 1 selection frame, around the whole card.
    UiNode& selection = hud::AddFill(card, "selection", -2.0f);
    auto& frame = hud::AddPicture(selection, kNoSprite, Color::Clear());
    frame.outlineThickness = 2.5f;
    frame.outlineColor = kSelectionGold;
    selection.SetActive(false);
    // 2 portrait holder > 0 portrait.
    UiNode& holder = hud::AddBox(card, "portraitHolder", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -4.0f}, {kPortraitSize, kPortraitSize});
    auto& holderFrame = hud::AddPicture(holder, kNoSprite, {0.02f, 0.02f, 0.02f, 1.0f});
    holderFrame.outlineThickness = 1.0f;
    holderFrame.outlineColor = hud::kFrameColor;
    hud::AddPicture(hud::AddFill(holder, "portrait", 2.0f), kNoSprite, Color::Clear());
    // 3-5 needs.
    AddNeedRow(card, "health", -84.0f, icons.health, {0.9f, 0.3f, 0.3f, 1.0f});
    AddNeedRow(card, "radiation", -100.0f, icons.radiation, {0.85f, 0.85f, 0.2f, 1.0f});
    AddNeedRow(card, "hunger", -116.0f, icons.hunger, {0.8f, 0.6f, 0.35f, 1.0f});
    // 6 swap button, at the portrait's lower left corner.
    UiNode& swap = hud::AddBox(card, "swapButton", {0.5f, 1.0f}, {0.5f, 0.5f}, {-26.0f, -58.0f}, {20.0f, 20.0f});
    hud::AddPanelLook(swap, hud::kButtonColor).outlineThickness = 1.0f;
    hud::AddPicture(hud::AddFill(swap, "icon", 2.0f), icons.swap, hud::kCaptionColor);
    // 7 weapon slot.
    AddWeaponSlot(card);
    // 8 job label, a strip over the portrait's top edge.
    UiNode& job = hud::AddBox(card, "job", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -5.0f}, {kPortraitSize - 2, 13.0f});
    hud::AddPicture(job, kNoSprite, {0.0f, 0.0f, 0.0f, 0.7f});
    hud::AddLabel(job, "text", "", 10.0f, {0.95f, 0.85f, 0.5f, 1.0f}, UiAlign::middleCenter);
    job.SetActive(false);
    // 9 VIP marker, at the portrait's upper left corner.
    UiNode& vip = hud::AddBox(card, "vip", {0.5f, 1.0f}, {0.5f, 0.5f}, {-31.0f, -6.0f}, {18.0f, 18.0f});
    hud::AddPicture(vip, icons.vip, {1.0f, 0.85f, 0.2f, 1.0f});
    vip.SetActive(false);
    // 10 hit flash: shown by enabling its image.
    UiNode& hit = hud::AddFill(card, "hitFlash");
    hud::AddPicture(hit, kNoSprite, {0.5019608f, 0.0f, 0.0f, 0.5f}).SetEnabled(false);
    // 11 hover frame, shown while the pointer rests on the card.
    UiNode& hover = hud::AddFill(card, "hover");
    auto& hoverLine = hud::AddPicture(hover, kNoSprite, Color::Clear());
    hoverLine.outlineThickness = 1.5f;
    hoverLine.outlineColor = kHoverWhite;
    hover.SetActive(false);
    // 12 healing effect, rising over the portrait.
    UiNode& heal = hud::AddBox(card, "healing", {0.5f, 0.5f}, {0.5f, 0.5f}, kHealingStart, {26.0f, 26.0f});
    hud::AddPicture(heal, icons.healing, {0.35f, 0.95f, 0.4f, 1.0f});
    heal.SetActive(false);
    // 13 radiation flash over the whole card; its tint carries the flash's colour.
    UiNode& rad = hud::AddFill(card, "radiationFlash");
    hud::AddPicture(rad, kNoSprite, {1.0f, 1.0f, 1.0f, 0.55f});
    rad.SetActive(false);
    // 14 level-up marker, at the portrait's upper right corner.
    UiNode& levelUp = hud::AddBox(card, "levelUp", {0.5f, 1.0f}, {0.5f, 0.5f}, {31.0f, -6.0f}, {18.0f, 18.0f});
    hud::AddPicture(levelUp, icons.levelUp, {0.4f, 1.0f, 0.45f, 1.0f});
    levelUp.SetActive(false);
    // 15 floating text.
    UiNode& floating = hud::AddBox(card, "floatingText", {0.5f, 0.5f}, {0.5f, 0.5f}, kFloatingTextStart, {kWidth * 1.6f, 20.0f});
    auto& floatingText = hud::AddText(floating, "", 14.0f, Color::White(), UiAlign::middleCenter);
    floatingText.outlineDistance = 1.0f;
    floating.SetActive(false);
    // 16 attack signal, over the portrait.
    UiNode& signal = hud::AddBox(card, "attackSignal", {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -35.0f}, {36.0f, 36.0f});
    hud::AddPicture(signal, icons.attackSignal, {1.0f, 0.2f, 0.15f, 0.9f});
    signal.SetActive(false);

    auto& behaviour = card.Add<CharacterCard>();
    behaviour.indexOfCharacterCard = index;
    behaviour.manager = manager;
    behaviour.generator = generator;
    card.Add<UiButton>().onClick = [&behaviour](PointerButton) { behaviour.PressTheCard(); };
    auto& look = card.Add<MouseOver>();
    look.mouseOverObject = &hover;
    look.isButton = false;
    swap.Add<UiButton>().onClick = [&behaviour](PointerButton) { behaviour.PressTheSwap(); };
    swap.Add<OnlyButton>();
    return card;
}
