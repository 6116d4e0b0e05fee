#pragma once
// Puts a world sprite on a sorting layer given by name ("ground", "roads", "objects",
// "effects", "fog", "overlay") at an order, when its object starts and on every SetLayer.
// An unknown layer name is logged and leaves the layer as it was (the order still applies).

#include "platform/Sprite.h"

#include <optional>
#include <string>
#include <string_view>

class SortingLayerExposed {
public:
    Sprite* MyRenderer = nullptr;   // the sprite to sort; set by the owner
    std::string MySortingLayer = "objects";
    int MySortingOrderInLayer = 0;

    void Start() { SetLayer(); }
    // Applies the layer and order to MyRenderer (nothing without one).
    void SetLayer();

    // The layer of that name, or nothing.
    static std::optional<SortingLayer> LayerByName(std::string_view name);
};
