// GameManager: the survivor sheet
//   OnPressCharacter          a member card clicked: that member chosen, drawn, the sheet opened
//   PressCloseCharacterStats
//   RefreshCharacterStats     the 13 steps into survivorSheet: stats, damage, power, bars,
//                             equipment, owned perks, level, points, plus buttons, the tree
//   SetDisplayPerks, PressDisplayPerks, IncreaseStatButton, SelectPerk, PressAcceptPerk
//   RenameCharacter           the name field committed (cleaned, at most 20 characters)
//   GetPerkImageAccordingToPerkIndex, SetPerkTooltip
// The widgets that draw survivorSheet are in interface/GameManager_SheetPanels.cpp.

#include "startup/GameManager.h"

#include "groups/CharacterObject.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "records/BaseStat.h"
#include "records/CharacterStats.h"
#include "interface/SurvivorName.h"
#include "records/PerkRules.h"
#include "world/MapGenerator.h"

#include <algorithm>
#include <string>

namespace {

constexpr Color kBonusYellow{1.0f, 210.0f / 255.0f, 0.0f, 1.0f};
constexpr Color kDarkRed{128.0f / 255.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kOrange{1.0f, 0.75f, 0.0f, 1.0f};
constexpr Color kOpenBackground{1.0f, 1.0f, 1.0f, 40.0f / 255.0f};
constexpr Color kLockedBackground{0.2f, 0.2f, 0.2f, 40.0f / 255.0f};
constexpr Color kLockedIcon{0.2f, 0.2f, 0.2f, 1.0f};
// Has to equal the length of the array GetPerkButtonStates returns, since one index walks both
// that array and the sheet's tree.
constexpr int kTreeButtons = 18;
constexpr int kFirstTreePerk = 50;
constexpr std::size_t kNameLimit = 20;

// Title and description keys of tree perk 50 + k: perk 61 uses the keys numbered 18,
// perks 62-67 those numbered 12-17.
constexpr int kTreeKeyNumber[kTreeButtons] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 12, 13, 14, 15, 16, 17};

// The bar colour of health and hunger: white while above a fifth of the maximum.
Color FifthRule(int current, int max) { return max / 5 < current ? Color::White() : kDarkRed; }

std::string Fraction(int current, int max) { return std::to_string(current) + " / " + std::to_string(max); }

}  // namespace

// Drops unwanted characters, trims spaces, cuts to the limit and trims again. The result is empty
// when nothing usable remains, which RenameCharacter takes as a reason to keep the old name.
std::string CleanSurvivorName(std::string_view typed)
{
    std::string out;
    // Read as unsigned, because the bytes of non-ASCII letters could be negative as plain char and
    // would then fall under the 0x20 test and be lost.
    for (unsigned char c : typed) {
        if (c < 0x20 || c == 0x7F || c == ';' || c == '-' || c == '<' || c == '>') continue;
        out.push_back(static_cast<char>(c));
    }
    const auto first = out.find_first_not_of(' ');
    // Without this exit a name of spaces alone would hand npos to substr, which throws.
    if (first == std::string::npos) return {};
    out = out.substr(first, out.find_last_not_of(' ') - first + 1);
    // Count UTF-8 characters, not bytes.
    std::size_t chars = 0, cut = out.size();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character that has already been counted.
        if ((static_cast<unsigned char>(out[i]) & 0xC0) == 0x80) continue;
        // The cut falls on the first byte of the 21st character, so no character is split. With 25
        // two-byte letters, 20 are kept and the cut is at byte 40.
        if (chars == kNameLimit) {
            cut = i;
            break;
        }
        ++chars;
    }
    out.resize(cut);
    // The cut can leave a space at the end: 19 letters, a space and one more letter keep 20
    // characters, the last a space, and this leaves 19.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

