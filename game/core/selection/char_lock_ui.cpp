/*
 * Takes one character from padlock to open gift, with the stage held in state. InitLock restores
 * it from the saved value. After that CharClicked handles taps, UnlockChar handles the ad's
 * result, and OnUpdate runs the timers and completes an opening once the gift's animator has
 * reached its open state. SetLock only draws the stage, so state has to be set before it is
 * called. Progress is saved at the moment of each change, not when its animation ends.
 */
#include "game/core/selection/char_lock_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/selection/char_selectable.h"
#include "game/core/selection/character_selection.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "sdk/ads/scheduler/ad_services.h"
#include "sdk/ads/slots/ad_location.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

constexpr int kTapsToOpen = 4;
constexpr float kHintDelay = 2;  // seconds after the last tap

// A random value of 0.5 gives 2 + 5 * 0.5 = 4.5 seconds. OnUpdate adds 4 more for repeats, which
// makes 8.5.
float FirstSneak() { return 2 + 5 * engine::Random().Value(); }

void Trigger(const Ref<engine::Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

bool InState(const Ref<engine::Animator>& animator, std::string_view state) {
    return animator && animator->CurrentState(0) == state;
}

}  // namespace

void CharLockUI::InitLock(Ref<Skin> _skin, Ref<CharSelectable> _char_selectable) {
    player_skin = _skin;
    // The name is the prefix of the save key and the name sent to analytics, so it must be set
    // before the saved value is read.
    player_name = _skin ? engine::EnumName(_skin->m_skin) : std::string();
    char_selectable = _char_selectable;
    click_time = 0;
    sneak_time = FirstSneak();
    // A character without a saved value reads as 0, and only then does locked_with_ad matter. A
    // saved 1 goes straight to the gift, so a watched ad is not asked for again. Other values
    // leave state as it was.
    switch (Kestrune::SavedData::GetIntOrDefault(player_name + CHAR_LOCK_KEY, 0)) {
        case 2:
            state = LOCK_STATE::UNLOCKED;
            if (char_selectable) Trigger(char_selectable->gift_animator, "unlocked");
            break;
        case 1: state = LOCK_STATE::IN_GIFT; break;
        case 0: state = locked_with_ad ? LOCK_STATE::LOCKED : LOCK_STATE::IN_GIFT; break;
        default: break;
    }
    // Nothing changes before the player's eyes here, so the lock is drawn without its effect.
    SetLock(false);
}

void CharLockUI::SetLock(bool _animation) {
    // The pillars are swapped only when both are set, so a lone one is never hidden without a
    // replacement.
    const auto pillar = [this] {
        if (collum && unlocked_collum) {
            collum->SetActive(false);
            unlocked_collum->SetActive(true);
        }
    };
    switch (state) {
        case LOCK_STATE::UNLOCKED:
            ShowWrapped(true);
            if (lock_object) lock_object->SetActive(false);
            pillar();
            if (tutorial) tutorial->SetActive(false);
            break;
        case LOCK_STATE::IN_GIFT:
            ShowWrapped(false);
            // With animation the padlock stays active, because hiding it at once would cut off
            // "play". Without it the padlock just disappears.
            if (_animation) {
                Trigger(ad_lock_animator, "play");
                if (lock_object) Spawn(lock_disapear_effect, lock_object->Position(), Quat{1, 0, 0, 0});
            } else if (lock_object) {
                lock_object->SetActive(false);
            }
            pillar();
            break;
        case LOCK_STATE::LOCKED:
            ShowWrapped(false);
            if (lock_object) lock_object->SetActive(true);
            break;
        // CharClicked has already shown the friend by now, and the gift's animator does the rest.
        case LOCK_STATE::GIFT_OPENING: break;
    }
}

void CharLockUI::ShowWrapped(bool shown) {
    for (const Ref<engine::MeshRenderer>& renderer : wrapped)
        if (renderer) renderer->SetEnabled(shown);
}

Ref<Object> CharLockUI::Character() const {
    return char_selectable ? Ref<Object>(&char_selectable->object()) : Ref<Object>(&object());
}

void CharLockUI::Spawn(const Prefab& effect, Vec3 position, Quat rotation) {
    if (effect) engine::Instantiate(effect, position, rotation);
}

