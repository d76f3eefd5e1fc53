#pragma once

// A grill or oven where a carried item is cooked into its cooked form. Its use (the interactable on the same
// object) starts the cooking, and its animator's "FinishCooking" event ends it.

#include "engine/animation/clip_event_receiver.h"
#include "game/core/engine_names.h"

namespace game {

class PickableItem;
class PlayerController;

class CookingActivity : public Component, public engine::ClipEventReceiver {
public:
    enum class COOKING_STATE { DISABLED = 0, START = 1, COOKING = 2, FINISH = 3, DIALOG = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(COOKING_STATE, DISABLED, START, COOKING, FINISH, DIALOG)
    enum class COOKER_TYPE { GRILL = 0, OVEN = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(COOKER_TYPE, GRILL, OVEN)

    COOKING_STATE state = COOKING_STATE::DISABLED;
    Ref<Object> food_cont;
    Ref<Object> m_customCameraRotation;
    Curve throw_curve = Curve::Smooth({{0, 0}, {0.5f, 1}, {1, 0}});
    COOKER_TYPE type = COOKER_TYPE::GRILL;
    Ref<engine::ParticleSystem> m_finishFX;
    // Trigger "start".
    Ref<engine::Animator> animator;

    void StartCooking();
    // An event of the cooking animation.
    void FinishCooking();
    void EndActivity();
    void ClearCookedFoodParent();
    void Interupt();
    // Retargets an EAT objective to the dish just made.
    void CheckIfNextObjectiveEatCookedObject(Ref<Object> cooked);
    Ref<Object> ReturnCookedItem() const { return currentlyCookedItem; }

private:
    void OnStart() override;
    void OnUpdate() override;
    bool OnClipEvent(const engine::ClipEvent& event) override;
    void MoveCamera() const;
    Ref<PlayerController> player_controller;
    Ref<PickableItem> cook_item;
    Ref<Object> currentlyCookedItem;
    float ani_timer = 0;
    Vec3 start_pos, end_pos;
};

}  // namespace game
