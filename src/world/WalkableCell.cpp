// WalkableCell
//   construction            sprite layers, local positions, the fog cloud enabled
//   terrain                 ResetValues, decorations, forest, road, wood cutting
//   noise pulse             SetWasHeardFromNoise -> NoiseOnCell
//   pointer                 OnPointerEnter / OnMouseEnterRefresh / OnPointerExit,
//                           CheckForActionPanelActions

#include "world/WalkableCell.h"

#include "camp/Location.h"
#include "groups/CharacterObject.h"
#include "platform/Random.h"
#include "platform/RoutineRunner.h"
#include "platform/Tween.h"
#include "startup/GameManager.h"
#include "world/CellClickGate.h"
#include "world/MapGenerator.h"

namespace {

// Keeps one hex cell's state and its sprites in step. The terrain methods change the tile type,
// the road flag and sprite visibility together, and take random pictures from the generator. Sight
// reaches the sprites through SetSightTint, whose red channel IsInSight later reads back. Fades
// are handed to the generator's tweens, and the noise pulse is a routine that waits on them. While
// the pointer is over the cell, the click gate decides whether to show hover marks, dispatch the
// click or open the action panel.
constexpr int kDeformationSpriteCount = 5;
constexpr int kVegetationSpriteCount = 18;
constexpr int kTreeSpriteCount = 4;
constexpr int kTreeMinLocalX = -22;          // inclusive
constexpr int kTreeMaxLocalX = 22;           // exclusive: x is -22 .. 21
constexpr int kTreeMirrorChanceOneIn = 2;
constexpr int kTree0OverRow = 3;
constexpr int kTree1OverRow = 4;
constexpr float kForestFadeSeconds = 0.15f;

constexpr float kNoisePeakAlpha = 0.3f;
constexpr float kNoiseHalfSeconds = 0.5f;
constexpr int kNoiseOverlayOrder = 10;

// The action panel: button 3 acts on the group on the cell (needs it out of a car),
// button 4 on the player's camp there.
constexpr int kActionButtonGroupOutOfCar = 3;
constexpr int kActionButtonEncampment = 4;
constexpr Color kActionButtonEnabled = Color::Rgb8(181, 248, 183);
constexpr Color kActionButtonDisabled = Color::Rgb8(10, 10, 10);
constexpr Color kActionLabelDisabled = Color::Rgb8(32, 32, 32);

void SetActionButton(GameManager::ActionButtonLook& button, bool enabled)
{
    button.interactable = enabled;
    button.raycastTarget = enabled;
    button.color = enabled ? kActionButtonEnabled : kActionButtonDisabled;
    button.labelColor = enabled ? Color::White() : kActionLabelDisabled;
}

// Tints the colour but keeps its alpha (trees fade while a group stands under them).
void TintKeepingAlpha(Sprite& sprite, Color tint)
{
    sprite.transform.color = {tint.r, tint.g, tint.b, sprite.transform.color.a};
}

}  // namespace

WalkableCell::WalkableCell(MapGenerator& generator_, GameManager* manager_, HexPoint point, int number, Vec2 position_)
    : generator(generator_), manager(manager_), myPoint(point), numberInGrid(number), position(position_),
      fogHex(generator_)
{
    // SetSightTint lists a cell only when it leaves the dark, so a new cell has to enter the list
    // here.
    generator.cellsNotDark.push_back(number);   // no sight tint yet
    for (Sprite* ground : {&groundSprite, &groundDeformation, &groundVegetation}) {
        ground->layer = SortingLayer::ground;
        ground->transform.position = position;
    }
    groundSprite.sprite = MapGenerator::SpriteOf(generator.groundSprites, 0);
    groundDeformation.visible = false;
    groundVegetation.visible = false;

    // Placed now and left hidden, so SetRoad only has to switch the two road sprites on.
    for (Sprite* onRoad : {&road, &roadTop, &roadCrack, &proxMine, &bobbyTrap}) {
        onRoad->layer = SortingLayer::roads;
        onRoad->transform.position = position;
        onRoad->visible = false;
    }
    proxMine.sprite = generator.proxMineSprite;
    bobbyTrap.sprite = generator.bobbyTrapSprite;

    noiseGroundEffect.layer = SortingLayer::roads;
    noiseGroundEffect.order = kNoiseOverlayOrder;
    noiseGroundEffect.transform.position = position;
    noiseGroundEffect.transform.color = {1, 0, 0, 0};
    noiseGroundEffect.sprite = generator.noiseSprite;
    noiseGroundEffect.visible = false;

    // Position, picture, order and mirroring come later, in SetForest; until then the trees stay
    // hidden.
    for (Sprite& tree : trees) {
        tree.layer = SortingLayer::objects;
        tree.pivot = {0.5f, 0.08f};   // trees stand on their foot, 8% up the picture
        tree.visible = false;
    }

    grid.layer = SortingLayer::effects;
    grid.transform.position = position;
    grid.sprite = generator.gridSprite;
    grid.visible = generator.IsGridOnTerrainShown();

    // A new cell is unexplored: its cloud comes up with it.
    fogHex.cloud.transform.position = position;
    fogHex.OnEnable();
}

