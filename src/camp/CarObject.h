#pragma once
// One car on the map, usable or wrecked. A car's index in the map's car list identifies it
// (a group's currentIndexOfCarDriving).
//
// This is the part of the car the world map needs (where it stands, its model, its sprite
// and the sight tint); the models, fuel, driving, pushing and ramming are added with the
// vehicle work.

#include "platform/HexPoint.h"
#include "platform/Sprite.h"

class MapGenerator;

class CarObject {
public:
    CarObject();

    MapGenerator* generator = nullptr;   // found by scene tag when created; not owned

    HexPoint myPoint;
    int numberInGrid = 0;
    int carID = 0;            // model 0-8; 7 and 8 are the armoured vehicles
    int condition = 0;        // 0 or less: a wreck
    int fuelRemaining = 0;
    int actionPoints = 0;     // move points left this turn

    Sprite carSprite;

    // Start of a turn: the model's move points when the car has fuel, else 0
    // (camp/CarObject_Driving.cpp).
    void ResetActionPoints();
    // The car sprite's sorting order becomes sortingOrder + 10.
    void SetSortingOrder(int sortingOrder);
    // Tints the car white / with the map's out-of-sight colour.
    void SetInSight();
    void SetOutOfSight();
};
