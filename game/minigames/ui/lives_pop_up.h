#pragma once

// The shared reward pop-up: an offer with a resource icon and an amount, accepted or declined. At most one is open,
// under the HUD, made from the template "UI/LivesPopUp". Its object owns it; its pop-off animation ends by calling
// DestroyPopUp. Only the first press of either button counts.

#include "game/core/engine_names.h"
#include "game/world/resources/resource_system.h"

namespace game {

class LivesPopUp : public Component {
public:
    using Accept = Callback<>;
    using Decline = Callback<>;

    static constexpr const char* TEMPLATE = "UI/LivesPopUp";

    // The open pop-up; none once its object is destroyed.
    static inline Ref<LivesPopUp> m_currentPopUp;

    Ref<engine::Button> m_acceptButton, m_declineButton;
    Ref<engine::Text> title_text, message_text, add_count_text;
    Ref<engine::Image> resource_image;
    SpriteRef live_sprite, stone_sprite, wood_sprite, coin_sprite;

    // Opens one when none is open; otherwise only runs the decline action.
    static void CreatePopUp(Accept acceptAction, Decline declineAction, std::string message, std::string title,
                            bool centre_align, bool with_background, ResourceSystem::RESOURCE_TYPE type, int amount);
    // Fills in and shows an existing pop-up.
    static void SetPopUpValues(Accept acceptAction, Decline declineAction, int amount, Ref<LivesPopUp> popUp);
    void SetResourceSprite(ResourceSystem::RESOURCE_TYPE type, int amount);
    // Runs the open pop-up's accept (true) or decline action, then closes it.
    static void FinishedAd(bool val);
    void PopOff();
    void DestroyPopUp();

private:
    static void ListenToButtons(LivesPopUp& popUp, bool accept_listens);

    Accept m_acceptAction;
    Decline m_declineAction;
    // Set by the first press, so that a second one while it pops off pays nothing.
    bool finished = false;
};

}  // namespace game
