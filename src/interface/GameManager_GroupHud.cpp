// GameManager: the group display.
//   BuildGroupHud, RefreshGroupHudTexts   onto the canvas, labels in the current language
//   RefreshActionPointsText               the action-point number alone (a walk's hop)
//   ShowAndRefreshCharacterGroupInfo      the ordered rebuild:
//     1 panels shown, cards hidden (and their frames unless the survivor sheet is open)
//     2 the group's map labels and figure
//     3 one card per member (RefreshMemberCard)
//     4 action points, attack power, members / limit
//     5-15 place, throw, car sections, push, enter, exit, chop, explore, build, camp,
//          story buttons (FitActionButtons over GatherHexFacts)
//   SetHideCharacterGroupInfo, ResetAllPreviousCharacterListings,
//   HideAllCharactersCardSelections, CharacterCardAt, GetCorrectPortraitSurvivorAccordingToID
//   CameraFollowsGroup, AutoTurnButton   the toggles
//   SetCharactersThatCanAttack, HideAllCharactersThatCanAttackSignal   attack signals
//   card effects        radiation flash, floating text, healing rise, hit flash
//   weapon swap         SwapToTheAlternativeWeapon, SwapAllToAlternativeWeapon
//   UpdateGroupHud, GetGroupHudState
#include "startup/GameManager.h"

#include "camp/CarObject.h"
#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "interface/HudNodes.h"
#include "platform/Log.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "platform/UiImage.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"
#include "world/MapGenerator.h"
#include "world/WalkableCell.h"

#include <algorithm>
#include <utility>

namespace {

// Character IDs run through both portrait lists in one sequence: 0 to 19 index malePortraits, 20
// to 39 index femalePortraits after subtracting 20.
constexpr int kSurvivorPortraitsPerGender = 20;
// Alpha starts at 0, so the tween to 1 in SetRadiationDamageEffectOnCharPortrait fades the flash
// in.
constexpr Color kRadiationFlashColor{1.0f, 0.8329726f, 0.0f, 0.0f};
constexpr float kRadiationFlashSeconds = 0.5f;
constexpr int kRadiationFlashLoops = 3;
constexpr Color kFloatingTextColor{1.0f, 0.802416f, 0.0f, 1.0f};
constexpr float kFloatingTextStartScale = 1.75f;
constexpr float kFloatingTextRise = 40.0f;
// Half-transparent dark red. The alpha stays fixed here, because CharacterCardHitFlash shows and
// hides the flash by enabling the image.
constexpr Color kHitFlashColor{0.5019608f, 0.0f, 0.0f, 0.5f};
constexpr Color kNoPortraitColor{0.18f, 0.18f, 0.16f, 1.0f};

// A null node gives a null text, so lookups can be chained without a check at each step.
UiText* TextAt(UiNode* node)
{
    return node ? node->Get<UiText>() : nullptr;
}

// The text of a holder's child `child`.
UiText* ChildText(UiNode* node, int child)
{
    return node ? TextAt(node->Child(child)) : nullptr;
}

// A null text is ignored. The value is taken by copy and moved in, so callers can hand over a
// temporary without a second copy.
void SetText(UiText* text, std::string value)
{
    if (text) text->text = std::move(value);
}

void SetShown(UiNode* node, bool shown)
{
    if (node) node->SetActive(shown);
}

// Asks about the whole parent chain: a node that is active itself still counts as not shown while
// a parent is hidden.
bool IsShown(const UiNode* node) { return node && node->IsActiveInHierarchy(); }

std::string TextOf(const UiNode* node)
{
    const UiText* text = node ? node->Get<UiText>() : nullptr;
    return text ? text->text : std::string();
}

// The number lives in child 0 of the holder. The colour is written on both outcomes, so a member
// who recovers goes back from red to grey.
void SetNeedText(UiNode* holder, int current, int maximum, bool warning)
{
    if (UiText* text = ChildText(holder, 0)) {
        text->text = FormatNeed(current, maximum);
        text->color = warning ? hud::kWarningRed : hud::kTextGrey;
    }
}

}  // namespace

// Moves the existing display under the given canvas. The canvas pointer is stored only after the
// move succeeds, so on failure the earlier canvas and labels stay untouched.
void GameManager::BuildGroupHud(UiNode& canvasRoot)
{
    if (!hudRoot) return;
    if (!hudRoot->SetParent(canvasRoot)) {
        LogError("GameManager::BuildGroupHud: the group display cannot move onto that canvas");
        return;
    }
    canvas = &canvasRoot;
    RefreshGroupHudTexts();
}

// Run again after a language change: hudLabels pairs each fixed text with its key, while the two
// toggles take their word from the current flag because it depends on state as well as language.
void GameManager::RefreshGroupHudTexts()
{
    for (auto& [text, key] : hudLabels) text->text = Localized(key);
    RefreshItemPanelTexts();
    if (UiText* state = ChildText(ButtonFollowGroupCamera, 1)) state->text = Localized(isFollowCamera ? "on" : "off");
    if (UiText* state = ChildText(ButtonAutoTurn, 1)) state->text = Localized(canPassTurnByAutoTurn ? "on" : "off");
}

