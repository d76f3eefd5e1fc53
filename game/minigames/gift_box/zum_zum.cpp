/*
 * Runs the gift-box round as a state machine. After StartGame, SelectCharacter, WalkToBox and
 * JumpIn repeat for one character at a time until characters or boxes run out; then the remaining
 * boxes close and SetNewTarget names the first character to find. From there taps drive the game:
 * each box calls CheckCharacter, which pays out and moves to the next target or lowers the reward.
 * When no target is left, COMPLETE waits briefly and leaves for the podium. READY and COMPLETE
 * share game_start_timer, which SetNewTarget clears for both.
 */
#include "game/minigames/gift_box/zum_zum.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/grid/pathfinder.h"
#include "game/core/grid/world_grid.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/gift_box/zum_gift_box.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/world/characters/character.h"
#include "game/world/resources/lootable_object.h"
#include "game/world/resources/resource_system.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

// Ignores height, so a waypoint above or below the character's feet can still be reached.
float GroundDistance(Vec3 a, Vec3 b) { return engine::Length(Vec2(a.x - b.x, a.z - b.z)); }

void SetTrigger(const Ref<engine::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

Ref<engine::Animator> AnimatorOf(const Ref<Character>& character) {
    if (!character) return {};
    if (character->m_animator) return character->m_animator;
    // Inactive children are searched too, since characters above the level are switched off before
    // the opening wave is sent to everyone.
    return character->object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
}

}  // namespace

void ZumZum::OnStart() {
    // A negative saved level becomes 0, which still puts the first character in play.
    current_level = std::max(0, Kestrune::SavedData::GetIntOrDefault(PodiumScene::ZUMZUM_KEY, 0));
    if (const Ref<PlayerController> player = GameManager::ReturnPlayerRefrence())
        player->object().SetPosition(PLAYER_POSITION);
    state = GAME_STATE::INTRO;
    PickCharsForGame();
    // A working copy that SelectCharacter empties; gift_boxes stays whole for closing and for
    // switching taps.
    boxes_to_hide = gift_boxes;
    game_step = 0;
    SetTrigger(ui_animator, "hide");
    // Must be read before SetBoxesInteractable(false) overwrites the layer. The first box's layer
    // later goes to all of them.
    if (!gift_boxes.empty() && gift_boxes.front()) box_layer = gift_boxes.front()->object().layer;
    SetBoxesInteractable(false);
    InitBoxes();
    PlayCharactersAnimation("WaveOnce");
}

// INTRO has no case in OnUpdate, so the round stands still until this is called.
void ZumZum::StartGame() { state = GAME_STATE::SELECT_CHAR; }

void ZumZum::PickCharsForGame() {
    characters_to_hide.clear();
    for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
        if (!characters[i]) continue;
        // Level 2 keeps characters 0, 1 and 2, the same range SetNewTarget walks through.
        if (i > current_level) {
            characters[i]->object().SetActive(false);
        } else {
            characters_to_hide.push_back(characters[i]);
        }
    }
}

void ZumZum::InitBoxes() {
    if (gift_boxes.empty() || !gift_boxes.front()) return;
    const int colours = static_cast<int>(gift_boxes.front()->materials.size());
    // Starts at a random colour and then cycles, so with three colours and a start of 2 the boxes
    // get 2, 0, 1, 2. With no colours it stays 0, which SetMaterial rejects.
    int m = colours > 0 ? engine::Random().Int(0, colours) : 0;
    for (const Ref<ZumGiftBox>& box : gift_boxes) {
        if (!box) continue;
        box->Init(this, m);
        if (++m >= colours) m = 0;
    }
}

void ZumZum::SetBoxesInteractable(bool val) {
    for (const Ref<ZumGiftBox>& box : gift_boxes) {
        if (box) box->object().layer = val ? box_layer : engine::Layer();
    }
}

void ZumZum::PlayCharactersAnimation(const std::string& trigger) {
    for (const Ref<Character>& character : characters) {
        if (const Ref<engine::Animator> animator = AnimatorOf(character)) animator->SetTrigger(trigger);
    }
}

