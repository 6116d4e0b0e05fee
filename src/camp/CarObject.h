#pragma once
// One car on the map, usable or wrecked. A car's index in the map's car list identifies it
// (a group's currentIndexOfCarDriving).
//
// This is the car as map generation, sight and the turn need it: where it stands, its
// model and the model's fixed values, the state a new car starts in, its sprite for its
// condition, the turn reset and damage. Driving, refuelling, pushing, shoving, the
// garage's costs and upgrades are added with the vehicle work.

#include "platform/HexPoint.h"
#include "platform/Sprite.h"

#include <string>

class CharacterObject;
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
    // The driven car steps onto `movePoint` and pays for it (a pilot may make it fuel only).
    void MoveCarTo(HexPoint movePoint, int numberOfProfessionalPilots);
    // A pushed car slides to `movePoint`.
    void MoveCarToByPush(HexPoint movePoint);
    // A parked car shoved aside by an armoured car coming in direction code `directionComing`.
    void GetPushBack(int directionComing, CharacterObject& characterAttacking);

    // --- Save record (startup/RecordWriters.cpp) ---
    // The 9-field car record (its move points are written but not read back).
    std::string GetCarInSaveFormat() const;
};
