#pragma once

// Fishing in the world: casting the float, a fish that bites, the catch into the collection. It starts only with
// no panel open and the rod in hand, and then holds the menu state FISHING.

#include "game/core/engine_names.h"
#include "game/world/collection/collection_manager.h"

namespace game {

class PlayerController;
class RiverFish;
class SoundEffects;
class UITouchButton;

class FishingActivity : public Component {
public:
    enum class FISHING_STATE {
        DISABLED = 0,
        START_FISHING = 1,
        IDLE_FISHING = 2,
        TRY_TO_CATH = 3,
        END_FISHING = 4,
        FAILED_FISHING = 5,
    };
    BOOST_DESCRIBE_NESTED_ENUM(FISHING_STATE, DISABLED, START_FISHING, IDLE_FISHING, TRY_TO_CATH, END_FISHING,
                               FAILED_FISHING)

    FISHING_STATE state = FISHING_STATE::DISABLED;
    Prefab floater_template;
    Curve throw_curve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    std::vector<Prefab> catched_fishes;
    Prefab water_drop_template, water_distance_template, water_pull_effect;
    SpriteRef button_wrong_image, button_correct_image;

    void StartFishing(Vec3 target);
    // Called by the engaged fish.
    void BiteFLoater();
    Ref<RiverFish> GetFish() const;
    void SetFish(Ref<RiverFish> fish);
    Vec3 GetFloaterPosition() const;
};

// On each catchable fish item.
class FishingObject : public Component {
public:
    std::vector<std::string> dialog_after_catched;
    CollectionManager::CollectionObject m_collectionObject;

    const CollectionManager::CollectionObject& ReturnCollectionObject() const { return m_collectionObject; }
};

}  // namespace game
