#pragma once

// Tiny holders that scenes place: a template reference, tag names, a gamepad code, inert doors and the end of the
// transition and of one-shot effects.

#include "engine/animation/clip_event_receiver.h"
#include "game/core/engine_names.h"
#include "game/core/manager/scene_list.h"

namespace game {

class PrefabHolder : public Component {
public:
    Prefab prefab_object;
};

struct JoystickMapping {
    static constexpr int SELECT = 330;
};

struct TagsList {
    static constexpr const char* RACE_CAR = "race_car";
    static constexpr const char* PLAYER_RIGHT_HAND = "player_right_hand";
    static constexpr const char* FISHING_FLOATER = "fishing_floater";
};

// Clears its flag when it starts; its transition does nothing.
class TransitionDoors : public Component {
public:
    SceneList::SCENE_INDEX to_scene = SceneList::SCENE_INDEX::MAIN_MAP;
    bool is_transitioning = false;

    void TransitionToScene();

private:
    void OnStart() override;
};

// The target of the event at the end of one-shot effects.
class DestroyCallback : public Component, public engine::ClipEventReceiver {
public:
    // Destroys its own object.
    void Remove();

    bool OnClipEvent(const engine::ClipEvent& event) override;
};

// On the HUD's transition animator; its last frame loads the next scene.
class Transition : public Component, public engine::ClipEventReceiver {
public:
    void LoadScene();

    bool OnClipEvent(const engine::ClipEvent& event) override;
};

}  // namespace game