// The sound callback may be unset, in which case clicks are silent.
void GameManager::PlayClick()
{
    if (playInterfaceSound) playInterfaceSound(InterfaceSound::soundClick);
}

// Returns the card for a member position, creating cards until the list is long enough. With 2
// cards and index 4, it makes cards 2, 3 and 4 and returns the last. Only a negative index gives
// null, so callers with a valid member index use the result unchecked.
UiNode* GameManager::CharacterCardAt(int index)
{
    if (index < 0) return nullptr;
    while (static_cast<int>(characterGroupListingList.size()) <= index) {
        // The number given to the new card is the list size before the push, which keeps a card's
        // own number equal to its position in the list.
        const int next = static_cast<int>(characterGroupListingList.size());
        UiNode& card = CharacterCard::Make(*CharactersViewPanel, next, this, generator, hudIcons);
        // New cards start hidden; RefreshMemberCard shows those that have a member, so cards made
        // to fill a gap do not appear empty.
        card.SetActive(false);
        characterGroupListingList.push_back(&card);
    }
    return characterGroupListingList[static_cast<std::size_t>(index)];
}

// Unlike CharacterCardAt this does not create a card. The effects use it, since an effect on a
// card that was never built has nothing to play on; the caller's name goes into the warning.
UiNode* GameManager::ExistingCard(int index, const char* caller) const
{
    if (index >= 0 && index < static_cast<int>(characterGroupListingList.size()))
        return characterGroupListingList[static_cast<std::size_t>(index)];
    LogWarning(std::string("GameManager::") + caller + ": no survivor card " + std::to_string(index));
    return nullptr;
}

// Maps an ID to a list and a position in it: ID 23 becomes femalePortraits[3]. An ID outside 0 to
// 39, or one beyond the loaded portraits, gives kNoSprite.
SpriteId GameManager::GetCorrectPortraitSurvivorAccordingToID(int charID) const
{
    const std::vector<SpriteId>& portraits = charID < kSurvivorPortraitsPerGender ? malePortraits : femalePortraits;
    const int index = charID < kSurvivorPortraitsPerGender ? charID : charID - kSurvivorPortraitsPerGender;
    // A negative ID has picked the male list above, and is rejected here before anything is read.
    // ID 40 becomes index 20 and is refused even if the female list is longer.
    if (charID < 0 || index >= kSurvivorPortraitsPerGender || index >= static_cast<int>(portraits.size())) return kNoSprite;
    return portraits[static_cast<std::size_t>(index)];
}

void GameManager::SetHideCharacterGroupInfo()
{
    for (UiNode* panel : {CharactersViewPanel, CharactersActionPanel, CharactersGroupInfoPanel}) SetShown(panel, false);
}

// Hides cards from position keepFirst onward and leaves the earlier ones as they are. With 5 cards
// and keepFirst 3, cards 3 and 4 are hidden. The cards stay in the list for reuse.
void GameManager::ResetAllPreviousCharacterListings(int keepFirst)
{
    for (std::size_t i = 0; i < characterGroupListingList.size(); ++i)
        if (static_cast<int>(i) >= keepFirst) characterGroupListingList[i]->SetActive(false);
}

void GameManager::HideAllCharactersCardSelections()
{
    for (UiNode* card : characterGroupListingList) SetShown(card->Child(CharacterCard::kSelectionFrame), false);
}

// The survivor index is a position inside one group, so it loses its meaning when another group is
// selected. The last group is remembered by address and compared; a different one, or none, resets
// the index to -1.
void GameManager::KeepSurvivorIndexForSelectedGroup()
{
    const CharacterObject* selected = generator ? generator->selectedCharacterGroup : nullptr;
    // Refreshes of the same group leave here, which keeps the player's chosen survivor across
    // them.
    if (selected == survivorIndexGroup) return;
    survivorIndexGroup = selected;
    currentSelectedCharacterIndex = -1;
}

