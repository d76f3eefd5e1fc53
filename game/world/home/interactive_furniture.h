#pragma once

// A cupboard, chest or fridge that opens with a close-up and one line of dialog, and closes when the line is read.

#include "game/core/engine_names.h"

namespace game {

class SoundEffects;

class InteractiveFurniture : public Component {
public:
    enum class FURNITURE_STATE { OFF = 0, ON = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(FURNITURE_STATE, OFF, ON)

    Clip sound_on, sound_off;  // optional
    FURNITURE_STATE state = FURNITURE_STATE::OFF;
    std::string dialog_text = "Hm, good stuff in here!";
    // Triggers "open" and "close".
    Ref<engine::Animator> animator;
    Ref<SoundEffects> sound_effects;

    void Interact();
    // The dialog's finished callback.
    void EndActivity();

private:
    void OnStart() override;
};

}  // namespace game
