#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// Where an object stands in a depth-first walk of the scene: its sibling index at each level, from its root down.
std::vector<int> ScenePath(const Object& object);

// The components of one kind that were created and not yet destroyed, in the order a scene search meets them: for a
// kind looked up every frame, whose search would walk the whole tree again after each change to it. The caller skips
// those that are disabled or inactive.
template <class T>
class SceneRegistry {
public:
    void Add(T& component) {
        members_.emplace_back(component);
        sorted_in_ = kNever;
    }
    void Remove(const T& component) {
        std::erase_if(members_, [&](const Ref<T>& member) { return !member || member.get() == &component; });
    }
    const std::vector<Ref<T>>& InSceneOrder() {
        if (sorted_in_ == HierarchyVersion()) return members_;
        std::erase_if(members_, [](const Ref<T>& member) { return !member; });
        if (members_.size() > 1) {
            std::vector<std::pair<std::vector<int>, Ref<T>>> keyed;
            keyed.reserve(members_.size());
            for (const Ref<T>& member : members_) keyed.emplace_back(ScenePath(member->object()), member);
            std::stable_sort(keyed.begin(), keyed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < keyed.size(); ++i) members_[i] = keyed[i].second;
        }
        sorted_in_ = HierarchyVersion();
        return members_;
    }

private:
    static constexpr std::uint64_t kNever = ~std::uint64_t{0};
    std::vector<Ref<T>> members_;
    std::uint64_t sorted_in_ = kNever;
};

}  // namespace engine