void ZumZum::OnUpdate() {
    const float delta = engine::Time::Delta();
    switch (state) {
        case GAME_STATE::SELECT_CHAR: SelectCharacter(); break;
        case GAME_STATE::HIDE_CHAR: WalkToBox(delta); break;
        case GAME_STATE::JUMP_IN: JumpIn(delta); break;
        case GAME_STATE::READY:
            game_start_timer += delta;
            if (game_start_timer > 1) {
                // Icons are matched to characters by index; a missing icon leaves the old picture
                // but does not hold up the round.
                if (ui_icon && game_step < static_cast<int>(char_icons.size()) && char_icons[game_step]) {
                    ui_icon->SetSprite(*char_icons[game_step]);
                    ui_icon->SetNativeSize();
                }
                SetTrigger(ui_animator, "in");
                ShowCoinCount();
                state = GAME_STATE::START;
                SetBoxesInteractable(true);
            }
            break;
        case GAME_STATE::COMPLETE:
            game_start_timer += delta;
            if (game_start_timer > 2) {
                ExitScene(true);
                // FADE_OUT has no case here, so ExitScene is not called again on later frames.
                state = GAME_STATE::FADE_OUT;
            }
            break;
        default: break;
    }
}

void ZumZum::SelectCharacter() {
    // Characters can outnumber the boxes in a badly made scene; those left over stay out.
    if (characters_to_hide.empty() || boxes_to_hide.empty()) {
        CloseAllBoxes();
        // Moves the state on to READY or COMPLETE, so this branch does not run again next frame.
        SetNewTarget();
        SetTrigger(ui_counter_animator, "start");
        return;
    }
    engine::RandomStream& random = engine::Random();
    const int c = random.Int(0, static_cast<int>(characters_to_hide.size()));
    const int b = random.Int(0, static_cast<int>(boxes_to_hide.size()));
    current_char = characters_to_hide[c];
    current_box = boxes_to_hide[b];
    // Both picks leave their lists, so no character hides twice and no box is used twice.
    characters_to_hide.erase(characters_to_hide.begin() + c);
    boxes_to_hide.erase(boxes_to_hide.begin() + b);
    // Without this, a missing grid or route would leave the previous character's path to be
    // walked.
    walk_path.clear();
    if (current_char && current_box && WorldGrid::itself && Pathfinder::itself) {
        const auto from = WorldGrid::itself->ReturnNodeAtWorldPosition(current_char->object().Position());
        const auto to = WorldGrid::itself->ReturnNodeAtWorldPosition(current_box->object().Position());
        // No route counts as an empty path: the character jumps in from where it stands.
        if (auto path = Pathfinder::itself->CalculatePath(from, to, true)) walk_path = std::move(*path);
    }
    path_index = 0;
    state = GAME_STATE::HIDE_CHAR;
}

void ZumZum::WalkToBox(float delta) {
    if (!current_char || !current_box) {
        // The pair is already off the lists, so going back skips it rather than retrying it for
        // ever.
        state = GAME_STATE::SELECT_CHAR;
        return;
    }
    Object& body = current_char->object();
    const Ref<engine::Animator> animator = AnimatorOf(current_char);
    if (path_index < static_cast<int>(walk_path.size())) {
        if (animator) animator->SetFloat("Speed", 1);
        const Vec3 waypoint = walk_path[path_index];
        const Vec3 position = body.Position();
        const Vec3 d = engine::Normalized(Vec3(waypoint.x - position.x, 0, waypoint.z - position.z));
        // Directly on the waypoint there is no direction to face, so the rotation is kept.
        if (d != Vec3(0)) {
            const Quat facing = engine::Euler(0, engine::Yaw(d), 0);
            body.SetRotation(engine::RotateTowards(body.Rotation(), facing, rotate_speed * engine::Time::Step()));
        }
        // Never past the waypoint: a long frame would overshoot it and turn back for ever.
        const float left = GroundDistance(position, waypoint);
        body.SetPosition(position + d * std::min(moving_speed * delta, left));
        // Being within one step of travel counts as arrival, so a character may turn to the next
        // waypoint slightly early.
        if (GroundDistance(body.Position(), waypoint) < moving_speed * engine::Time::Step()) ++path_index;
        return;
    }
    if (animator) {
        animator->SetFloat("Speed", 0);
        animator->SetTrigger("JumpStart");
    }
    // Both ends of the jump are fixed here; JumpIn only blends between them.
    start_position = body.Position();
    end_position = current_box->char_pos_transform ? current_box->char_pos_transform->Position()
                                                   : current_box->object().Position();
    jump_timer = 0;
    state = GAME_STATE::JUMP_IN;
    SoundEffects::PlayInScene(&SoundEffects::zum_jump_in);
}