// Rewrites one card from the member's current data. Each marker is set to shown or hidden
// explicitly, because a card belongs to a position and may have displayed a different member, or
// another group's, before this.
void GameManager::RefreshMemberCard(int index, CharacterStats& member)
{
    UiNode* card = CharacterCardAt(index);
    card->SetActive(true);
    SetText(ChildText(card, CharacterCard::kName), member.CharacterName);

    UiNode* weaponSlot = card->Child(CharacterCard::kWeaponSlot);
    if (member.EquipmentWeaponItem) {
        SetShown(weaponSlot, true);
        // The item is held in an optional-like field; the expression turns it into the plain
        // pointer the call takes, which is valid only inside this branch.
        SetCorrectItemImageAccordingToItem(*weaponSlot, &*member.EquipmentWeaponItem);
    } else {
        SetShown(weaponSlot, false);
    }
    // This sits in the refresh itself, so a member who still meets the low-health test asks for
    // the message again on each refresh. Adding refreshes can therefore do more than redraw.
    if (PostsLowHealthLine(member.currentHealth)) SetMessageLowHealth(index, member);

    if (UiNode* holder = card->Child(CharacterCard::kPortraitHolder)) {
        if (UiImage* portrait = holder->Child(0) ? holder->Child(0)->Get<UiImage>() : nullptr) {
            portrait->sprite = GetCorrectPortraitSurvivorAccordingToID(member.characterID);
            // Without a sprite the image becomes a plain dark tile. White restores the untinted
            // picture when the card later gets a member with a portrait.
            portrait->color = portrait->sprite == kNoSprite ? kNoPortraitColor : Color::White();
        }
    }
    SetNeedText(card->Child(CharacterCard::kHealthHolder), member.currentHealth, member.GetMaxHealth(),
                IsHealthWarning(member.currentHealth));
    SetNeedText(card->Child(CharacterCard::kRadiationHolder), member.currentRadiation, member.maxRadiation,
                IsRadiationWarning(member.currentRadiation));
    SetNeedText(card->Child(CharacterCard::kHungerHolder), member.currentHunger, member.maxHunger,
                IsHungerWarning(member.currentHunger));
    SetShown(card->Child(CharacterCard::kVipMarker), member.isVIP);
    SetShown(card->Child(CharacterCard::kLevelUpMarker), member.unspendedLevelPoint > 0);

    UiNode* job = card->Child(CharacterCard::kJobLabel);
    const std::string_view jobKey = JobLabelKey(member.currentJob);
    SetShown(job, !jobKey.empty());
    // An empty key means the job has no label; the holder is then hidden and its old text left
    // alone.
    if (!jobKey.empty()) SetText(ChildText(job, 0), Localized(jobKey));
}

// Collects what FitActionButtons needs to know about the group and its hex. The facts that come
// from the group alone are filled first, so they hold even without a map; the map facts then keep
// their defaults.
GroupHexFacts GameManager::GatherHexFacts(const CharacterObject& group) const
{
    GroupHexFacts facts;
    facts.onlyDogs = group.GroupOnlyHasDogs();
    facts.insideCar = group.isInsideCar;
    facts.hasPlaceableItem = group.HasAnyPlacebleItem();
    facts.hasThrowableItem = group.HasAnyThrowableItem();
    facts.firearmReady = group.HasAtLeast1FireArmCharacterEnable();
    if (!generator) return facts;
    const MapGenerator& map = *generator;
    const HexPoint at = group.myPoint;
    facts.carHere = map.HasAnyCarPlace(at);
    facts.moreThanOneCarHere = map.HasMoreThanOneCarPlace(at);
    // Set only when a car stands on the hex, so read it together with carHere.
    if (const CarObject* car = map.GetCarPlaceWithThePoint(at)) facts.carHereIsWreck = car->IsCarWreck();
    if (const WalkableCell* cell = map.CellAt(at)) {
        // Tells a hex with no cell apart from a cell that is not normal ground; normalGround alone
        // would look the same if its default is false.
        facts.cellKnown = true;
        facts.normalGround = cell->isNormalGround();
        facts.cellHasLocation = cell->HasLocation;
    }
    facts.borderCell = map.IsAnEndPoint(at);
    facts.forest = map.IsCurrentPositionForestThatCanBeChopped(group);
    facts.inLootableLocation = map.IsCharacterInLocationButNotAnyEncampment(group);
    facts.inPlayerEncampment = map.IsInLocationPlayerEncampment(group);
    facts.inResearchStation = map.IsInLocationResearchCenter(group);
    facts.inIndustrialComplex = map.IsInLocationIndustrialComplex(group);
    facts.inMilitaryBase = map.IsInLocationMilitaryBase(group);
    facts.inNuclearPlant = map.IsInLocationNuclearPlant(group);
    facts.inCity = map.IsInLocationCity(group);
    facts.inLaunchSite = map.IsInLocationLaunchSite(group);
    return facts;
}

// Writes the same text node as step 4 of ShowAndRefreshCharacterGroupInfo, without touching cards
// or buttons. A change of that node's position in the panel must be made in both, and in
// GetGroupHudState.
void GameManager::RefreshActionPointsText(const CharacterObject& group)
{
    if (CharactersGroupInfoPanel) SetText(ChildText(CharactersGroupInfoPanel->Child(0), 2), std::to_string(group.actionPoints));
}

