#pragma once
// The five base stats of a survivor and the localization keys of their names.

#include <string_view>

enum class BaseStat { strength, speed, focus, endurance, intelligence };

constexpr BaseStat kBaseStats[] = {BaseStat::strength, BaseStat::speed, BaseStat::focus, BaseStat::endurance,
                                   BaseStat::intelligence};

// The key of the stat's shown name: "strength", "speed", "focus", "endurance", "intelligence".
constexpr std::string_view StatNameKey(BaseStat stat)
{
    switch (stat) {
    case BaseStat::strength: return "strength";
    case BaseStat::speed: return "speed";
    case BaseStat::focus: return "focus";
    case BaseStat::endurance: return "endurance";
    case BaseStat::intelligence: break;
    }
    return "intelligence";
}
