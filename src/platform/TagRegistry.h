#pragma once
// Objects of one scene found by tag ("manager", "generator", "menuManager" ...). The
// registry does not own them: an object unregisters itself before it dies, and the scene
// manager clears the registry when its scene ends. Lookups check the type, so a wrong guess
// gives nullptr rather than a bad cast.

#include <algorithm>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class TagRegistry {
public:
    // Adds `object` under `tag` (a null object is ignored). Several objects may share a tag.
    template <typename T>
    void Register(std::string_view tag, T* object)
    {
        if (object) entries.push_back({std::string(tag), object, std::type_index(typeid(T))});
    }
    // Removes `object` from `tag`; nothing happens when it was not registered there.
    void Unregister(std::string_view tag, const void* object)
    {
        std::erase_if(entries, [&](const Entry& e) { return e.object == object && e.tag == tag; });
    }
    // The first object registered under `tag` as a T, nullptr when there is none.
    template <typename T>
    T* Find(std::string_view tag) const
    {
        for (const Entry& e : entries)
            if (e.tag == tag && e.type == std::type_index(typeid(T))) return static_cast<T*>(e.object);
        return nullptr;
    }
    void Clear() { entries.clear(); }
    bool Empty() const { return entries.empty(); }

private:
    struct Entry {
        std::string tag;
        void* object;
        std::type_index type;
    };
    std::vector<Entry> entries;
};
