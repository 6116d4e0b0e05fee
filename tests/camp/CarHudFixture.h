#pragma once
// The group display in English with car pictures by model (100 + id good, 200 + id
// damaged, 300 + id wrecked), fuel icons 900 and 901, and the game sounds recorded.

#include "interface/HudFixture.h"
#include "records/Item.h"

inline constexpr int kJerryCan = 106;

struct CarHud : HudFixture {
    std::vector<std::pair<GameSound, int>> gameSounds;
    CarHud()
    {
        manager.playGameSound = [this](GameSound s, int v) { gameSounds.emplace_back(s, v); };
        manager.fuelTypeSprites = {900, 901};
        for (int id = 0; id < 9; ++id) {
            generator.carGoodSprites.push_back(100 + id);
            generator.carDamagedSprites.push_back(200 + id);
            generator.carWreckedSprites.push_back(300 + id);
        }
    }
    // A car of the model with its seats, move points and the picture for its condition.
    CarObject& ModelCar(HexPoint p, int model, int condition, int fuel)
    {
        CarObject& car = Car(p, condition, fuel);
        car.carID = model;
        car.maxCarryCapacity = car.GetCarMaxSeatCapacity();
        car.actionPoints = car.GetModelMovePoints();
        car.numberInGrid = generator.CellAt(p)->numberInGrid;
        car.RefreshCar();
        return car;
    }
    CharacterObject& Group(HexPoint p, int members)
    {
        std::vector<int> ids;
        for (int i = 0; i < members; ++i) ids.push_back(i);
        return Show(Survivors(p, ids));
    }
    int GamePlayed(GameSound s) const
    {
        return static_cast<int>(std::count_if(gameSounds.begin(), gameSounds.end(), [s](auto& p) { return p.first == s; }));
    }
    // A player encampment on the point with these stores.
    Location& Camp(HexPoint p, int materials, int tools, int specialMaterials)
    {
        Location& camp = Site(p, LocationKind::playerEncampment);
        camp.currentMaterialsStored = materials;
        camp.currentToolsStored = tools;
        camp.currentSpecialMaterialsStored = specialMaterials;
        return camp;
    }
    std::string L(const char* key) const
    {
        const std::string text = texts.GetLocalizedValue(key);
        EXPECT_NE(text, "Localized text not found") << key;
        return text;
    }
};
