#pragma once

// The butterflies and fish caught so far, under "Collection". One loaded record in CollectionManager::itself.

#include <boost/describe.hpp>
#include <memory>

#include "game/core/engine_names.h"

namespace game {

class CollectionManager {
public:
    enum class COLLECTION_OBJECT_TYPE { Butterfly = 0, Fish = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(COLLECTION_OBJECT_TYPE, Butterfly, Fish)

    // Two entries are the same kind when type and index are equal.
    struct CollectionObject {
        CollectionObject() = default;
        CollectionObject(COLLECTION_OBJECT_TYPE type, std::string entryName, int entryIndex, int entryWeight)
            : objectType(type), name(std::move(entryName)), index(entryIndex), weight(entryWeight) {}

        COLLECTION_OBJECT_TYPE objectType = COLLECTION_OBJECT_TYPE::Butterfly;
        std::string name;
        // Its number within its type; for butterflies also the material.
        int index = 0;
        int weight = 0;
    };

    static constexpr const char* SAVE_KEY = "Collection";

    static inline std::unique_ptr<CollectionManager> itself;

    // In the order collected.
    std::vector<CollectionObject> m_collectionObjects;

    // Loads once a run.
    static void Init();
    static bool CheckIfUnlockedType(const CollectionObject& entry);
    // A new kind is appended, shown in the book and saved; alreadyUnlocked tells which happened.
    static void AddCollectionObject(const CollectionObject& entry, bool& alreadyUnlocked);
    // Writes and flushes.
    static void SaveCollection();
};
BOOST_DESCRIBE_STRUCT(CollectionManager::CollectionObject, (), (objectType, name, index, weight))
BOOST_DESCRIBE_STRUCT(CollectionManager, (), (m_collectionObjects))

}  // namespace game