// --- Terrain ---

void WalkableCell::ResetValues()
{
    // Vegetation, deformation and the wood counter are left as they are, which is why SetRoad
    // hides the vegetation itself.
    IsWalkable = true;
    HasLocation = false;
    typeOfTile = 0;
    IsRoad = false;
    road.visible = false;
    roadTop.visible = false;
    trees[0].visible = false;
    trees[1].visible = false;
}

// Draws a random number only when showing, so hiding does not advance the generator's sequence.
// The upper bound is exclusive: 5 gives indices 0 to 4.
void WalkableCell::SetGroundDeformation(bool show)
{
    groundDeformation.visible = show;
    if (show)
        groundDeformation.sprite =
            MapGenerator::SpriteOf(generator.deformationSprites, generator.random.Range(0, kDeformationSpriteCount));
}

void WalkableCell::SetVegetation(bool show)
{
    groundVegetation.visible = show;
    if (show)
        groundVegetation.sprite =
            MapGenerator::SpriteOf(generator.vegetationSprites, generator.random.Range(0, kVegetationSpriteCount));
}

// Each tree takes three draws in a fixed order: picture, x offset, mirroring. Reordering them
// would change what a given seed produces.
void WalkableCell::SetForest()
{
    groundVegetation.visible = false;
    // The trees copy the row order here, so myLayerOrder must be set before planting. At row order
    // -20 they get -17 and -16, which draws tree 1, the one with the smaller y offset, over tree
    // 0.
    trees[0].order = myLayerOrder + kTree0OverRow;
    trees[1].order = myLayerOrder + kTree1OverRow;
    typeOfTile = 1;
    const float localY[2] = {kTree0LocalY, kTree1LocalY};
    for (int i = 0; i < 2; ++i) {
        Sprite& tree = trees[i];
        tree.visible = true;
        tree.sprite = MapGenerator::SpriteOf(generator.treeSprites, generator.random.Range(0, kTreeSpriteCount));
        const int x = generator.random.Range(kTreeMinLocalX, kTreeMaxLocalX);
        tree.transform.position = position + Vec2{static_cast<float>(x), localY[i]};
        tree.flipX = generator.random.Range(0, kTreeMirrorChanceOneIn) == 0;
    }
    usefullValue = kStartingForestWood;
}

// The wood counter keeps its value; SetForest puts it back to 40 when the cell is planted again.
void WalkableCell::SetForestOut()
{
    typeOfTile = 0;
    trees[0].visible = false;
    trees[1].visible = false;
}

// Moves alpha only. A sight tint that arrives during the fade copies the alpha reached so far, so
// the two do not disturb each other.
void WalkableCell::SetForestTransparency(float alpha)
{
    generator.tweens.AlphaTo(trees[0].transform, alpha, kForestFadeSeconds);
    generator.tweens.AlphaTo(trees[1].transform, alpha, kForestFadeSeconds);
}

void WalkableCell::SetRoad()
{
    // Has to come first: it clears IsRoad and hides both road sprites, so running it last would
    // undo the lines below.
    ResetValues();
    groundVegetation.visible = false;
    road.visible = true;
    roadTop.visible = true;
    IsRoad = true;
}

void WalkableCell::IncreaseWoodCuttingHere(int valueToIncrease)
{
    usefullValue += valueToIncrease;
    // The counter climbs towards the limit instead of running down. With a limit of 100, for
    // example, two cuts of 30 take it from 40 to 70 and then 100, and the second clears the
    // forest.
    if (usefullValue >= generator.maxWoodInForests) {
        typeOfTile = 0;
        trees[0].visible = false;
        trees[1].visible = false;
    }
}

void WalkableCell::SetSightTint(Color tint)
{
    // An empty sightTint equals no colour, so the first tint is applied whatever it is. For the
    // same reason it adds no second entry to cellsNotDark, where the constructor has already put
    // the cell.
    if (sightTint == tint) return;
    // A cell leaving the dark is one the next sight pass must darken again.
    if (sightTint == generator.outOfSightValue && tint != generator.outOfSightValue)
        generator.cellsNotDark.push_back(numberInGrid);
    sightTint = tint;
    // The road's child and its crack darken with it, or they would glow on a dark road.
    for (Sprite* s : {&groundSprite, &groundDeformation, &groundVegetation, &trees[0], &trees[1], &road, &roadTop,
                      &roadCrack})
        TintKeepingAlpha(*s, tint);
}

// --- Noise pulse ---

void WalkableCell::SetWasHeardFromNoise()
{
    ++noisePulsesStarted;
    // Owned by the generator, which stops every cell routine when it goes.
    generator.routines.Start(NoiseOnCell(), &generator, "NoiseOnCell");
}

