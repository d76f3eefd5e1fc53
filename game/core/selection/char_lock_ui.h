#pragma once

// A character of the 3D gift picker waits in a gift that opens after taps, or behind a padlock that needs a
// rewarded ad. Unlock values under the skin name + "_char_unlocked": 1 ad watched
// (gift still closed), 2 gift opened.

#include "game/core/engine_names.h"
#include "game/core/player/skin.h"

namespace game {

class CharSelectable;

class CharLockUI : public Component {
public:
    enum class LOCK_STATE { UNLOCKED = 0, LOCKED = 1, IN_GIFT = 2, GIFT_OPENING = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(LOCK_STATE, UNLOCKED, LOCKED, IN_GIFT, GIFT_OPENING)

    static constexpr const char* CHAR_LOCK_KEY = "_char_unlocked";

    LOCK_STATE state = LOCK_STATE::IN_GIFT;
    bool locked_with_ad = false;
    Ref<Object> lock_object;
    // Trigger "play".
    Ref<engine::Animator> ad_lock_animator;
    Ref<Object> collum;
    Ref<Object> unlocked_collum;
    Prefab lock_disapear_effect, click_effect, konfeti_effect, shine_effect;
    Ref<Object> tutorial;
    // What of the friend a shut present hides: it is not drawn until the lid goes, so that no hat, ear or horn pokes
    // through the lid to tell who is inside.
    std::vector<Ref<engine::MeshRenderer>> wrapped;

    void InitLock(Ref<Skin> _skin, Ref<CharSelectable> _char_selectable);
    // A tap on the character or its gift.
    void CharClicked();
    // The rewarded ad's finished callback.
    void UnlockChar(bool _val);
    // Draws the padlock and the pillar for the state.
    void SetLock(bool _animation);
    int ReturnClickTime() const { return click_time; }

private:
    void OnUpdate() override;
    // A copy of the effect in the scene, or nothing when it is not set.
    static void Spawn(const Prefab& effect, Vec3 position, Quat rotation);
    Ref<Object> Character() const;
    void ShowWrapped(bool shown);

    float tutorial_timer = 0;
    Ref<Skin> player_skin;
    std::string player_name;
    Ref<CharSelectable> char_selectable;
    float sneak_time = 0;
    int click_time = 0;
};

}  // namespace game