// Needs the panels and buttons to exist, as they are used unchecked; only the map may be absent.
// The order matters: the button choice is computed once from the group's state and then applied,
// and the quick car section is touched by two steps, of which the later one decides.
void GameManager::ShowAndRefreshCharacterGroupInfo(CharacterObject& thisCharacterGroup)
{
    CharacterObject& group = thisCharacterGroup;
    // Done before anything is drawn, so a newly selected group does not inherit the survivor index
    // of the previous one.
    KeepSurvivorIndexForSelectedGroup();
    // 1
    for (UiNode* panel : {CharactersViewPanel, CharactersActionPanel, CharactersGroupInfoPanel}) panel->SetActive(true);
    // Only the cards past the group are hidden: the members' own stay up (RefreshMemberCard
    // shows them), so a refresh does not hide and show every card again.
    ResetAllPreviousCharacterListings(static_cast<int>(thisCharacterGroup.listOfCharacters.size()));
    // While the survivor sheet is open, the frame marks whose sheet it is, so a refresh must leave
    // it in place.
    if (!CharacterStatsPanel.shown) HideAllCharactersCardSelections();
    // 2
    group.RefreshActionPointsUI();
    group.RefreshCharacterPieceDisplaying();
    // 3
    const int members = static_cast<int>(group.listOfCharacters.size());
    LayoutCardRows(members);
    for (int i = 0; i < members; ++i) RefreshMemberCard(i, group.listOfCharacters[static_cast<std::size_t>(i)]);
    // 4
    UiNode* info = CharactersGroupInfoPanel;
    SetText(ChildText(info->Child(1), 2), std::to_string(group.GetPowerAttack()));
    SetText(ChildText(info->Child(0), 2), std::to_string(group.actionPoints));
    // Shown as members over limit, for example 3/6 for three members and a limit of six.
    SetText(ChildText(info->Child(8), 1), std::to_string(members) + "/" + std::to_string(characterMaxLimit));

    StoryFacts story;
    story.currentStoryStage = currentStoryStage;
    story.hasComputerStabilizer = hasComputerStabilizer;
    story.hasPropellant = hasPropellant;
    story.hasIgnitionCodes = hasIgnitionCodes;
    story.hasRocketGuidanceBoard = hasRocketGuidanceBoard;
    story.hasRocketLifeSupport = hasRocketLifeSupport;
    // All the button decisions come from this one result; the steps below only apply it, so a
    // change in when a button appears belongs in FitActionButtons or its facts.
    const ActionButtonsFit fit = FitActionButtons(GatherHexFacts(group), story);
    // 5, 6
    Button_Place->SetActive(fit.place);
    // The look is refreshed only for a button that is shown. The throw button follows the same
    // pattern.
    if (fit.place) RefreshPlaceWeaponsButton();
    Button_Throw->SetActive(fit.throwItems);
    if (fit.throwItems) RefreshThrowWeaponsButton();
    // 7
    UiNode* inCarSection = info->Child(2);
    // Both car sections live in the info panel: child 2 for the car the group rides in, child 7
    // for the quick view used with pushing.
    UiNode* quickCarSection = info->Child(7);
    if (!fit.inCarSection) {
        SetShown(inCarSection, false);
        CarPanel->SetActive(false);
        Button_ShootDriveBy->SetActive(false);
        // Leaving the car has to silence its loop here, since the fuel check below runs only for a
        // group inside a car.
        ambientInsideCarSound.Stop();
    } else {
        SetShown(quickCarSection, false);
        SetShown(inCarSection, true);
        CarPanel->SetActive(true);
        RefreshCarPanel(group);
        const int carIndex = group.currentIndexOfCarDriving;
        // The driving index is checked against the car list before use. No map, a negative index
        // or one past the end counts as a car without fuel, which stops the sound.
        const bool carKnown = generator && carIndex >= 0 && carIndex < static_cast<int>(generator->listOfUsableCars.size());
        const bool hasFuel = carKnown && generator->listOfUsableCars[static_cast<std::size_t>(carIndex)]->fuelRemaining >= 1;
        // Play is called only when the sound is not already running, so frequent refreshes do not
        // restart the loop.
        if (!hasFuel)
            ambientInsideCarSound.Stop();
        else if (!ambientInsideCarSound.isPlaying)
            ambientInsideCarSound.Play();
        Button_ShootDriveBy->SetActive(fit.shootDriveBy);
    }
    // 8
    if (!fit.pushCar) {
        Button_PushCar->SetActive(false);
        // Runs after step 7, so this branch settles the quick section's visibility whether or not
        // the group is in a car.
        SetShown(quickCarSection, false);
    } else {
        Button_PushCar->SetActive(true);
        SetShown(quickCarSection, true);
        RefreshQuickCarInfo();
        // Opened once: a refresh while it is up would restart its animation.
        if (!HasShowCarInfoTut && hasTutorialTooltips && !TutorialCarInfo.shown) OpenPanelWithAnimationScale(TutorialCarInfo);
    }
    // 9-11
    Button_EnterCar->SetActive(fit.enterCar);
    Button_ExitCar->SetActive(fit.exitCar);
    Button_CollectWood->SetActive(fit.collectWood);
    // 12
    Button_Explore->SetActive(fit.explore);
    // The label follows the shown group: another group's auto-explore must not show here.
    SetText(ChildText(Button_Explore, 2), Localized(group.isAutoSearchLoot ? "autoexplore" : "explore"));
    // The city panel has no condition of its own; it appears exactly when exploring is offered.
    CityPanel->SetActive(fit.explore);
    if (fit.explore && generator) {
        if (const Location* location = generator->GetLocationWithThePoint(group.myPoint)) {
            SetText(TextAt(CityPanel->Child(0)), location->locationName);
            UiNode* explored = CityPanel->Child(1);
            SetText(ChildText(explored, 0), FormatExploredShare(location->locationAreaExplored));
            // The share is a percentage and the bar wants 0 to 1: 45 gives 0.45, and anything
            // above 100 is held at a full bar. The bar and its fill are optional in the layout.
            if (UiNode* bar = explored->Child(1); bar && bar->Child(0))
                if (auto* fill = bar->Child(0)->Get<UiImage>()) fill->fillAmount = std::clamp(location->locationAreaExplored / 100.0f, 0.0f, 1.0f);
        }
    }
    // 13-15
    Button_Build->SetActive(fit.build);
    Button_ManageCamp->SetActive(fit.manageCamp);
    Button_SearchComputerStabilizer->SetActive(fit.searchComputerStabilizer);
    Button_SearchPropellant->SetActive(fit.searchPropellant);
    Button_SearchIgnitionCodes->SetActive(fit.searchIgnitionCodes);
    Button_SearchRocketGuidanceBoard->SetActive(fit.searchRocketGuidanceBoard);
    Button_SearchRocketLifeSupport->SetActive(fit.searchRocketLifeSupport);
    Button_LaunchRocket->SetActive(fit.launchRocket);
}