// Takes about a second: alpha rises to 0.3 in half a second and falls back in another. The waits
// ask the tween service instead of counting time, so the overlay is not hidden before its fade has
// ended. The routine uses the cell after each wait, so the cell must outlive it.
Routine WalkableCell::NoiseOnCell()
{
    noiseGroundEffect.transform.color = {1, 0, 0, 0};
    noiseGroundEffect.visible = true;
    auto faded = [this] { return !generator.tweens.IsTweening(noiseGroundEffect.transform); };
    generator.tweens.AlphaTo(noiseGroundEffect.transform, kNoisePeakAlpha, kNoiseHalfSeconds);
    co_await WaitUntil{faded};
    generator.tweens.AlphaTo(noiseGroundEffect.transform, 0.0f, kNoiseHalfSeconds);
    co_await WaitUntil{faded};
    noiseGroundEffect.transform.color = {1, 0, 0, 0};
    noiseGroundEffect.visible = false;
}

// --- Pointer ---

void WalkableCell::OnPointerEnter()
{
    // Movement and spawns keep the flag; entering repairs one left stale.
    if (!generator.HasAnyCharacterGroup(myPoint)) IsOcupied = false;
    generator.currentSelectedCell = this;
}

void WalkableCell::OnPointerExit()
{
    if (manager) {
        manager->mouseCursorShown = true;
        manager->hexSelection.visible = false;
        manager->targetMouse.visible = false;
        manager->HideAllCharactersThatCanAttackSignal();
    }
    // Stands outside the manager check and does not ask about the fog, unlike the hover side, so a
    // bar opened earlier is also closed after the cloud has come back.
    if (Location* location = generator.GetLocationWithThePoint(myPoint)) location->SetLocationUIinformationOut();
}

void WalkableCell::OnMouseEnterRefresh()
{
    if (!manager) return;
    // Panel state is read once, before the click is dispatched, so a panel opened by this click
    // cannot change what the gate decided for this frame.
    const CellClickContext context{manager->mouseMainActions, manager->ButtonNextTurn.shown,
                                   manager->IsAnyImportantPanelOpen()};
    const CellClickGate gate = GateCellPointer(manager->pointerFrame, context);
    if (!gate.hover) return;

    manager->hexSelection.transform.position = grid.transform.position;
    manager->hexSelection.visible = true;

    bool attackMarksShown = false;
    if (generator.HasSelectedPlayerCharacterGroup()) {
        const CharacterObject* enemy = generator.ReturnMutantGroupIn(myPoint);
        // IsInSight depends on the last tint given to the ground sprite. Without this test,
        // hovering would give away a group standing on a dark cell.
        if (enemy && IsInSight() && !context.importantPanelOpen) {
            const CharacterObject& selected = *generator.selectedCharacterGroup;
            manager->mouseCursorShown = false;
            manager->SetCharactersThatCanAttack(generator.HasMutantCharacterNextTo(selected, myPoint), selected, *enemy);
            attackMarksShown = true;
        }
    }
    // Runs on each hovered frame without a valid target, so the marks go as soon as the selection,
    // the sight or a panel changes, not just when the pointer leaves.
    if (!attackMarksShown) {
        manager->HideAllCharactersThatCanAttackSignal();
        manager->mouseCursorShown = true;
    }

    if (gate.dispatchClick) generator.DoPlayerActions(myPoint);
    // Reads the selected group afresh, so it works with whatever selection the dispatched click
    // has left.
    if (gate.openActionPanel) CheckForActionPanelActions();

    if (Location* location = generator.GetLocationWithThePoint(myPoint); location && !fogHex.IsShown())
        location->SetLocationUIinformation();
}

void WalkableCell::CheckForActionPanelActions()
{
    if (!manager) return;
    CharacterObject* selected = generator.selectedCharacterGroup;
    CharacterObject* groupHere = nullptr;
    // The order matters: the selection is tested before it is used, and groupHere stays null until
    // HasPlayerCharacterIn has run, so the comparison with the selected group comes last.
    if (!selected || !generator.HasPlayerCharacterIn(myPoint, groupHere) || groupHere == selected) return;
    if (!generator.PointIsNeighbour(*selected, myPoint) || selected->isInsideCar) return;

    // Tested after the silent exits, so the message appears only when the lack of points is what
    // stops an otherwise valid request.
    if (selected->actionPoints <= 0) {
        manager->SetMessageNotEnoughActionPoints();
        return;
    }
    manager->aux_pointClicked = myPoint;
    manager->OpenPanelWithAnimationScale(*manager->ActionsPanel);
    // Both buttons are set at each opening, because they belong to the manager and would otherwise
    // keep the look that another cell gave them.
    SetActionButton(manager->actionsPanelButtons[kActionButtonEncampment], generator.IsPointPlayerEncampment(myPoint));
    SetActionButton(manager->actionsPanelButtons[kActionButtonGroupOutOfCar], !groupHere->isInsideCar);
}