void GameManager::OnPressCharacter(int cardIndex)
{
    // Set ahead of the checks, so it holds even for a click that is turned away below.
    hasSelectedACharacter = true;
    if (IsPanelOpen(EncampmentManagerPanel) || LocationPanel.shown || SplitJoinGroupPanel->IsActiveInHierarchy()) return;
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || cardIndex < 0 || cardIndex >= static_cast<int>(group->listOfCharacters.size())) return;
    KeepSurvivorIndexForSelectedGroup();
    group->currentIndexOfCharDisplaying = cardIndex;
    group->RefreshCharacterPieceDisplaying();
    currentSelectedCharacterIndex = cardIndex;
    // Every frame is cleared before one is lit, so two cards are not marked at once.
    HideAllCharactersCardSelections();
    if (UiNode* card = CharacterCardAt(cardIndex)) card->Child(CharacterCard::kSelectionFrame)->SetActive(true);
    // A sheet on its way out opens again.
    if (!IsPanelOpen(CharacterStatsPanel)) OpenPanelWithAnimationScale(CharacterStatsPanel);
    // Must follow the change of currentSelectedCharacterIndex, which is what the refresh reads to
    // find the member.
    RefreshCharacterStats();
}

void GameManager::PressCloseCharacterStats()
{
    PlayClick();
    ClosePanelWithAnimationScale(CharacterStatsPanel);
    HideAllCharactersCardSelections();
    // Typed text that was not committed is not stored here; the next refresh loads the member's
    // name into the field again.
    isNameEditing = false;
}

// Positions shift when members are removed, so the chosen one is found again by id. With ids 4, 7
// and 9 and 7 chosen at index 1, losing 4 moves the choice to index 0. If the id is gone or
// negative the index becomes -1 and an open sheet closes. Groups other than the selected one are
// ignored.
void GameManager::KeepChosenMemberAfterDeaths(const CharacterObject& group, int chosenId)
{
    if (!generator || generator->selectedCharacterGroup != &group) return;
    int index = -1;
    for (std::size_t i = 0; i < group.listOfCharacters.size(); ++i)
        if (chosenId >= 0 && group.listOfCharacters[i].characterID == chosenId) index = static_cast<int>(i);
    currentSelectedCharacterIndex = index;
    if (!IsPanelOpen(CharacterStatsPanel)) return;
    if (index < 0)
        ClosePanelWithAnimationScale(CharacterStatsPanel);
    else
        RefreshCharacterStats();
}