// Flips the flag first and then derives the word from it, the same way RefreshGroupHudTexts does,
// so label and flag agree after a click or a language change.
void GameManager::CameraFollowsGroup()
{
    PlayClick();
    isFollowCamera = !isFollowCamera;
    SetText(ChildText(ButtonFollowGroupCamera, 1), Localized(isFollowCamera ? "on" : "off"));
}

void GameManager::AutoTurnButton()
{
    PlayClick();
    canPassTurnByAutoTurn = !canPassTurnByAutoTurn;
    SetText(ChildText(ButtonAutoTurn, 1), Localized(canPassTurnByAutoTurn ? "on" : "off"));
}

// Records the request, then sets the attack signal on the cards of attack-ready members. The
// record keeps the addresses of both groups, so they must outlive it or
// HideAllCharactersThatCanAttackSignal must clear it first.
void GameManager::SetCharactersThatCanAttack(bool hasEnemyNear, const CharacterObject& characterGroupSelected,
                                             const CharacterObject& characterGroupToAttack)
{
    attackSignals = {true, hasEnemyNear, &characterGroupSelected, &characterGroupToAttack};
    // The selected group is the map's, whoever the caller names.
    CharacterObject* selected = generator ? generator->selectedCharacterGroup : nullptr;
    if (!selected) return;
    // Measured from the map's selected group, not from the group passed in, because the cards
    // marked below are that group's.
    const int distance = MapGenerator::RealDistanceFromPoints(selected->myPoint, characterGroupToAttack.myPoint);
    for (std::size_t i = 0; i < selected->listOfCharacters.size(); ++i) {
        const CharacterStats& member = selected->listOfCharacters[i];
        // A member who cannot attack now is passed over, and the signal on that card is not
        // changed.
        if (!member.isEnableToAttack) continue;
        UiNode* card = CharacterCardAt(static_cast<int>(i));
        SetShown(card->Child(CharacterCard::kAttackSignal), SignalsAttack(member, hasEnemyNear, distance));
    }
}

// Clears the record before the checks, so it is emptied even when the selected group is missing,
// not controllable or not the player's. In those cases the cards are left alone.
void GameManager::HideAllCharactersThatCanAttackSignal()
{
    attackSignals = {};
    const CharacterObject* selected = generator ? generator->selectedCharacterGroup : nullptr;
    if (!selected || !selected->IsControllable || !selected->IsPlayerGroup()) return;
    // The smaller of the two counts: a group may have more members than cards built so far, and
    // hiding a signal is no reason to build one.
    const int members = std::min(static_cast<int>(selected->listOfCharacters.size()),
                                 static_cast<int>(characterGroupListingList.size()));
    for (int i = 0; i < members; ++i)
        SetShown(characterGroupListingList[static_cast<std::size_t>(i)]->Child(CharacterCard::kAttackSignal), false);
}

