#pragma once
// One car on the map, usable or wrecked. A car's index in the map's car list identifies it
// (a group's currentIndexOfCarDriving).
//
// This is the car as map generation, sight and the turn need it: where it stands, its
// model and the model's fixed values, the state a new car starts in, its sprite for its
// condition, the turn reset and damage; driving, refuelling, pushing and shoving
// (CarObject_Driving.cpp); the garage's scrap yields, repair and upgrade costs
// (CarObject_Garage.cpp).

#include "platform/HexPoint.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"

#include <string>

class CharacterObject;
class GameManager;
class MapGenerator;

// The fixed values of a car model (carID 0-8; 7 and 8 are the armoured vehicles).
struct CarModelRow {
    int carID;
    int maxCondition;
    int seats;
    int movePoints;
    int maxFuel;
    int ramDamageMin;
    int ramDamageMax;
};

class CarObject {
public:
    CarObject();

    MapGenerator* generator = nullptr;   // found by scene tag when created; not owned
    GameManager* manager = nullptr;      // tag "manager"; null: the generator's manager

    HexPoint myPoint;
    int numberInGrid = 0;
    bool hasArmoredPlates = false;       // garage upgrades
    bool hasBumperSpikes = false;
    bool hasExtraFuelDepot = false;
    int carID = 0;
    int condition = 0;                   // 0 or less: a wreck
    int fuelRemaining = 0;
    int maxCarryCapacity = 0;            // the model's seats
    int actionPoints = 0;                // move points left this turn
    bool gotToNoFuelThisTurn = false;    // ran dry on a step this turn
    int fuelSpentThisTurn = 0;           // 0 or less: minus the cost of this turn's steps
    int readyToBeLooted = 200;           // saved only

    Sprite carSprite;                    // faces right; flipX faces left

    // The model's row, or null for an id outside 0-8.
    static const CarModelRow* ModelRow(int carID);

    // Sets the model. A new car (isNew) is a wreck (condition and fuel 0) for models 7 and
    // 8 and half the time otherwise, else condition 30-59 and fuel 20-49 one time in three
    // (0 otherwise). Then the sprite, the seats, the model's full move points and a random
    // facing.
    void SetCarNumber(int carNumber, bool isNew);
    // Stores the saved state (the loader calls SetCarNumber(model, false) after it).
    void SetCarInformation(int carCurrentFuel, int carCurrentCondition, int currentReadyToBeLooted, bool isArmoured,
                           bool isSpikedBumper, bool extraFuelDepot);
    // The car sprite's sorting order becomes sortingOrder + 10.
    void SetSortingOrder(int sortingOrder);
    // Clamps a condition of 0 or less to 0 and shows the wrecked, damaged (1 to half the
    // maximum) or good sprite of the model.
    void RefreshCar();
    // Tints the car white / with the map's out-of-sight colour.
    void SetInSight();
    void SetOutOfSight();

    // Model values with the upgrades (0 for an unknown model; the bumper adds 30 to both
    // damage bounds also then).
    int GetCarMaxCondition() const;      // +100 with armour plates
    int GetCarMaxSeatCapacity() const;
    int GetCarMaxFuel() const;           // +50 with the extra fuel depot
    int GetCarMinDMG() const;            // +30 with the spiked bumper
    int GetCarMaxDMG() const;
    bool IsCarWreck() const { return condition <= 0; }

    // Start of a turn: the model's move points with fuel in the tank, else 0; the
    // ran-dry flag and this turn's fuel count cleared.
    void ResetActionPoints();
    // Damage: dmgToDo, less 3 for model 7 and 5 for model 8, at least 1; then RefreshCar.
    void GetHit(int dmgToDo);

    // --- Driving and pushing (camp/CarObject_Driving.cpp) ---
    // The driven car steps onto `movePoint`: it turns to face the way, takes the cell at
    // once and slides there in 0.18 s. A draw in [0, 100) below 5 per pilot makes the
    // step free of action points; otherwise it costs 1 on a road, 2 off road. Either way
    // 1 fuel, and fuelSpentThisTurn falls by the step's cost. Running dry posts the
    // no-fuel line. The caller has checked points and fuel.
    void MoveCarTo(HexPoint movePoint, int numberOfProfessionalPilots);
    // True when the cell at `from` lies right of, or level with, the cell at `to`.
    bool IsMoveLeftOrRight(HexPoint from, HexPoint to) const;
    // A full tank. A car that ran dry this turn keeps its points; any other gets its move
    // points less what this turn's steps cost (free steps included), at least 0.
    void ConsumeJerryCan();
    // A pushed car takes the cell at once and slides to `movePoint` in 0.18 s a hex.
    void MoveCarToByPush(HexPoint movePoint);
    // A parked car shoved aside by an armoured car coming in direction code `directionComing`
    // (the attacker is not read): starts GetPushBackByForce.
    void GetPushBack(int directionComing, CharacterObject& characterAttacking);

    // --- Save record (startup/RecordWriters.cpp) ---
    // The 9-field car record (its move points are written but not read back).
    std::string GetCarInSaveFormat() const;
    // The shove: the car takes GetRandomPointPushedByCarToZombie's cell at once (staying
    // put when that is off the grid), slides there, and the routine ends a frame later.
    Routine GetPushBackByForce(int directionComming);
    // Where a car at `fromPoint` shoved in `direction` lands: one of the three far-side
    // cells that are on the grid, walkable and carless (random pick), else the untried
    // cell one step back.
    HexPoint GetRandomPointPushedByCarToZombie(HexPoint fromPoint, int direction) const;

    static constexpr float kSlideSeconds = 0.18f;   // per hex

    // --- Garage values (camp/CarObject_Garage.cpp) ---
    // The model's scrap yield (0 for an unknown model).
    int GetScrapMaterials() const;
    int GetScrapTools() const;
    int GetScrapSpecialMaterials() const;
    // The repair cost of the car's present state: above half condition, 1 to half, or a
    // wreck. Special materials only for models 7 and 8.
    int GetRepairCostMaterials() const;
    int GetRepairCostToosl() const;
    int GetRepairCostSpecialMaterials() const;
    // The three upgrades' costs, the same for every model.
    int GetArmorPlatingMaterialsCost() const;
    int GetArmorPlatingToolsCost() const;
    int GetSpikedBumperMaterialsCost() const;
    int GetSpikedBumperToolsCost() const;
    int GetExtraFuelDepotMaterialsCost() const;
    int GetExtraFuelDepotToolsCost() const;
    // The model's move points (0 for an unknown model).
    int GetModelMovePoints() const;

private:
    // The controller that shows this car's labels and lines, or null.
    GameManager* Manager() const;
};
