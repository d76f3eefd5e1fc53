#pragma once

// What the furniture files share: a cache for models made per colour or style, and four legs.

#include <cstdint>
#include <map>

#include "content/kit/models/model.h"

namespace models::furniture {

// Models made once per key and kept for the process; each caller's lambda type keeps its own map.
template <class Key, class Make>
const kit::Model& Cached(const Key& key, Make make) {
    static std::map<Key, kit::Model> made;
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, make()).first;
    return found->second;
}

inline std::uint32_t Key(engine::Color c) {
    return static_cast<std::uint32_t>(c.r * 255) << 16 | static_cast<std::uint32_t>(c.g * 255) << 8 |
           static_cast<std::uint32_t>(c.b * 255);
}

inline void Legs(kit::PartBuilder& part, engine::Vec2 half, float height, engine::Color color, float radius = 0.05f) {
    for (const float x : {-half.x, half.x}) {
        for (const float z : {-half.y, half.y}) {
            part.Capsule(radius, height, 6).At({x, height / 2, z}).Color(color);
        }
    }
}

}  // namespace models::furniture
