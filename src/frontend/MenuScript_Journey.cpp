// MenuScript: new-game and load panels
//   GetSaveSlotByID, GetDifficultyNameByID, SlotLabelOf     slot files and their labels
//   RefreshNewGamePanel, Select... (nine cyclers)           the options' labels
//   SelectSaveSlot, PressYes/NoOverwriteSavedGame           the slot and the question
//   PressStartJourney                                        the slot file replaced by the
//                                                            nine options, then the fade
//   RefreshLoadGamePanel, PressLoadGameSlot                  the saved slots

#include "frontend/MenuScript.h"

#include "platform/KeyedSaveFile.h"
#include "platform/Log.h"
#include "platform/UiButton.h"
#include "platform/UiNode.h"
#include "platform/UiText.h"

#include <array>

namespace {

// Shared by empty and damaged slots, so the text alone tells the two apart.
constexpr Color kEmptySlotGrey{112.0f / 255.0f, 112.0f / 255.0f, 112.0f / 255.0f, 1.0f};
// The index into each of these tables is the option value itself, the same number
// PressStartJourney writes to the slot file. Changing the order changes what an already saved
// number is shown as.
constexpr std::string_view kSizeLabels[] = {"small", "standard", "large"};
constexpr std::string_view kAmountLabels[] = {"low", "standard", "high"};
constexpr std::string_view kDifficultyLabels[] = {"easy", "normal", "hard"};

// The label key of a three-valued option; empty outside 0-2 (the label stays as it is).
std::string_view ThreeWayKey(const std::string_view (&labels)[3], int value)
{
    // The range test comes before the array access. Value 2 gives the third label, while 3 or -1
    // gives an empty key, which SetSelectorLabel ignores.
    return value >= 0 && value < 3 ? labels[value] : std::string_view{};
}

std::string_view OnOffKey(bool value) { return value ? "on" : "off"; }

// Steps 0, 1, 2 and back to 0. A value already above 2 also returns to 0, so one press brings it
// into range.
int NextOfThree(int value) { return value + 1 < 3 ? value + 1 : 0; }

UiText* TextOf(UiNode* node) { return node ? node->Get<UiText>() : nullptr; }

}  // namespace

// The new-game and load panels both turn a slot number into a file here, so the number saved as
// "saveSlotSelected" means the same file in both. RefreshLoadGamePanel lists the three files in
// this order by hand and must be kept in step.
std::string MenuScript::GetSaveSlotByID(int value) const
{
    if (value == 1) return saveslot2;
    if (value == 2) return saveslot3;
    return saveslot1;
}

// Returns a localization key, not shown text. Unlike ThreeWayKey it never returns an empty key, so
// a slot with an odd difficulty number still gets a complete label.
std::string_view MenuScript::GetDifficultyNameByID(int value)
{
    if (value == 2) return "hard";
    if (value == 1) return "normal";
    return "easy";
}

// Reads the file again on each call and keeps nothing, so the answer is as fresh as the call. The
// two flags separate three cases: missing sets neither, damaged sets only occupied, readable sets
// both.
SlotLabelState MenuScript::SlotLabelOf(const std::string& file) const
{
    SlotLabelState state;
    SaveFileData data;
    const SaveFileStatus status = files.Read(file, data);
    if (status == SaveFileStatus::missing) {
        state.text = Localized("emptySlot");
        state.color = kEmptySlotGrey;
        return state;
    }
    // Set before the status is examined, so that a damaged file counts as occupied too.
    state.occupied = true;
    if (status != SaveFileStatus::ok) {
        // Damaged: shown, never loaded, and a journey there still asks before replacing it.
        state.text = Localized("slotDamaged");
        state.color = kEmptySlotGrey;
        return state;
    }
    state.loadable = true;
    // A journey interrupted before its first turn has no turn counter (and maybe no
    // difficulty): it reads as easy, turn 1.
    const int difficulty = data.Get<int>("gameDifficulty").value_or(0);
    // With difficulty 2 and turn 14 the label is the translated "hard", then " - ", the translated
    // "turn" and " 14".
    const int turn = data.Get<int>("turnCounter").value_or(1);
    state.text = Localized(GetDifficultyNameByID(difficulty)) + " - " + Localized("turn") + " " + std::to_string(turn);
    state.color = Color::White();
    return state;
}

// Writes only the label. Whether the button can be pressed and whether its mark shows are left to
// the caller.
void MenuScript::SetSlotButton(UiNode* button, const SlotLabelState& state)
{
    if (!button) return;
    if (UiText* label = TextOf(button->Child(0))) {
        label->text = state.text;
        label->color = state.color;
    }
}

