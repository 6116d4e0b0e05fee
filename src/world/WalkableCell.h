#pragma once
// One hex cell of the map: its state (occupation, road, location, terrain and wood, fire,
// vomit zone, radiation, mine, trap, supply crate), its sprites, and the handling of the
// pointer over it: hover feedback, handing a released click to the dispatcher and opening
// the action panel over a neighbouring player group.
//
// Sprites, back to front (layer: order):
//   ground:  ground sprite 0-2 (random per cell), deformation +1, vegetation +2
//   roads:   road 4, road top 5, crack 6, mine marker 5, trap marker 6, noise overlay 10
//   objects: trees at the row order + 3 and + 4 (sorted with groups, sites and cars)
//   effects: hex outline at the row order + 3
//   fog:     the fog cloud at the row order
// A cell's row order (myLayerOrder) is 20 less for each row up, so nearer rows draw later.

#include "platform/HexPoint.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "world/CloudScript.h"

#include <optional>
#include <string>

class GameManager;
class MapGenerator;

class WalkableCell {
public:
    // A plain walkable cell at `point`, number `number`, wired to the controllers.
    WalkableCell(MapGenerator& generator, GameManager* manager, HexPoint point, int number, Vec2 position);
    WalkableCell(const WalkableCell&) = delete;
    WalkableCell& operator=(const WalkableCell&) = delete;

    MapGenerator& generator;
    GameManager* manager = nullptr;      // null in headless model tests without a controller

    // --- State ---
    bool IsWalkable = true;
    bool IsOcupied = false;              // an active group stands here
    bool HasRadiationArea = false;
    bool IsRoad = false;
    bool IsRoadEnd = false;
    bool HasLocation = false;
    int typeOfTile = 0;                  // 0 plain ground, 1 forest
    int usefullValue = 0;                // forest wood counter: 40 when planted, + wood cut
    int fireBurningTurns = 0;
    int pukeZoneTurns = 0;
    bool hasProxiMine = false;
    bool hasBobbyTrap = false;
    int bobbyTrapTimer = -1;
    bool hasSupply = false;
    int supplyType = 0;                  // 0 civilian, 1 military
    int myLayerOrder = 0;                // the row's drawing order
    HexPoint myPoint;
    int numberInGrid = 0;
    Vec2 position;                       // local position of the cell's centre

    // --- Sprites (plain data; the scene's draw list reads them) ---
    Sprite grid;                         // hex outline overlay
    Sprite groundSprite;                 // ground child 0
    Sprite groundDeformation;            // ground child 1
    Sprite groundVegetation;             // ground child 2
    Sprite road;
    Sprite roadTop;                      // the road's child, drawn just above it
    Sprite roadCrack;
    Sprite trees[2];
    CloudScript fogHex;                  // the fog cloud and its animation
    Sprite noiseGroundEffect;            // red noise-pulse overlay
    Sprite proxMine;
    Sprite bobbyTrap;

    // Tree placement: local offsets from the cell centre.
    static constexpr float kTree0LocalY = 34.5f;
    static constexpr float kTree1LocalY = 0.6f;
    static constexpr int kStartingForestWood = 40;

    // --- Derived ---
    bool IsForest() const { return typeOfTile == 1; }
    bool isNormalGround() const { return typeOfTile == 0; }
    bool isNormalTerrain() const { return IsWalkable; }
    bool isNormalTerrainCanBeElevated() const { return IsWalkable; }
    float GetCostForCar() const { return IsRoad ? 1.0f : 2.0f; }
    // In sight: the ground sprite's red is above 0.6 (the sight pass tints cells out of
    // sight darker, cells in sight white).
    bool IsInSight() const { return groundSprite.transform.color.r > kInSightRed; }
    static constexpr float kInSightRed = 0.6f;

    // --- Terrain changes ---
    // Back to plain walkable ground: no location, forest or road; road and trees hidden.
    void ResetValues();
    // Shows (with a random one of the 5 deformations) or hides the ground deformation.
    void SetGroundDeformation(bool show);
    // Shows (with a random one of the 18 vegetations) or hides the vegetation.
    void SetVegetation(bool show);
    // Turns the cell to forest: two random, randomly mirrored trees; wood counter 40.
    void SetForest();
    // Forest burnt out: plain ground, trees hidden.
    void SetForestOut();
    // Tweens both trees' alpha to `alpha` in 0.15 s.
    void SetForestTransparency(float alpha);
    // Turns the cell into a road cell.
    void SetRoad();
    // Adds wood cut here; at maxWoodInForests or more the forest disappears.
    void IncreaseWoodCuttingHere(int valueToIncrease);
    // Starts the noise pulse ("NoiseOnCell").
    void SetWasHeardFromNoise();
    // Tints every ground, tree and road sprite (nothing else sets their colour, so a tint
    // already given changes nothing and is skipped: the sight pass darkens the whole map).
    void SetSightTint(Color tint);

    // --- Pointer ---
    // The pointer entered the cell: repairs a stale occupation flag and becomes the
    // generator's current cell.
    void OnPointerEnter();
    // Every frame while the pointer is over the cell.
    void OnPointerOver() { OnMouseEnterRefresh(); }
    // The pointer left: cursor back, markers and attack marks hidden, site bar hidden.
    void OnPointerExit();
    // Hover feedback and the buttons (see the click gate).
    void OnMouseEnterRefresh();
    // Opens the action panel over the neighbouring player group on this cell.
    void CheckForActionPanelActions();

    // Number of pulses started, for the record of what a noise reached.
    int noisePulsesStarted = 0;

    // --- Save record (startup/RecordWriters.cpp) ---
    // The 16-field cell record; field 3 is "True" when the fog cover is gone.
    std::string GetObjectInSaveFormat() const;

private:
    Routine NoiseOnCell();

    std::optional<Color> sightTint;   // the last tint given, none before the first
};