void ZumZum::JumpIn(float delta) {
    if (!current_char || !current_box) {
        state = GAME_STATE::SELECT_CHAR;
        return;
    }
    // Counts at double speed, so the jump lasts half a second. After 0.25 s the timer is 0.5:
    // halfway across, raised by the curve's value at 0.5.
    jump_timer += 2 * delta;
    Object& body = current_char->object();
    body.SetPosition(start_position + (end_position - start_position) * engine::Clamp01(jump_timer) +
                     engine::kUp * jump_curve.Evaluate(jump_timer));
    if (jump_timer <= 1) return;
    body.SetRotation(engine::Euler(0, 180, 0));
    if (const Ref<engine::Animator> animator = AnimatorOf(current_char)) animator->SetTrigger("JumpLand");
    current_box->SetClosed();
    // From now on the box's own OnUpdate holds the character in place and hides it once the lid
    // shows closed.
    current_box->character = current_char;
    ++hidden_char_count;
    state = GAME_STATE::SELECT_CHAR;
}

void ZumZum::CloseAllBoxes() {
    SoundEffects::PlayInScene(&SoundEffects::zum_close_boxes);
    for (const Ref<ZumGiftBox>& box : gift_boxes) {
        // Boxes that were jumped into are closed already and must not get the trigger twice.
        if (box && box->state != ZumGiftBox::BOX_STATE::CLOSED) box->SetClosed();
    }
}

void ZumZum::ShowCoinCount() {
    if (ui_coin_count) ui_coin_count->SetText(std::to_string(seek_count) + "x");
}

// An empty reference is always a miss, even if there is no target to compare with.
bool ZumZum::CheckCharacter(Ref<Character> character) {
    if (character && character == target_character) {
        if (ui_message) ui_message->SetText("NICE!");
        SetTrigger(ui_counter_animator, "start");
        // Has to come before SetNewTarget, which replaces both the target and the seek_count that
        // set where and how many coins fall.
        DropCoin();
        SetTrigger(ui_animator, "out");
        ++game_step;
        SetNewTarget();
        return true;
    }
    if (ui_message) ui_message->SetText("OOPS!");
    SetTrigger(ui_counter_animator, "start");
    // Stops at 1, so a late find still pays: a count of 2 drops to 1 on a miss and stays there on
    // the next.
    seek_count = std::max(seek_count - 1, 1);
    SetTrigger(ui_animator, "minus");
    ShowCoinCount();
    return false;
}

void ZumZum::SetNewTarget() {
    // At level 2, steps 0, 1 and 2 get a target and step 3 completes the round. The second test
    // guards the index when the level exceeds the cast.
    if (game_step < current_level + 1 && game_step < static_cast<int>(characters.size())) {
        target_character = characters[game_step];
        game_start_timer = 0;
        seek_count = START_SEEK_COUNT;
        state = GAME_STATE::READY;
        return;
    }
    state = GAME_STATE::COMPLETE;
    game_start_timer = 0;
}

void ZumZum::DropCoin() {
    const Ref<LootableObject> coin = ResourceSystem::itself
                                         ? ResourceSystem::itself->ReturnLootObject(ResourceSystem::RESOURCE_TYPE::COIN)
                                         : Ref<LootableObject>();
    // The camera shakes for a find even when there is no coin to drop.
    if (PlayerCameraController::itself) PlayerCameraController::itself->ShakeCamera();
    if (!coin || !target_character) return;
    const Vec3 at = target_character->object().Position();
    // With seek_count at 1 this drops COINS_PER_STEP coins; each miss avoided adds as many again.
    for (int i = 0; i < seek_count * COINS_PER_STEP; ++i) {
        Object& copy = engine::Instantiate(&coin->object(), at, engine::Euler(0, 0, 0));
        if (const Ref<LootableObject> loot = copy.Get<LootableObject>()) loot->DropLoot(at, true);
    }
}

void ZumZum::ExitScene(bool won) {
    // The result is stored on PodiumScene itself and set before the transition starts, so it is in
    // place when the podium scene opens.
    PodiumScene::wonMatch = won;
    PodiumScene::podiumType = PodiumScene::PODIUM_TYPE::ZUMZUM;
    if (GameManager::itself)
        GameManager::itself->TransitionToNextScene(static_cast<int>(SceneList::SCENE_INDEX::PODIUM));
}

}  // namespace game