// Walks the same path as SetSelectorLabel: selector, its box, the text on the box's first child. A
// missing step gives an empty string instead of failing.
std::string MenuScript::SelectorText(const UiNode* selector)
{
    UiNode* box = selector ? selector->Child(0) : nullptr;
    UiText* text = TextOf(box ? box->Child(0) : nullptr);
    return text ? text->text : std::string{};
}

std::string MenuScript::SlotText(const UiNode* slotButton)
{
    UiText* text = TextOf(slotButton ? slotButton->Child(0) : nullptr);
    return text ? text->text : std::string{};
}

// A button that is null or has no second child counts as unmarked.
bool MenuScript::IsMarked(const UiNode* slotButton)
{
    UiNode* mark = slotButton ? slotButton->Child(1) : nullptr;
    return mark && mark->IsActiveSelf();
}

// An empty key leaves the old text standing, which is how an option value outside its table is
// handled.
void MenuScript::SetSelectorLabel(UiNode* selector, std::string_view key)
{
    if (key.empty() || !selector) return;
    UiNode* box = selector->Child(0);
    if (UiText* text = TextOf(box ? box->Child(0) : nullptr)) text->text = Localized(key);
}

// --- New-game panel -------------------------------------------------------------------------

void MenuScript::RefreshNewGamePanel()
{
    // Redraws the nine option labels from the fields. Slot marks and the start button are not
    // touched, and the key tables must be the ones the cyclers below use, or a label would change
    // its wording on the first press.
    SetSelectorLabel(MapSizeSelector, ThreeWayKey(kSizeLabels, mapSize));
    SetSelectorLabel(EnemySpawnRateSelector, ThreeWayKey(kAmountLabels, enemySpawnRate));
    SetSelectorLabel(SupplyCrateSelector, OnOffKey(supplyCrate));
    SetSelectorLabel(VipModeSelector, OnOffKey(vipMode));
    SetSelectorLabel(DayNightSelector, OnOffKey(dayNightCycle));
    SetSelectorLabel(ItemsQuantitySelector, ThreeWayKey(kAmountLabels, itemsQuantity));
    SetSelectorLabel(MutationsSelector, OnOffKey(mutations));
    SetSelectorLabel(RadiationAreaSelector, ThreeWayKey(kAmountLabels, radiationAreas));
    SetSelectorLabel(DifficultySelector, ThreeWayKey(kDifficultyLabels, gameDifficulty));
}

// The pattern of all nine cyclers: change the field, then redraw only its own label. Nothing is
// saved until PressStartJourney. From the default 1, "standard", a press gives 2, "large", and the
// next gives 0, "small".
void MenuScript::SelectMapSize()
{
    soundClick.Play();
    mapSize = NextOfThree(mapSize);
    SetSelectorLabel(MapSizeSelector, ThreeWayKey(kSizeLabels, mapSize));
}

void MenuScript::SelectEnemySpawnRate()
{
    soundClick.Play();
    enemySpawnRate = NextOfThree(enemySpawnRate);
    SetSelectorLabel(EnemySpawnRateSelector, ThreeWayKey(kAmountLabels, enemySpawnRate));
}

void MenuScript::SelectItemsQuantity()
{
    soundClick.Play();
    itemsQuantity = NextOfThree(itemsQuantity);
    SetSelectorLabel(ItemsQuantitySelector, ThreeWayKey(kAmountLabels, itemsQuantity));
}

void MenuScript::SelectRadiationAreas()
{
    soundClick.Play();
    radiationAreas = NextOfThree(radiationAreas);
    SetSelectorLabel(RadiationAreaSelector, ThreeWayKey(kAmountLabels, radiationAreas));
}

void MenuScript::SelectDifficulty()
{
    soundClick.Play();
    gameDifficulty = NextOfThree(gameDifficulty);
    SetSelectorLabel(DifficultySelector, ThreeWayKey(kDifficultyLabels, gameDifficulty));
}

void MenuScript::SelectSupplyCrates()
{
    soundClick.Play();
    supplyCrate = !supplyCrate;
    SetSelectorLabel(SupplyCrateSelector, OnOffKey(supplyCrate));
}

void MenuScript::SelectVipMode()
{
    soundClick.Play();
    vipMode = !vipMode;
    SetSelectorLabel(VipModeSelector, OnOffKey(vipMode));
}

void MenuScript::SelectDayNightCycle()
{
    soundClick.Play();
    dayNightCycle = !dayNightCycle;
    SetSelectorLabel(DayNightSelector, OnOffKey(dayNightCycle));
}

void MenuScript::SelectMutations()
{
    soundClick.Play();
    mutations = !mutations;
    SetSelectorLabel(MutationsSelector, OnOffKey(mutations));
}

