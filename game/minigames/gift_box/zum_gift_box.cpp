/*
 * Turns a tap on a box into a guess and keeps the hidden character's visibility in step with the
 * lid. Click passes the character, or an empty reference, to the manager, whose answer picks the
 * sound and the animator trigger. The state field says what the box was told to do, while
 * ShowsClosed says what the animator has reached; a guess needs both.
 */
#include "game/minigames/gift_box/zum_gift_box.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/gift_box/zum_zum.h"
#include "game/world/characters/character.h"

namespace game {

void ZumGiftBox::OnStart() { state = BOX_STATE::WAITING; }

void ZumGiftBox::Init(Ref<ZumZum> manager, int colour) {
    zum_manager = manager;
    SetMaterial(colour);
}

// An index outside the list leaves the present materials alone, which also covers an empty list.
void ZumGiftBox::SetMaterial(int colour) {
    if (colour < 0 || colour >= static_cast<int>(materials.size())) return;
    for (const Ref<engine::MeshRenderer>& renderer : mesh_renderers) {
        if (!renderer) continue;
        for (SharedMaterial& material : renderer->materials) material = materials[colour];
    }
}

void ZumGiftBox::SetCharacter(Ref<Character> hidden) { character = hidden; }

void ZumGiftBox::SetClosed() {
    if (animator) animator->SetTrigger("close");
    // Set at once, while the lid may still be moving.
    state = BOX_STATE::CLOSED;
}

void ZumGiftBox::FlyTo(Vec3 point) {
    target_position = point;
    state = BOX_STATE::FLY_UP;
}

bool ZumGiftBox::ShowsClosed() const { return animator && animator->IsName(CLOSED_STATE); }

void ZumGiftBox::Click() {
    // Done before the checks, so even a tap that is no guess stops the player.
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
        player->ChangeState(PlayerController::PLAYER_STATE::IDLE, true);
    if (state != BOX_STATE::CLOSED || !ShowsClosed() || !zum_manager) return;
    if (!character) {
        SoundEffects::PlayInScene(&SoundEffects::zum_empty);
        // An empty box counts as a miss and lowers the reward.
        zum_manager->CheckCharacter({});
        if (animator) animator->SetTrigger("empty");
        return;
    }
    if (zum_manager->CheckCharacter(character)) {
        SoundEffects::PlayInScene(&SoundEffects::zum_correct);
        if (animator) animator->SetTrigger("true");
    } else {
        SoundEffects::PlayInScene(&SoundEffects::zum_wrong);
        if (animator) animator->SetTrigger("false");
    }
}

void ZumGiftBox::OnUpdate() {
    if (!character) return;
    Object& hidden = character->object();
    const bool closed = ShowsClosed();
    if (hidden.IsActiveSelf() && closed) {
        hidden.SetActive(false);
    } else if (!hidden.IsActiveSelf() && !closed) {
        hidden.SetActive(true);
    }
    // Repeated each frame so the character stays with the box if it moves.
    if (state == BOX_STATE::CLOSED && char_pos_transform) hidden.SetPosition(char_pos_transform->Position());
}

}  // namespace game
