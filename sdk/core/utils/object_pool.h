#pragma once

// Reusable objects for code that would otherwise allocate one per event. The owner keeps the pool; main thread.

#include <functional>
#include <stdexcept>
#include <vector>

namespace Kestrune::Utils {

template <class T>
class ObjectPool {
public:
    using Factory = std::function<T()>;
    using Hook = std::function<void(T&)>;

    // Fills the pool with `initialCapacity` new objects. A missing factory throws.
    ObjectPool(Factory factory, Hook on_get = {}, Hook on_release = {}, int initialCapacity = 0, int max_count = 100)
        : objectFactory(std::move(factory)),
          onGet(std::move(on_get)),
          onRelease(std::move(on_release)),
          maxCount(max_count) {
        if (!objectFactory) throw std::invalid_argument("_objectFactory");
        pool.reserve(initialCapacity > 0 ? initialCapacity : 4);
        for (int i = 0; i < initialCapacity; ++i) pool.push_back(objectFactory());
    }

    // The last object given back, or a new one.
    T Get() {
        T item = pool.empty() ? objectFactory() : TakeTop();
        if (onGet) onGet(item);
        return item;
    }

    // Kept only while the pool holds fewer than maxCount objects. For pointer-like T, a null item throws.
    void Release(T item) {
        if constexpr (requires { item == nullptr; }) {
            if (item == nullptr) throw std::invalid_argument("_item");
        }
        if (onRelease) onRelease(item);
        if (static_cast<int>(pool.size()) < maxCount) pool.push_back(std::move(item));
    }

    void Clear() { pool.clear(); }
    int Count() const { return static_cast<int>(pool.size()); }

private:
    T TakeTop() {
        T item = std::move(pool.back());
        pool.pop_back();
        return item;
    }

    std::vector<T> pool;  // used as a stack
    Factory objectFactory;
    Hook onGet;
    Hook onRelease;
    int maxCount;
};

}  // namespace Kestrune::Utils