void GameManager::SetRadiationDamageEffectOnCharPortrait(int indexOfChair)
{
    UiNode* card = ExistingCard(indexOfChair, "SetRadiationDamageEffectOnCharPortrait");
    UiNode* flash = card ? card->Child(CharacterCard::kRadiationFlash) : nullptr;
    if (!flash) return;
    flash->SetActive(true);
    flash->transform.color = kRadiationFlashColor;
    // A second dose during a running flash must not stack another tween on the same transform; the
    // running one carries on.
    if (tweens.IsTweening(flash->transform)) return;
    TweenOptions options;
    options.loops = kRadiationFlashLoops;
    // Each loop reverses direction, so the alpha swings between 0 and 1 instead of jumping back.
    options.pingPong = true;
    tweens.AlphaTo(flash->transform, 1.0f, kRadiationFlashSeconds, std::move(options));
}

// Checks the card and the runner before starting the routine, so a call made too early only logs.
// The routine looks the card up again itself.
void GameManager::SetTextEffectOnCharPortrait(int indexOfChair, const std::string& text)
{
    if (!ExistingCard(indexOfChair, "SetTextEffectOnCharPortrait")) return;
    if (!routineRunner) {
        LogWarning("GameManager::SetTextEffectOnCharPortrait: no interface yet; the text does not float");
        return;
    }
    routineRunner->Start(SetTextTextAnimation(indexOfChair, text), this, "SetTextTextAnimation");
}

// The text is taken by value on purpose: the routine outlives the call that starts it, and a
// reference could point to a string that is already gone. It runs about two seconds: shrink in
// 0.3, rise over 2.0, fade from 1.0 to 1.75, then hide.
Routine GameManager::SetTextTextAnimation(int indexOfChair, std::string text)
{
    UiNode* card = ExistingCard(indexOfChair, "SetTextTextAnimation");
    UiNode* floating = card ? card->Child(CharacterCard::kFloatingText) : nullptr;
    if (!floating) co_return;
    SetText(TextAt(floating), std::move(text));
    // The previous run ended with alpha 0, moved up and scaled to 1, so colour, scale and position
    // are all reset before the node is shown.
    floating->transform.color = kFloatingTextColor;
    floating->SetLocalScale({kFloatingTextStartScale, kFloatingTextStartScale});
    floating->SetAnchoredPosition(CharacterCard::kFloatingTextStart);
    floating->SetActive(true);
    tweens.ScaleTo(floating->transform, {1.0f, 1.0f}, 0.3f);
    tweens.Move(floating->transform, CharacterCard::kFloatingTextStart + Vec2{0.0f, kFloatingTextRise}, 2.0f);
    co_await WaitSeconds{1.0};
    tweens.AlphaTo(floating->transform, 0.0f, 0.75f);
    co_await WaitSeconds{1.0};
    // Reached about 2 seconds in, when the fade is over and the rise is due to end.
    floating->SetActive(false);
}

void GameManager::SetHealthEffectOnThisChar(int characterPos)
{
    if (!ExistingCard(characterPos, "SetHealthEffectOnThisChar")) return;
    if (!routineRunner) {
        LogWarning("GameManager::SetHealthEffectOnThisChar: no interface yet; no healing effect");
        return;
    }
    routineRunner->Start(SethealthEffectDisplay(characterPos), this, "SethealthEffectDisplay");
}

// Fades and lifts the healing image together: the fade waits 0.8 seconds and lasts 0.8, which ends
// with the 1.6 second move.
Routine GameManager::SethealthEffectDisplay(int characterPos)
{
    UiNode* card = ExistingCard(characterPos, "SethealthEffectDisplay");
    UiNode* healing = card ? card->Child(CharacterCard::kHealingEffect) : nullptr;
    if (!healing) co_return;
    // Restores full alpha, which the last run's fade took to 0.
    healing->transform.color = Color::White();
    healing->SetAnchoredPosition(CharacterCard::kHealingStart);
    healing->SetActive(true);
    TweenOptions delayed;
    delayed.delaySeconds = 0.8f;
    tweens.AlphaTo(healing->transform, 0.0f, 0.8f, std::move(delayed));
    tweens.Move(healing->transform, {0.0f, 50.0f}, 1.6f);
    // Waiting on the tweens themselves rather than on a fixed time keeps the hide correct if the
    // durations above are changed. The lambda copies the pointers, as it is polled after this line
    // has run.
    auto settled = [this, healing] { return !tweens.IsTweening(healing->transform); };
    co_await WaitUntil{settled};
    healing->SetActive(false);
}

// Toggles the image component, not the node, so GetGroupHudState has to test both. The colour is
// set first, then the image goes on after 0.1 seconds and off 0.1 seconds later.
Routine GameManager::CharacterCardHitFlash(int indexOfCharacterInTheList)
{
    UiNode* card = ExistingCard(indexOfCharacterInTheList, "CharacterCardHitFlash");
    UiNode* flashNode = card ? card->Child(CharacterCard::kHitFlash) : nullptr;
    UiImage* flash = flashNode ? flashNode->Get<UiImage>() : nullptr;
    if (!flash) co_return;
    flash->color = kHitFlashColor;
    co_await WaitRealSeconds{0.1};
    flash->SetEnabled(true);
    co_await WaitRealSeconds{0.1};
    flash->SetEnabled(false);
}

