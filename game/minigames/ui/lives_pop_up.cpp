/*
 * Opens the shared offer, takes one answer and runs the matching action. CreatePopUp stores both
 * actions and wires the buttons to FinishedAd, which runs one of them and then calls PopOff. The
 * static methods find the pop-up through m_currentPopUp, so the next offer can open only once the
 * current object is destroyed.
 */
#include "game/minigames/ui/lives_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/ui_system.h"
#include "game/core/sound/sound_effects.h"

namespace game {

void LivesPopUp::CreatePopUp(Accept acceptAction, Decline declineAction, std::string message, std::string title,
                             bool centre_align, bool with_background, ResourceSystem::RESOURCE_TYPE type, int amount) {
    // The decline action runs before this returns, so a caller that paused its game for the answer
    // is not left waiting. The same holds for a missing template below.
    if (m_currentPopUp) {
        declineAction();
        return;
    }
    SoundEffects::PlayInScene(&SoundEffects::popup_in);
    const Ref<Object> prototype = engine::Templates::Load(TEMPLATE);
    if (!prototype) {
        engine::Log::Error("LivesPopUp: the template {} is missing", TEMPLATE);
        declineAction();
        return;
    }
    Ref<Object> parent;
    if (UISystem::itself) parent = &UISystem::itself->object();
    Object& copy = engine::Instantiate(prototype, parent);
    const Ref<LivesPopUp> popUp = copy.Get<LivesPopUp>();
    m_currentPopUp = popUp;
    popUp->m_acceptAction = std::move(acceptAction);
    popUp->m_declineAction = std::move(declineAction);
    // Tests the stored action, because the parameter has been moved from by now. Without an accept
    // action the accept button gets no listener.
    ListenToButtons(*popUp, static_cast<bool>(popUp->m_acceptAction));
    popUp->message_text->SetText(std::move(message));
    popUp->title_text->SetText(std::move(title));
    if (centre_align && copy.ChildCount() > 0) engine::RectOf(copy.Child(0)).SetAnchoredPosition({});
    if (!with_background) {
        if (const auto background = copy.Get<engine::Image>()) background->SetEnabled(false);
    }
    popUp->SetResourceSprite(type, amount);
}

// popUp and its count text must be set, as both are used without a test. Unlike CreatePopUp, this
// makes popUp the current one whatever is open.
void LivesPopUp::SetPopUpValues(Accept acceptAction, Decline declineAction, int amount, Ref<LivesPopUp> popUp) {
    m_currentPopUp = popUp;
    popUp->object().SetActive(true);
    popUp->finished = false;
    popUp->m_acceptAction = std::move(acceptAction);
    popUp->m_declineAction = std::move(declineAction);
    popUp->add_count_text->SetText(std::to_string(amount));
    ListenToButtons(*popUp, true);
}

// The listeners capture nothing: a press answers whichever pop-up is current at that moment,
// through FinishedAd.
void LivesPopUp::ListenToButtons(LivesPopUp& popUp, bool accept_listens) {
    if (accept_listens && popUp.m_acceptButton) popUp.m_acceptButton->on_click.Add(popUp, [] { FinishedAd(true); });
    if (popUp.m_declineButton) popUp.m_declineButton->on_click.Add(popUp, [] { FinishedAd(false); });
}

void LivesPopUp::SetResourceSprite(ResourceSystem::RESOURCE_TYPE type, int amount) {
    add_count_text->SetText(std::to_string(amount));
    using Type = ResourceSystem::RESOURCE_TYPE;
    // Stays empty for a type without a case, and the image then keeps the sprite it has.
    SpriteRef icon;
    switch (type) {
        case Type::WOOD: icon = wood_sprite; break;
        case Type::STONE: icon = stone_sprite; break;
        case Type::COIN: icon = coin_sprite; break;
        case Type::LIVE: icon = live_sprite; break;
    }
    if (icon && resource_image) resource_image->SetSprite(*icon);
}

void LivesPopUp::FinishedAd(bool val) {
    const Ref<LivesPopUp> popUp = m_currentPopUp;
    if (!popUp || popUp->finished) return;
    // Set before the action runs, so a second press, or a call from inside the action, returns
    // above. The pop-up still counts as open during the action, so a new offer made there is
    // declined.
    popUp->finished = true;
    for (const Ref<engine::Button>& button : {popUp->m_acceptButton, popUp->m_declineButton}) {
        if (button) button->SetInteractable(false);
    }
    (val ? popUp->m_acceptAction : popUp->m_declineAction)();
    popUp->PopOff();
}

void LivesPopUp::PopOff() {
    const Ref<LivesPopUp> popUp = m_currentPopUp;
    if (!popUp) return;
    SoundEffects::PlayInScene(&SoundEffects::popup_out);
    const auto animator = popUp->object().Get<engine::Animator>();
    if (!animator) {
        // Nothing would ever close it, and every later offer would be declined.
        popUp->DestroyPopUp();
        return;
    }
    animator->SetTrigger("PopOff");
}

// Acts on the current pop-up rather than on this object; called once more after the object is
// gone, it does nothing.
void LivesPopUp::DestroyPopUp() {
    if (m_currentPopUp) engine::Destroy(Ref<Object>(&m_currentPopUp->object()));
}

}  // namespace game
