#pragma once
// Text resources held in memory for tests; remembers which names were asked for.

#include "platform/TextResources.h"

#include <map>
#include <string>
#include <vector>

class MemoryTextResources final : public TextResources {
public:
    std::optional<std::string> Load(std::string_view name) const override
    {
        asked.emplace_back(name);
        auto it = texts.find(std::string(name));
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }

    // A resource of key/value pairs in the game's format.
    void Add(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        std::string json = "{\"items\": [";
        for (std::size_t i = 0; i < entries.size(); ++i)
            json += (i ? ", " : "") + std::string("{\"key\": \"") + entries[i].first + "\", \"value\": \"" +
                    entries[i].second + "\"}";
        texts[name] = json + "]}";
    }

    std::map<std::string, std::string> texts;
    mutable std::vector<std::string> asked;
};
