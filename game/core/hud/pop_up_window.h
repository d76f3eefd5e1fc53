#pragma once

// A panel that pops in and out; the base of the start screen's confirmation.

#include "game/core/engine_names.h"

namespace game {

class PopUpWindow : public Component {
public:
    enum class POPUP_STATE { DISABLED = 0, ENABLED = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(POPUP_STATE, DISABLED, ENABLED)

    POPUP_STATE state = POPUP_STATE::DISABLED;
    bool wait_for_animation = false;
    Ref<engine::Animator> animator;

    virtual void Show();
    // With an animator, after its "out" reaches the state "popup_disabled".
    virtual void Hide();

private:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace game