void MenuScript::SelectSaveSlot(int slotNumber)
{
    soundClick.Play();
    saveSlotSelected = slotNumber;
    // Hidden before anything else is decided, so a start button left visible by an earlier choice
    // cannot carry over to an occupied slot.
    if (ButtonBegginGame) ButtonBegginGame->SetActive(false);
    // A number outside 0-2 ends here with the start button hidden and the marks unchanged. Without
    // this, GetSaveSlotByID would treat it as the first slot.
    if (slotNumber < 0 || slotNumber > 2) return;
    for (int i = 0; i < 3; ++i)
        if (UiNode* mark = SaveSlots[static_cast<std::size_t>(i)] ? SaveSlots[static_cast<std::size_t>(i)]->Child(1) : nullptr)
            mark->SetActive(i == slotNumber);
    // Asks for the file's existence, not its readability, so a damaged save also needs a yes
    // before the start button appears.
    if (files.FileExists(GetSaveSlotByID(slotNumber))) {
        if (OverwriteSlotPanel) OpenPanelWithAnimationScale(*OverwriteSlotPanel);
    } else if (ButtonBegginGame) {
        ButtonBegginGame->SetActive(true);
    }
}

// Agreeing deletes nothing. It only reveals the start button, and the old file stays until
// PressStartJourney replaces it.
void MenuScript::PressYesOverwriteSavedGame()
{
    soundClick.Play();
    if (OverwriteSlotPanel) ClosePanelWithAnimationScale(*OverwriteSlotPanel);
    if (ButtonBegginGame) ButtonBegginGame->SetActive(true);
}

// Takes the marks away again. The start button needs no change, because SelectSaveSlot hid it
// before asking.
void MenuScript::PressNoOverwriteSavedGame()
{
    soundClick.Play();
    if (OverwriteSlotPanel) ClosePanelWithAnimationScale(*OverwriteSlotPanel);
    for (UiNode* slot : SaveSlots)
        if (UiNode* mark = slot ? slot->Child(1) : nullptr) mark->SetActive(false);
}

void MenuScript::PressStartJourney()
{
    // The fade itself starts only once, but a second press would still replay the sounds and write
    // the files again.
    if (fadingToGameplay) return;
    soundClick.Play();
    alarmStart.Play();
    files.Save("firstTime", false, settingsFile);
    files.Save("saveSlotSelected", saveSlotSelected, settingsFile);
    // The slot is replaced in one atomic write holding exactly the nine options: a crash
    // leaves the old game or the new one, never neither.
    SaveFileData journey;
    // No "turnCounter" is written, so until one is added SlotLabelOf shows the slot as turn 1.
    // "gameDifficulty" must keep the name that SlotLabelOf reads.
    journey.Set("mapSize", mapSize);
    journey.Set("enemySpawnRate", enemySpawnRate);
    journey.Set("supplyCrate", supplyCrate);
    journey.Set("vipMode", vipMode);
    journey.Set("dayNightCycle", dayNightCycle);
    journey.Set("itemsQuantity", itemsQuantity);
    journey.Set("mutations", mutations);
    journey.Set("radiationAreas", radiationAreas);
    journey.Set("gameDifficulty", gameDifficulty);
    if (files.Write(GetSaveSlotByID(saveSlotSelected), journey) != SaveFileStatus::ok)
        LogError("menu: the new journey could not be written to " + GetSaveSlotByID(saveSlotSelected));
    StartFadeOutToGameplay();
}

// --- Load panel -----------------------------------------------------------------------------

void MenuScript::RefreshLoadGamePanel()
{
    // The position in this array is the number PressLoadGameSlot receives, so it has to follow
    // GetSaveSlotByID.
    const std::array<const std::string*, 3> slotFiles{&saveslot1, &saveslot2, &saveslot3};
    for (std::size_t i = 0; i < LoadSlots.size(); ++i) {
        UiNode* button = LoadSlots[i];
        if (!button) continue;
        const SlotLabelState state = SlotLabelOf(*slotFiles[i]);
        SetSlotButton(button, state);
        // Empty and damaged slots keep their label but cannot be pressed.
        if (auto* press = button->Get<UiButton>()) press->interactable = state.loadable;
        if (UiNode* mark = button->Child(1)) mark->SetActive(false);
    }
    // Pressing a slot here starts the game at once, so this panel needs neither marks nor a
    // separate start button.
    if (ButtonBegginLoadGame) ButtonBegginLoadGame->SetActive(false);
}

void MenuScript::PressLoadGameSlot(int loadSlot)
{
    if (fadingToGameplay) return;
    // Re-checked here: the button's state may be older than the file.
    if (!SlotLabelOf(GetSaveSlotByID(loadSlot)).loadable) return;
    // Played after both checks, so a refused press makes no sound.
    soundClick.Play();
    // PressStartJourney does not write this flag; in the settings file it sets a loaded game apart
    // from a new one.
    files.Save("isLoadGame", true, settingsFile);
    files.Save("saveSlotSelected", loadSlot, settingsFile);
    StartFadeOutToGameplay();
}