// The card number is the member's position in the selected group. It is checked against the
// group's current size, since a card can outlast the member it showed.
void GameManager::SwapToTheAlternativeWeapon(int cardNumber)
{
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group || cardNumber < 0 || cardNumber >= static_cast<int>(group->listOfCharacters.size())) {
        LogWarning("GameManager::SwapToTheAlternativeWeapon: no member " + std::to_string(cardNumber) + " in the selected group");
        return;
    }
    CharacterStats& member = group->listOfCharacters[static_cast<std::size_t>(cardNumber)];
    // Only the secondary slot is required. With an empty main slot the swap still works and leaves
    // the secondary slot empty, so the next press reports no alternative weapon.
    if (!member.EquipmentWeaponSecondaryItem) {
        SetMessageNoAlternativeWeapon();
        return;
    }
    std::swap(member.EquipmentWeaponItem, member.EquipmentWeaponSecondaryItem);
    // A full refresh, because the weapon affects the card's slot, the attack power and which
    // action buttons fit.
    ShowAndRefreshCharacterGroupInfo(*group);
    if (CharacterStatsPanel.shown) RefreshCharacterStats();
}

// Members without a secondary weapon are skipped without a message and keep their main one. The
// display is rebuilt once after the loop rather than per member.
void GameManager::SwapAllToAlternativeWeapon()
{
    PlayClick();
    CharacterObject* group = generator ? generator->selectedCharacterGroup : nullptr;
    if (!group) return;
    for (CharacterStats& member : group->listOfCharacters)
        if (member.EquipmentWeaponSecondaryItem) std::swap(member.EquipmentWeaponItem, member.EquipmentWeaponSecondaryItem);
    ShowAndRefreshCharacterGroupInfo(*group);
    if (CharacterStatsPanel.shown) RefreshCharacterStats();
}

// Carries state kept elsewhere into the widgets: whether the next-turn button is shown, the action
// panel's look and the turn label.
void GameManager::UpdateGroupHud()
{
    ButtonNextTurnWidget->SetActive(ButtonNextTurn.shown);
    if (ActionsPanel->IsActiveSelf()) RefreshActionPanelLooks();
    // The turn keeps ButtonNextTurnText; before the first turn ends it is still empty.
    std::string turn = ButtonNextTurnText;
    // The fallback is built into a local copy, so ButtonNextTurnText stays empty until the turn
    // code fills it.
    if (turn.empty() && generator) turn = Localized("turnsCurrent") + std::to_string(generator->turnCounter);
    // The two escaped bytes are the UTF-8 middle dot. The space after them also ends the hex
    // escape; a following hex digit would be read as part of it.
    if (NightInfoIcon.shown) turn += "  \xC2\xB7  " + Localized("hudNight");
    SetText(ChildText(ButtonNextTurnWidget, 1), std::move(turn));
}

