/*
 * Resolves a layer name through a fixed table and writes layer and order to the sprite.
 */
#include "interface/SortingLayerExposed.h"

#include "platform/Log.h"

#include <iterator>

namespace {

struct LayerName {
    SortingLayer layer;
    std::string_view name;
};

constexpr LayerName kLayerNames[] = {
    {SortingLayer::ground, "ground"},   {SortingLayer::roads, "roads"}, {SortingLayer::objects, "objects"},
    {SortingLayer::effects, "effects"}, {SortingLayer::fog, "fog"},     {SortingLayer::overlay, "overlay"},
};
// Adding or removing a row stops the build until this count is changed as well.
static_assert(std::size(kLayerNames) == 6);

} // namespace

// The match is exact and case-sensitive: "fog" is found, while "Fog" gives nothing and SetLayer
// then keeps the sprite's layer.
std::optional<SortingLayer> SortingLayerExposed::LayerByName(std::string_view name)
{
    for (const LayerName& row : kLayerNames)
        if (row.name == name) return row.layer;
    return std::nullopt;
}

void SortingLayerExposed::SetLayer()
{
    if (!MyRenderer) return;
    if (auto layer = LayerByName(MySortingLayer))
        MyRenderer->layer = *layer;
    else
        LogWarning("SortingLayerExposed: no sorting layer named \"" + MySortingLayer + "\"");
    MyRenderer->order = MySortingOrderInLayer;
}
