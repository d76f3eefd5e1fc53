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

    static constexpr float CAST_DELAY = 0.3f;    // seconds the float stays on the rod after the cast
    static constexpr float PULL_WINDOW = 5.0f;   // seconds a hooked fish waits for the pull
    static constexpr float CLICK_RADIUS = 0.5f;  // units a tap may move and still count
    static constexpr float LONG_PRESS = 0.2f;    // seconds
    static constexpr int BITES_TO_HOOK = 3;
    static constexpr int MISSION_FISHES = 12;  // while a mission runs only the first ones can be caught

    FISHING_STATE state = FISHING_STATE::DISABLED;
    Prefab floater_template;
    Curve throw_curve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    std::vector<Prefab> catched_fishes;
    Prefab water_drop_template, water_distance_template, water_pull_effect;
    SpriteRef button_wrong_image, button_correct_image;
    // Where the button's sprites go; the button's own image when none.
    Ref<engine::Image> button_image;

    void StartFishing(Vec3 target);
    // Called by the engaged fish.
    void BiteFLoater();
    Ref<RiverFish> GetFish() const;
    void SetFish(Ref<RiverFish> fish);
    Vec3 GetFloaterPosition() const;
    int ReturnBiteCount() const { return bite_count; }
    Ref<Object> ReturnFloater() const { return added_floater; }
    Ref<Object> ReturnCatchedFish() const { return catched_fish; }

private:
    void OnStart() override;
    void OnUpdate() override;
    // Draws the line from the rod to the float when the float carries one.
    void OnLateUpdate() override;
    void FindHandAndFloater();
    bool CheckClick();
    bool ButtonHeld() const;
    // Moves the float along its arc; true on the frame it lands.
    bool FlyFloater(float dt);
    void Landed();
    void PullEarly();
    void TryToCatch(float dt);
    void Catch();
    void ShowCatchDialog();
    void DialogEnd(CollectionManager::CollectionObject entry);
    void FinishFishing();
    void Splash(const Prefab& effect, Vec3 at) const;
    void SetButtonSprite(const SpriteRef& sprite) const;
    void ShowWorldButtons(bool state) const;
    Object* Character() const;

    engine::Layer fishing_area_layer;
    Ref<UITouchButton> fishing_button;
    Ref<Object> floater_target;
    Ref<Object> right_char_palm;
    Ref<Object> added_floater;
    Ref<Object> catched_fish;
    Ref<Object> water_fish_effect;
    Ref<PlayerController> player_controller;
    Ref<SoundEffects> sound_effect;
    Ref<RiverFish> fish;
    int bite_count = 0;
    Vec3 start_position, end_position;
    Vec3 throw_dir;
    float throw_timer = 0, float_timer = 0, catch_timer = 0, throw_delay_timer = 0;
    Vec3 last_click_pos;
    float click_timer = 0;
    bool mouse_clicked = false;
};

// On each catchable fish item.
class FishingObject : public Component {
public:
    std::vector<std::string> dialog_after_catched;
    CollectionManager::CollectionObject m_collectionObject;

    const CollectionManager::CollectionObject& ReturnCollectionObject() const { return m_collectionObject; }
};

}  // namespace game