// Reads back what the nodes display rather than the group's data, so a missed refresh shows up as
// old values. Visibility follows the parents: hiding the card panel makes its cards and their
// markers report not shown. The display must be fully built, as many nodes are used unchecked.
GroupHudState GameManager::GetGroupHudState() const
{
    GroupHudState s;
    s.viewShown = IsShown(CharactersViewPanel);
    s.actionShown = IsShown(CharactersActionPanel);
    s.infoShown = IsShown(CharactersGroupInfoPanel);
    for (const UiNode* card : characterGroupListingList) {
        CharacterCardState c;
        c.shown = IsShown(card);
        s.shownCards += c.shown ? 1 : 0;
        c.selectionShown = IsShown(card->Child(CharacterCard::kSelectionFrame));
        c.name = TextOf(card->Child(CharacterCard::kName));
        if (const UiNode* holder = card->Child(CharacterCard::kPortraitHolder); holder && holder->Child(0))
            if (const auto* image = holder->Child(0)->Get<UiImage>()) c.portrait = image->sprite;
        // Copies one need's text and colour; if the holder or its text is absent, the state keeps
        // its defaults.
        auto need = [card](int holder, std::string& text, Color& color) {
            const UiNode* node = card->Child(holder);
            if (const UiText* t = node && node->Child(0) ? node->Child(0)->Get<UiText>() : nullptr) {
                text = t->text;
                color = t->color;
            }
        };
        need(CharacterCard::kHealthHolder, c.healthText, c.healthColor);
        need(CharacterCard::kRadiationHolder, c.radiationText, c.radiationColor);
        need(CharacterCard::kHungerHolder, c.hungerText, c.hungerColor);
        const UiNode* weapon = card->Child(CharacterCard::kWeaponSlot);
        c.weaponShown = IsShown(weapon);
        if (weapon && weapon->Child(4))
            if (const auto* icon = weapon->Child(4)->Get<UiImage>()) c.weaponIcon = icon->sprite;
        c.vipShown = IsShown(card->Child(CharacterCard::kVipMarker));
        c.levelUpShown = IsShown(card->Child(CharacterCard::kLevelUpMarker));
        const UiNode* job = card->Child(CharacterCard::kJobLabel);
        c.jobShown = IsShown(job);
        c.jobText = job ? TextOf(job->Child(0)) : std::string();
        c.attackSignalShown = IsShown(card->Child(CharacterCard::kAttackSignal));
        // The node can be active while its image is disabled, which is the resting state between
        // hits, so both must be on.
        if (const UiNode* hit = card->Child(CharacterCard::kHitFlash))
            if (const auto* image = hit->Get<UiImage>()) c.hitFlashShown = IsShown(hit) && image->IsEnabled();
        c.healingShown = IsShown(card->Child(CharacterCard::kHealingEffect));
        if (const UiNode* rad = card->Child(CharacterCard::kRadiationFlash)) {
            c.radiationFlashShown = IsShown(rad);
            c.radiationFlashAlpha = rad->transform.color.a;
        }
        const UiNode* floating = card->Child(CharacterCard::kFloatingText);
        c.floatingTextShown = IsShown(floating);
        c.floatingText = TextOf(floating);
        // Hidden cards are added too, which keeps each entry's position equal to its member index;
        // shownCards holds the visible number.
        s.cards.push_back(std::move(c));
    }
    const UiNode* info = CharactersGroupInfoPanel;
    s.actionPointsText = TextOf(info->Child(0)->Child(2));
    s.attackPowerText = TextOf(info->Child(1)->Child(2));
    s.memberCountText = TextOf(info->Child(8)->Child(1));
    s.inCarSectionShown = IsShown(info->Child(2));
    s.quickCarSectionShown = IsShown(info->Child(7));
    s.carPanelShown = IsShown(CarPanel);
    s.cityPanelShown = IsShown(CityPanel);
    s.cityName = TextOf(CityPanel->Child(0));
    s.cityExplored = TextOf(CityPanel->Child(1)->Child(0));

    s.exploreShown = IsShown(Button_Explore);
    s.collectWoodShown = IsShown(Button_CollectWood);
    s.buildShown = IsShown(Button_Build);
    s.manageCampShown = IsShown(Button_ManageCamp);
    s.pushCarShown = IsShown(Button_PushCar);
    s.enterCarShown = IsShown(Button_EnterCar);
    s.exitCarShown = IsShown(Button_ExitCar);
    s.shootDriveByShown = IsShown(Button_ShootDriveBy);
    s.throwShown = IsShown(Button_Throw);
    s.placeShown = IsShown(Button_Place);
    s.searchComputerStabilizerShown = IsShown(Button_SearchComputerStabilizer);
    s.searchPropellantShown = IsShown(Button_SearchPropellant);
    s.searchIgnitionCodesShown = IsShown(Button_SearchIgnitionCodes);
    s.searchRocketGuidanceBoardShown = IsShown(Button_SearchRocketGuidanceBoard);
    s.searchRocketLifeSupportShown = IsShown(Button_SearchRocketLifeSupport);
    s.launchRocketShown = IsShown(Button_LaunchRocket);

    // Labels and images are read even when their button is hidden, so they may date from the last
    // time it was set.
    s.exploreLabel = TextOf(Button_Explore->Child(2));
    if (const auto* image = Button_Throw->Child(1)->Get<UiImage>()) s.throwImage = image->sprite;
    if (const auto* image = Button_Place->Child(1)->Get<UiImage>()) s.placeImage = image->sprite;
    // Highlights as set, whether or not their button is shown now.
    s.splitJoinHighlight = Button_JoinSplitGroup->Child(3)->IsActiveSelf();
    s.pushCarHighlight = Button_PushCar->Child(3)->IsActiveSelf();
    s.throwHighlight = Button_Throw->Child(3)->IsActiveSelf();
    s.placeHighlight = Button_Place->Child(3)->IsActiveSelf();
    s.driveByHighlight = Button_ShootDriveBy->Child(3)->IsActiveSelf();
    // Like the highlights, this is the node's own flag, so the timer can report true while the
    // place button is hidden.
    s.trapTimerShown = Button_Place->Child(4)->IsActiveSelf();
    s.trapTimerText = TextOf(Button_Place->Child(4)->Child(1));

    s.followCameraLabel = TextOf(ButtonFollowGroupCamera->Child(1));
    s.autoTurnLabel = TextOf(ButtonAutoTurn->Child(1));
    s.nextTurnShown = IsShown(ButtonNextTurnWidget);
    return s;
}