void GameManager::RefreshCharacterStats()
{
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    const int index = currentSelectedCharacterIndex;
    if (!group || index < 0 || index >= static_cast<int>(group->listOfCharacters.size())) {
        // With nobody valid to draw, the sheet is hidden directly instead of through the closing
        // animation.
        CharacterStatsPanel.shown = false;
        return;
    }
    CharacterStats& m = group->listOfCharacters[static_cast<std::size_t>(index)];
    SurvivorSheetState& s = survivorSheet;
    // Comes before the stats, damage and health below are read from the member.
    m.RefreshStats();
    s.name = m.CharacterName;
    // Whatever was typed but not committed is overwritten here.
    nameFieldText = m.CharacterName;
    // A refresh ends the field's editing, so the field and the shortcuts agree.
    isNameEditing = false;

    // The order must match kBaseStats, because the same index picks the plus button's stat below
    // and the stat raised in IncreaseStatButton.
    const int values[5] = {m.GetStrengh(), m.GetSpeed(), m.GetFocus(), m.GetEndurance(), m.GetIntelligence()};
    const int bonuses[5] = {m.BonusStrength, m.BonusSpeed, m.BonusFocus, m.BonusEndurance, m.BonusIntelligence};
    for (int i = 0; i < 5; ++i) {
        s.stats[i].value = values[i];
        s.stats[i].bonusColour = bonuses[i] >= 1;
    }
    s.damage = std::to_string(m.GetMinDamage()) + "-" + std::to_string(m.GetMaxDamage());
    // The power figure belongs to the whole group and is written straight into its widget, not
    // into survivorSheet. Each link is checked, so a missing widget just skips it.
    if (CharactersGroupInfoPanel)
        if (UiNode* power = CharactersGroupInfoPanel->Child(1); power && power->Child(2))
            if (UiText* t = power->Child(2)->Get<UiText>()) t->text = std::to_string(group->GetPowerAttack());

    const int maxHealth = m.GetMaxHealth();
    // The test for a positive maximum avoids dividing by zero, and the cast keeps the fraction.
    // With a maximum of 100 the bar is dark red at 20 and white at 21, since the fifth itself
    // still counts as low.
    s.bars[0] = {Fraction(m.currentHealth, maxHealth), maxHealth > 0 ? float(m.currentHealth) / maxHealth : 0.0f,
                 FifthRule(m.currentHealth, maxHealth)};
    // Here a high value is the bad one: 49 is orange, 50 to 89 white, and 90 or more dark red.
    const Color radiation = m.currentRadiation >= 90 ? kDarkRed : m.currentRadiation >= 50 ? Color::White() : kOrange;
    s.bars[1] = {Fraction(m.currentRadiation, m.maxRadiation),
                 m.maxRadiation > 0 ? float(m.currentRadiation) / m.maxRadiation : 0.0f, radiation};
    s.bars[2] = {Fraction(m.currentHunger, m.maxHunger), m.maxHunger > 0 ? float(m.currentHunger) / m.maxHunger : 0.0f,
                 FifthRule(m.currentHunger, m.maxHunger)};

    // Gives a pointer into the member's own slot, or null when it is empty. It holds only while
    // the member stays in place in the group's list, so changes there call for a new refresh.
    auto item = [](const std::optional<Item>& slot) { return slot ? &*slot : nullptr; };
    s.equipment = {item(m.EquipmentHelmetItem), item(m.EquipmentClothItem), item(m.EquipmentAcessoryItem1),
                   item(m.EquipmentAcessoryItem2), item(m.EquipmentWeaponItem), item(m.EquipmentWeaponSecondaryItem)};
    s.ownedPerks = m.perks;
    s.levelText = Localized("level") + " " + std::to_string(m.currentLevel) + "\n" + std::to_string(m.xp) + " / " +
                  std::to_string(m.GetXPThreshold());

    if (m.unspendedLevelPoint < 1) {
        for (auto& row : s.stats) row.plusShown = false;
        s.pointsShown = false;
        s.treeShown = false;
        s.acceptShown = false;
        return;
    }
    // While a point is unspent, each refresh unfolds the perks again, even if they were folded by
    // hand.
    SetDisplayPerks(true);
    s.pointsShown = true;
    s.points = m.unspendedLevelPoint;
    for (int i = 0; i < 5; ++i) s.stats[i].plusShown = IsStatRaiseOffered(m, kBaseStats[i]);
    // Past 17 perks the tree is left as the last refresh left it.
    if (!IsPerkChoiceOffered(m)) return;
    s.treeShown = true;
    s.acceptShown = false;
    // A refresh that offers the tree drops the pending choice along with its mark, so a perk
    // picked before raising a stat has to be picked again.
    selectedPerkToAdd = -1;
    const std::array<PerkButtonState, 18> states = GetPerkButtonStates(m);
    for (int k = 0; k < kTreeButtons; ++k) {
        SurvivorSheetState::TreeButton& b = s.tree[k];
        b.marked = false;
        // There are three looks: hidden buttons are not drawn, open ones are bright and clickable,
        // and the rest are drawn dark and cannot be clicked.
        b.shown = states[k] != PerkButtonState::hidden;
        b.interactable = states[k] == PerkButtonState::open;
        b.background = b.interactable ? kOpenBackground : kLockedBackground;
        b.icon = b.interactable ? Color::White() : kLockedIcon;
    }
}

// Keeps isDisplayingPerks, the sheet's flag and the arrow in step, so change the state through
// here and not one by one.
void GameManager::SetDisplayPerks(bool value)
{
    isDisplayingPerks = value;
    survivorSheet.perksShown = value;
    survivorSheet.arrowDegrees = value ? 0.0f : 180.0f;
}

void GameManager::PressDisplayPerks()
{
    PlayClick();
    SetDisplayPerks(!isDisplayingPerks);
}

namespace {

// Null covers no map, no selected group and an index out of range. The pointer leads into the
// group's list, so use it at once and do not keep it past a change to that list.
CharacterStats* ChosenMember(MapGenerator* generator, int index)
{
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || index < 0 || index >= static_cast<int>(group->listOfCharacters.size())) return nullptr;
    return &group->listOfCharacters[static_cast<std::size_t>(index)];
}

}  // namespace

void GameManager::IncreaseStatButton(int statToIncrease)
{
    PlayClick();
    CharacterStats* m = ChosenMember(generator, currentSelectedCharacterIndex);
    if (m && statToIncrease >= 0 && statToIncrease < 5) RaiseStatWithLevelPoint(*m, kBaseStats[statToIncrease]);
    // Runs even if no stat was raised, so the sheet goes back to the member's present numbers in
    // either case.
    RefreshCharacterStats();
    if (generator && generator->selectedCharacterGroup) ShowAndRefreshCharacterGroupInfo(*generator->selectedCharacterGroup);
}