void CharLockUI::CharClicked() {
    switch (state) {
        case LOCK_STATE::UNLOCKED:
            AnalyticsWrapper::TrackCharacterSelect(player_name);
            if (CharacterSelection::itself) CharacterSelection::itself->SelectChar(Character());
            break;
        case LOCK_STATE::IN_GIFT: {
            ++click_time;
            const Ref<engine::Animator> gift = char_selectable ? char_selectable->gift_animator : nullptr;
            // With four taps to open, taps 1 to 3 only shake the gift and the fourth falls through
            // to the opening.
            if (click_time < kTapsToOpen) {
                Trigger(gift, "clicked");
                if (tutorial) {
                    tutorial->SetActive(false);
                    // The countdown runs in OnUpdate only while the hint is hidden, so each tap
                    // puts it off for another 2 seconds.
                    tutorial_timer = kHintDelay;
                }
                Spawn(click_effect, object().Position() + engine::kUp * 0.2f, Quat{1, 0, 0, 0});
                // Each tap is heard, so that a child knows the present felt it.
                SoundEffects::PlayInScene(&SoundEffects::popup_in);
                break;
            }
            Trigger(gift, "open");
            // The box squashes and shrinks off the friend from this frame on.
            ShowWrapped(true);
            if (char_selectable) Trigger(char_selectable->char_animator, "Jump");
            // Saved before the animation plays: if the game is closed during the opening, the next
            // InitLock reads 2 and starts unlocked.
            Kestrune::SavedData::SetInt(player_name + CHAR_LOCK_KEY, 2);
            if (konfeti_effect) Spawn(konfeti_effect, Character()->Position(), konfeti_effect->Rotation());
            SoundEffects::PlayInScene(&SoundEffects::item_received);
            // This state ignores taps, so the friend can't be selected until OnUpdate has finished
            // the opening.
            state = LOCK_STATE::GIFT_OPENING;
            break;
        }
        case LOCK_STATE::LOCKED:
            // The state stays LOCKED until UnlockChar is called with true.
            Kestrune::AdServices::ShowAd(Kestrune::AdLocation::KEYWORD_WATCH_AD_BUTTON,
                                         {*this, &CharLockUI::UnlockChar});
            break;
        case LOCK_STATE::GIFT_OPENING: break;
    }
}

void CharLockUI::UnlockChar(bool _val) {
    if (!_val) return;
    AnalyticsWrapper::TrackCharacterAdUnlock(player_name);
    state = LOCK_STATE::IN_GIFT;
    // Storing 1 keeps the ad's reward across restarts while the gift is still closed.
    Kestrune::SavedData::SetInt(player_name + CHAR_LOCK_KEY, 1);
    SetLock(true);
}

void CharLockUI::OnUpdate() {
    const Ref<engine::Animator> gift = char_selectable ? char_selectable->gift_animator : nullptr;
    switch (state) {
        case LOCK_STATE::LOCKED:
            sneak_time -= engine::Time::Delta();
            // The time keeps falling below zero while the gift plays something else, so the sneak
            // comes as soon as it is idle again.
            if (sneak_time < 0 && InState(gift, "Gift_Idle")) {
                Trigger(gift, "sneak");
                sneak_time = FirstSneak() + 4;
            }
            break;
        case LOCK_STATE::IN_GIFT:
            if (tutorial && !tutorial->IsActiveSelf()) {
                tutorial_timer -= engine::Time::Delta();
                if (tutorial_timer < 0) tutorial->SetActive(true);
            }
            break;
        case LOCK_STATE::GIFT_OPENING:
            // The animator is polled each frame, and leaving GIFT_OPENING here makes the shine and
            // the wave happen once.
            if (InState(gift, "Gift_Open")) {
                const Object& character = *Character();
                const Quat rotation = konfeti_effect ? konfeti_effect->Rotation() : Quat{1, 0, 0, 0};
                Spawn(shine_effect, character.Position() + character.Forward() * 0.2f + engine::kUp * 0.7f, rotation);
                if (char_selectable) Trigger(char_selectable->char_animator, "WaveOnce");
                // The friend freed now is the next thing to tap: the hand that led to its present points at it.
                if (tutorial) tutorial->SetActive(true);
                state = LOCK_STATE::UNLOCKED;
            }
            break;
        case LOCK_STATE::UNLOCKED: break;
    }
}

}  // namespace game
