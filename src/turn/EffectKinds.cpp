// Effect kinds
//   FindEffectKind       the placement row of a kind
//   DefaultEffectLook    the kind's look without art (turn/EffectLooks.cpp draws them)

#include "turn/EffectKinds.h"

#include "turn/EffectLooks.h"

const EffectKindRow* FindEffectKind(int effectNumber)
{
    if (effectNumber < 0 || effectNumber >= kEffectKindCount) return nullptr;
    return &kEffectKinds[static_cast<std::size_t>(effectNumber)];
}

EffectTemplate DefaultEffectLook(int effectNumber)
{
    return EffectLookOf(effectNumber, EffectSprites{}, EffectLooks::kWorldUnitsPerArtUnit);
}