// Takes the perk's id, not the button's position: 61 becomes index 11. Ids outside 50 to 67 are
// ignored. This only marks the choice; the member is untouched until PressAcceptPerk.
void GameManager::SelectPerk(int perkButtonNumber)
{
    const int k = perkButtonNumber - kFirstTreePerk;
    if (k < 0 || k >= kTreeButtons) return;
    for (auto& b : survivorSheet.tree) b.marked = false;
    survivorSheet.acceptShown = true;
    survivorSheet.tree[k].marked = true;
    selectedPerkToAdd = perkButtonNumber;
}

void GameManager::PressAcceptPerk()
{
    PlayClick();
    CharacterStats* m = ChosenMember(generator, currentSelectedCharacterIndex);
    // The rules refuse what the sheet does not offer (a locked or held perk, no point).
    if (m && selectedPerkToAdd >= 0) AcceptLevelUpPerk(*m, selectedPerkToAdd);
    // Refreshing after the perk is taken redraws the stats and owned perks, and hides the tree if
    // no point is left.
    RefreshCharacterStats();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group) return;
    if (GroupInventoryPanel->IsActiveInHierarchy()) RefreshGroupInventoryPanel(*group);
    ShowAndRefreshCharacterGroupInfo(*group);
}

// Goes through the field, so a name passed in gets the same cleaning as a typed one.
void GameManager::RenameCharacter(std::string_view newName)
{
    nameFieldText = std::string(newName);
    RenameCharacter();
}

void GameManager::RenameCharacter()
{
    isNameEditing = false;
    CharacterStats* m = ChosenMember(generator, currentSelectedCharacterIndex);
    if (!m) return;
    const std::string name = CleanSurvivorName(nameFieldText);
    // An input such as ";--" cleans to nothing and leaves the old name standing.
    if (!name.empty()) m->SetCharacterName(name);
    // Read back from the member, so the field shows the name actually held and not the raw typing.
    nameFieldText = m->CharacterName;
    survivorSheet.name = m->CharacterName;
}

// Ids fall into three bands of 18, each with its own list, so 103 is mutation sprite 3. An id
// between the bands, or one past the end of a short list, gives kNoSprite.
SpriteId GameManager::GetPerkImageAccordingToPerkIndex(int perkIndex) const
{
    auto at = [](const std::vector<SpriteId>& sprites, int i) {
        return i >= 0 && i < static_cast<int>(sprites.size()) ? sprites[static_cast<std::size_t>(i)] : kNoSprite;
    };
    if (perkIndex >= 0 && perkIndex <= 17) return at(professionSprites, perkIndex);
    if (perkIndex >= 50 && perkIndex <= 67) return at(perkSprites, perkIndex - 50);
    if (perkIndex >= 100 && perkIndex <= 117) return at(mutationPerkSprites, perkIndex - 100);
    return kNoSprite;
}

void GameManager::SetPerkTooltip(int perkIndex)
{
    // The tree's perks get the opposite offset to the other two kinds, so their tooltip opens on
    // the other side.
    perkTooltip.distanceX = perkIndex >= 50 && perkIndex <= 67 ? -420.0f : 420.0f;
    if (perkIndex >= 0 && perkIndex <= 17) {
        perkTooltip.title = "profession" + std::to_string(perkIndex);
        perkTooltip.description = "professionDesc" + std::to_string(perkIndex);
    } else if (perkIndex >= 50 && perkIndex <= 67) {
        // Goes through the table because ids and key numbers part ways at 61, which uses perk18,
        // while 62 uses perk12.
        const int n = kTreeKeyNumber[perkIndex - 50];
        perkTooltip.title = "perk" + std::to_string(n);
        perkTooltip.description = "perkDesc" + std::to_string(n);
    } else if (perkIndex >= 100 && perkIndex <= 117) {
        // Mutation keys count from 1, so 100 gives 1 and 117 gives 18, whereas profession keys
        // count from 0. An id outside all the bands leaves the previous title and description in
        // place.
        perkTooltip.title = "mutationPerk" + std::to_string(perkIndex - 99);
        perkTooltip.description = "mutationPerkDesc" + std::to_string(perkIndex - 99);
    }
}
