#pragma once
// The pictures of the car panels and the garage, painted headless in the art's rimmed
// style: the fuel icons (a red jerry can, a battery), the marks of the three garage
// upgrades (armour plates, spiked bumper, extra fuel tank) and the garage's button icons
// (repair wrench, scrap hammer, fitted tick).
//
// Sprites "carFuelCan", "carFuelBattery", "carUpgradePlates", "carUpgradeBumper",
// "carUpgradeTank", "garageRepair", "garageScrap", "garageFitted": kSize x kSize on a
// clear ground, pivot (0.5, 0.5).

#include "platform/Image.h"
#include "platform/Sprite.h"

#include <array>

class GameManager;
class SpriteAtlas;

struct CarPanelSprites {
    std::array<SpriteId, 2> fuel{kNoSprite, kNoSprite};                  // 0 jerry can, 1 battery
    std::array<SpriteId, 3> upgrades{kNoSprite, kNoSprite, kNoSprite};   // plates, bumper, tank
    SpriteId repair = kNoSprite, scrap = kNoSprite, fitted = kNoSprite;
};

class CarPanelArt {
public:
    static constexpr int kSize = 48;

    enum class Icon { jerryCan, battery, armourPlates, spikedBumper, extraFuelTank, repair, scrap, fitted };
    static constexpr int kIcons = 8;
    static Image Paint(Icon icon);

    // Registers every icon the atlas lacks (names already there are reused).
    static CarPanelSprites RegisterAll(SpriteAtlas& atlas);
    // Hands the controller its fuel icons, upgrade marks and garage button icons.
    static void WireInto(GameManager& manager, SpriteAtlas& atlas);
};
