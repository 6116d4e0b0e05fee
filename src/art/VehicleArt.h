#pragma once
// Cars on the map, seen from the side and facing right (turn the car half round, i.e. mirror
// it, to face left). Nine models by carID, each in three conditions: good, damaged (dents,
// rust, a cracked window) and wrecked (burnt out, glass gone, sagging on flat tyres).
//
//   0 sedan   1 minibus   2 station wagon   3 sports car   4 pickup   5 box van
//   6 off-road truck   7 armoured personnel carrier   8 tank
//
// Sprites "car_<id>_good", "car_<id>_damaged", "car_<id>_wrecked", 128 pixels per unit,
// pivot at VehicleArt::kPivot (the middle of the wheels' ground line). About 0.85 units
// long, so a car fills most of its hex; sort it on the objects layer with its cell's row.

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/NoSprites.h"
#include "platform/Sprite.h"

#include <array>

class SpriteAtlas;

struct VehicleSprites {
    std::array<SpriteId, 9> good{NoSprites<9>()}, damaged{NoSprites<9>()}, wrecked{NoSprites<9>()};   // by carID
};

class VehicleArt {
public:
    enum class Condition { good, damaged, wrecked };
    static constexpr int kModels = 9;
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 96;
    static constexpr Vec2 kPivot{0.5f, 0.125f};

    // Car model `carId` (wraps) in `condition`, kWidth x kHeight.
    static Image Car(int carId, Condition condition);

    static VehicleSprites RegisterAll(SpriteAtlas& atlas);
};
