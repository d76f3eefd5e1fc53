/*
 * Runs one cast of the rod at a time as a state machine stepped by OnUpdate. A tap on water starts
 * the cast, the float flies out and waits, and bites come in through BiteFLoater until one hooks
 * the fish and opens a short window to pull. A pull in time goes through Catch, one before the
 * hook through PullEarly, and both fly the float back. The flights share start_position,
 * end_position and throw_timer, so whatever begins one has to set the start and zero the timer
 * first.
 */
#include "game/minigames/fishing/fishing_activity.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/image.h"
#include "game/core/camera/player_camera_controller.h"
#include "game/core/collection_book/collection_ui.h"
#include "game/core/dialog/dialog_ui.h"
#include "game/core/hud/ui_system.h"
#include "game/core/input/object_selector.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/player_tool_manager.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/fishing/river_fish.h"
#include "game/minigames/ui/ui_touch_button.h"
#include "game/world/building_ui/building_ui.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/missions/mission_manager.h"
#include "game/world/objects/pickable_item.h"
#include "game/world/photo/photo_mode.h"
#include "game/world/quest_arrow/quest_arrow.h"

namespace game {

namespace {

using State = FishingActivity::FISHING_STATE;
using PlayerState = PlayerController::PLAYER_STATE;
using Kind = EventTracker::EVENT_TYPE;
using Tool = PlayerToolManager::PLAYER_TOOLS;
using Menu = UISystem::MENU_STATE;

constexpr float kFloatArc = 1.5f;        // units the arc's curve is scaled by
constexpr float kHookedDepth = 1.0f;     // the float dips this far under while a fish is hooked
constexpr float kHangBelowFloat = 0.1f;  // the caught fish under the float
const Vec3 kRodTip{0, 0.62f, -0.08f};    // in the rod's own space

// A mission that has not started counts as none, so callers need only the one null check.
Mission* RunningMission() {
    if (!MissionManager::itself) return nullptr;
    Mission* mission = MissionManager::itself->ReturnCurrentMission().m_mission;
    return mission && mission->missionStarted ? mission : nullptr;
}

// The clip comes as a pointer to member, so it is read only once the sounds are known to be there.
void Play(const Ref<SoundEffects>& sounds, Clip SoundEffects::*clip) {
    if (sounds) sounds->PlayOneShot(sounds.get()->*clip);
}

void StopLoop(const Ref<SoundEffects>& sounds) {
    if (sounds) sounds->StoptActivityLoop();
}

void Trigger(const Ref<PlayerController>& player, std::string_view name) {
    if (player && player->m_animator) player->m_animator->SetTrigger(name);
}

void ZeroVelocity(const Ref<PlayerController>& player) {
    if (player && player->m_rigidbody) player->m_rigidbody->SetVelocity({});
}

// Drops the height, so that turning the character towards a point never tilts it.
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void FishingActivity::OnStart() {
    fishing_area_layer = engine::Layer("FishingWater");
    state = State::DISABLED;
    if (UISystem::itself) fishing_button = UISystem::itself->m_fishing_button;
    player_controller = GameManager::ReturnPlayerRefrence();
    if (GameManager::itself) sound_effect = GameManager::itself->sound_effects;
    FindHandAndFloater();
}

// Fills in only what is still missing, so it can be called again and again. StartFishing and the
// wait before the throw do so, as the player or the rod may not have been there at OnStart. The
// rod's first child is taken as its float.
void FishingActivity::FindHandAndFloater() {
    if (!player_controller) player_controller = GameManager::ReturnPlayerRefrence();
    if (!right_char_palm && player_controller) right_char_palm = player_controller->m_pickupPlaceholder;
    if (!floater_target && PlayerToolManager::itself) {
        const Ref<Object> rod = PlayerToolManager::itself->m_fishing_rod;
        if (rod && rod->ChildCount() > 0) floater_target = &rod->Child(0);
    }
}

Object* FishingActivity::Character() const { return player_controller ? &player_controller->object() : nullptr; }

Ref<RiverFish> FishingActivity::GetFish() const { return fish; }
void FishingActivity::SetFish(Ref<RiverFish> engaged) { fish = engaged; }
// This is the float's resting place, not where it bobs at the moment; on the way back it is the
// goal of the flight.
Vec3 FishingActivity::GetFloaterPosition() const { return end_position; }

// Answers true at most once a press: when the press has lasted longer than LONG_PRESS, or on
// release before that. The press itself only notes the point on the water. Either way the pointer
// must still be within CLICK_RADIUS of that point, so a drag does not count as a tap.
bool FishingActivity::CheckClick() {
    // Only a touch asks the HUD, whose answer remembers a hit for a moment and would swallow the next tap.
    const bool touching =
        engine::Input::PointerDown() || engine::Input::PointerUp() || (mouse_clicked && engine::Input::PointerHeld());
    if (!touching) return false;
    const Object* character = Character();
    if ((UISystem::itself && UISystem::itself->IsOverUI()) || !character || !character->IsActive()) return false;
    const engine::LayerMask water(fishing_area_layer);
    // Casts a new ray when asked, so the distance is measured on the water between the first touch
    // and the pointer's place now.
    const auto near_press = [&] {
        const engine::RaycastHit hit = ObjectSelector::ReturnRaycastInLayer(water);
        return hit && engine::Distance(hit.point, last_click_pos) < CLICK_RADIUS;
    };
    if (engine::Input::PointerDown()) {
        if (const engine::RaycastHit hit = ObjectSelector::ReturnRaycastInLayer(water)) {
            last_click_pos = hit.point;
            click_timer = 0;
            mouse_clicked = true;
        }
        return false;
    }
    if (mouse_clicked && engine::Input::PointerHeld()) {
        click_timer += engine::Time::Delta();
        if (click_timer > LONG_PRESS && near_press()) {
            // Cleared so that the release ending this long press is not taken for a second tap.
            mouse_clicked = false;
            return true;
        }
        return false;
    }
    if (engine::Input::PointerUp()) {
        // The mark is copied before it is cleared, so the press is over whether or not the release
        // counts.
        const bool marked = mouse_clicked;
        mouse_clicked = false;
        return marked && near_press();
    }
    return false;
}

// A hidden button does not count as held, even if its state still says TOUCH.
bool FishingActivity::ButtonHeld() const {
    return fishing_button && fishing_button->object().IsActive() &&
           fishing_button->state == UITouchButton::BUTTON_STATE::TOUCH;
}

void FishingActivity::OnUpdate() {
    const float dt = engine::Time::Delta();
    switch (state) {
        case State::DISABLED: {
            // Asked before the tool is tested, so that a press is followed from its start whatever
            // the player holds. The cast goes to last_click_pos, where the finger went down and
            // not where it was lifted.
            const bool tapped = CheckClick();
            if (tapped && PlayerToolManager::itself && PlayerToolManager::itself->PlayerHasRightTool(Tool::FISHING_ROD))
                StartFishing(last_click_pos);
            break;
        }
        case State::START_FISHING:
            // Until the delay is over the float stays on the rod, following it through the swing.
            // The flight begins in the frame after the timer has run out.
            if (throw_delay_timer > 0) {
                throw_delay_timer -= dt;
                FindHandAndFloater();
                if (added_floater && floater_target && right_char_palm)
                    added_floater->SetPosition(floater_target->Position());
                break;
            }
            if (FlyFloater(dt)) Landed();
            break;
        case State::IDLE_FISHING:
            float_timer += 3 * dt;
            if (added_floater) {
                // A dying sine wave: float_timer runs at three times real time, so the first dip,
                // of about 0.085 units, comes after roughly half a second. A bite sets the timer
                // back to 0, which starts the bobbing again at full strength.
                const float bob = -0.1f * std::exp(-0.1f * float_timer) * std::sin(float_timer);
                added_floater->SetPosition(end_position + Vec3(0, bob, 0));
            }
            if (ButtonHeld()) PullEarly();
            break;
        case State::TRY_TO_CATH: TryToCatch(dt); break;
        case State::END_FISHING:
            // The goal is worked out anew each frame, so the float still comes home to the hand
            // while the animation moves it.
            if (right_char_palm && Character()) {
                const Object& body = *Character();
                end_position =
                    right_char_palm->Position() + engine::kUp * 0.4f + body.Forward() * 0.5f + body.Right() * 0.4f;
            }
            if (FlyFloater(dt)) {
                FinishFishing();
            } else if (catched_fish && added_floater) {
                // The fish is hung on after FlyFloater has moved the float, so it does not trail a
                // frame behind.
                catched_fish->SetPosition(added_floater->Position() - engine::kUp * kHangBelowFloat);
            }
            break;
        case State::FAILED_FISHING:
            if (floater_target) end_position = floater_target->Position();
            if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(true);
            if (FlyFloater(dt)) {
                // Gives back what StartFishing took: the photo button, walking, the rod's own
                // float and the world buttons. The menu state must return to NONE here, as
                // StartFishing refuses a cast in any other.
                PhotoMode::SetToggleState(true);
                EventTracker::CallEvent({Kind::HOOK_FAILED, nullptr});
                if (player_controller) player_controller->ChangeState(PlayerState::IDLE, true);
                Trigger(player_controller, "Interrupt");
                ZeroVelocity(player_controller);
                UISystem::currentMenuState = Menu::NONE;
                if (added_floater) engine::Destroy(added_floater);
                added_floater = {};
                if (floater_target) floater_target->SetActive(true);
                if (PlayerToolManager::itself) PlayerToolManager::itself->SelectTool(Tool::EMPTY);
                AnalyticsWrapper::TrackEndFishing();
                ShowWorldButtons(true);
                state = State::DISABLED;
            }
            break;
    }
}

void FishingActivity::OnLateUpdate() {
    if (!added_floater || !floater_target) return;
    const Ref<engine::LineRenderer> line = added_floater->Get<engine::LineRenderer>();
    if (!line) return;
    // From the rod's tip, where the float hangs when it is home, sagging a little on its way to the float.
    const Ref<Object> rod = floater_target->Parent();
    // The tip is given in the rod's own space, so it is scaled and turned with the rod. Only the y
    // scale is used, which takes the rod to be scaled evenly.
    const Vec3 tip =
        rod ? rod->Position() + rod->Rotation() * (kRodTip * rod->WorldScale().y) : floater_target->Position();
    const Vec3 end = added_floater->Position();
    // Over the water, never under it: a line sunk below the surface shows only dimly through it, so one that
    // followed the bobbing float down would blink.
    const bool on_water = state == State::IDLE_FISHING || state == State::TRY_TO_CATH;
    // With the water at height 2 and a hooked float pulled down to 1, the lowest line point is
    // 2.05. The last point is the float itself and is not lifted.
    const float lowest = (on_water ? std::max(end.y, end_position.y) : end.y) + 0.05f;
    const auto above = [lowest](Vec3 point) { return Vec3(point.x, std::max(point.y, lowest), point.z); };
    // The middle sags by 8% of the straight distance, so a line of 5 units hangs 0.4 lower there.
    const Vec3 middle = above(engine::Lerp(tip, end, 0.5f) - engine::kUp * (0.08f * engine::Distance(tip, end)));
    line->points = {tip,
                    above(engine::Lerp(tip, middle, 0.6f)),
                    middle,
                    above(engine::Lerp(middle, end, 0.5f)),
                    above(engine::Lerp(middle, end, 0.9f)),
                    end};
}

// One second of flight from start_position to end_position, shared by the cast and both ways back;
// true means it has arrived. The timer runs even without a float, so a missing template cannot
// hold up the states. It is not zeroed here, which is left to whoever starts the next flight.
bool FishingActivity::FlyFloater(float dt) {
    throw_timer += dt;
    if (added_floater) {
        added_floater->SetPosition(engine::Lerp(start_position, end_position, engine::Clamp01(throw_timer)) +
                                   Vec3(0, kFloatArc * throw_curve.Evaluate(throw_timer), 0));
    }
    if (throw_timer < 1) return false;
    // Set exactly, since the curve need not end at zero. The bobbing timer is zeroed below so that
    // the wave starts from rest.
    if (added_floater) added_floater->SetPosition(end_position);
    float_timer = 0;
    return true;
}

void FishingActivity::Landed() {
    Splash(water_drop_template, end_position);
    Play(sound_effect, &SoundEffects::fishing_floater_hit);
    state = State::IDLE_FISHING;
    if (UISystem::itself) UISystem::itself->ShowFishingButton(true);
    // Worked out after the button is shown.
    if (fishing_button) fishing_button->CalBounds();
    // The wrong sprite stays until a fish is hooked, because a pull before that loses the cast.
    SetButtonSprite(button_wrong_image);
    // Raised only while a mission runs, with the object its current objective names, or with none
    // if there is no objective.
    if (Mission* mission = RunningMission()) {
        const Objective* objective = mission->ReturnCurrentObjective();
        EventTracker::CallEvent(
            {Kind::START_FISHING, objective ? objective->m_objectiveCompletionEvent.eventObject : Ref<Object>()});
    }
}

void FishingActivity::StartFishing(Vec3 target) {
    // The refusals come before the cast changes anything on screen, so a refused one leaves
    // nothing to undo.
    if (!PlayerToolManager::itself || !PlayerToolManager::itself->PlayerHasRightTool(Tool::FISHING_ROD)) return;
    if (UISystem::currentMenuState != Menu::NONE) return;
    if (DialogUI::itself && DialogUI::itself->state == DialogUI::DIALOG_STATE::ACTIVE) return;
    if (!player_controller) player_controller = GameManager::ReturnPlayerRefrence();
    if (!player_controller) return;
    const PlayerState busy = player_controller->playerState;
    if (busy == PlayerState::CANT_WALK || busy == PlayerState::MINING || busy == PlayerState::THROWING ||
        busy == PlayerState::DRIVING)
        return;
    FindHandAndFloater();
    if (fishing_button) {
        // A TOUCH left from the last cast would read as held and pull the float in as soon as it
        // landed.
        fishing_button->state = UITouchButton::BUTTON_STATE::NONE;
        fishing_button->OnTouch.RemoveAll();
        fishing_button->OnTouchDown.RemoveAll();
        fishing_button->OnTouchUp.RemoveAll();
    }
    player_controller->DeselectPickedItem();
    throw_timer = float_timer = catch_timer = 0;
    throw_delay_timer = CAST_DELAY;
    Object& body = player_controller->object();
    // Read before the rod's own float is hidden below. Without one the flight starts above the
    // character.
    start_position = floater_target ? floater_target->Position() : body.Position() + engine::kUp;
    if (floater_template) {
        added_floater = &engine::Instantiate(floater_template, start_position, Quat(1, 0, 0, 0));
        added_floater->SetActive(true);
    }
    // The spawned float stands in for the rod's own, which is hidden so that two are not seen, and
    // shown again when the fishing ends.
    if (floater_target) floater_target->SetActive(false);
    end_position = target;
    bite_count = 0;
    player_controller->ChangeState(PlayerState::CANT_WALK, true);
    throw_dir = engine::Normalized(Flat(target - body.Position()));
    // A target straight above or below the character has no flat direction, and the character then
    // keeps its facing.
    if (engine::Length(throw_dir) > 0) body.SetRotation(engine::LookRotation(throw_dir));
    Trigger(player_controller, "Fishing");
    PhotoMode::SetToggleState(false);
    PlayerToolManager::itself->SelectTool(Tool::FISHING_ROD);
    if (BuildingUI::itself) {
        BuildingUI::itself->SetBuildingToggleActive(false);
        if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(false);
    }
    if (CollectionUI::itself) CollectionUI::itself->SetCollectionToggleState(false);
    AnalyticsWrapper::TrackStartFishing();
    // Also keeps a second cast out, as the check at the top wants NONE.
    UISystem::currentMenuState = Menu::FISHING;
    state = State::START_FISHING;
    Play(sound_effect, &SoundEffects::fishing_start);
}

void FishingActivity::PullEarly() {
    throw_timer = 0;
    Trigger(player_controller, "Fishing_Catch");
    // The old start becomes the goal before the start is overwritten; the other way round the way
    // home would be lost.
    end_position = start_position;
    start_position = added_floater ? added_floater->Position() : end_position;
    state = State::FAILED_FISHING;
    if (UISystem::itself) UISystem::itself->ShowFishingButton(false);
    Play(sound_effect, &SoundEffects::fishing_pull);
    Splash(water_drop_template, start_position);
    // The fish is sent back to idle before the reference is dropped, so that it is not left
    // engaged with a float that is leaving.
    if (fish) {
        fish->SetToIdle();
        fish = {};
    }
}

// Bites below BITES_TO_HOOK only splash, sound and start the bobbing again. The one that reaches
// the count hooks the fish, and OnUpdate goes on with TryToCatch from the next frame.
void FishingActivity::BiteFLoater() {
    float_timer = 0;
    ++bite_count;
    if (fish) Splash(water_drop_template, fish->object().Position());
    if (bite_count < BITES_TO_HOOK) {
        Play(sound_effect, &SoundEffects::fishing_bite);
        return;
    }
    EventTracker::CallEvent({Kind::FISH_HOOKED, nullptr});
    if (fish) fish->state = RiverFish::FISH_STATE::CATCHING;
    state = State::TRY_TO_CATH;
    SetButtonSprite(button_correct_image);
    Play(sound_effect, &SoundEffects::fishing_hooked);
    if (sound_effect) sound_effect->StartActivityLoop(sound_effect->fishing_waiting_to_pull);
}

void FishingActivity::TryToCatch(float dt) {
    Object* body = Character();
    if (fish && body) {
        const Vec3 facing = engine::Normalized(Flat(fish->object().Position() - start_position));
        if (engine::Length(facing) > 0) body->SetRotation(engine::LookRotation(facing));
    }
    if (added_floater) {
        added_floater->SetPosition(
            engine::MoveTowards(added_floater->Position(), end_position - engine::kUp * kHookedDepth, 10 + dt));
    }
    catch_timer += dt;
    if (fish) {
        // The effect is made once for a hooked fish and then moved along with it. Both ways out
        // below destroy it and clear the reference, so that the next fish gets a new one.
        if (!water_fish_effect && water_distance_template) {
            water_fish_effect =
                &engine::Instantiate(water_distance_template, fish->object().Position(), Quat(1, 0, 0, 0));
        }
        if (water_fish_effect) water_fish_effect->SetPosition(fish->object().Position());
    }
    // A tap on the water pulls as well as the button does.
    if (CheckClick() || ButtonHeld()) {
        if (water_fish_effect) engine::Destroy(water_fish_effect);
        water_fish_effect = {};
        if (UISystem::itself) UISystem::itself->ShowFishingButton(false);
        Catch();
        StopLoop(sound_effect);
        Play(sound_effect, &SoundEffects::fishing_pull);
        return;
    }
    // Once the window has passed, the float stays out and the state goes back to waiting, so
    // another fish can still bite in the same cast. The timer is zeroed so that this one gets the
    // full window.
    if (catch_timer <= PULL_WINDOW) return;
    // The fish got away for good: it does not come back in this scene.
    if (fish) {
        Splash(water_drop_template, fish->object().Position());
        engine::Destroy(fish->object());
    }
    if (water_fish_effect) engine::Destroy(water_fish_effect);
    water_fish_effect = {};
    fish = {};
    catch_timer = 0;
    state = State::IDLE_FISHING;
    EventTracker::CallEvent({Kind::HOOK_FAILED, nullptr});
    SetButtonSprite(button_wrong_image);
    StopLoop(sound_effect);
}

void FishingActivity::Catch() {
    Object* body = Character();
    // Turned first, because the caught fish's rotation and the camera in ShowCatchDialog are both
    // taken from the character's forward.
    if (body) body->SetRotation(engine::Euler(0, 180, 0));
    throw_timer = 0;
    if (QuestArrow::itself) QuestArrow::itself->SetQuestArrowEnabled(false);
    // Kept before the fish is let go at the end: the catch appears here and the flight home starts
    // from here.
    const Vec3 at = fish ? fish->object().Position() : end_position;
    int choices = static_cast<int>(catched_fishes.size());
    // During a mission only the first MISSION_FISHES prefabs can be drawn, so the order of
    // catched_fishes matters. A shorter list is used whole.
    if (RunningMission() && choices > MISSION_FISHES) choices = MISSION_FISHES;
    if (choices > 0) {
        const Prefab& chosen = catched_fishes[static_cast<std::size_t>(engine::Random().Int(0, choices))];
        const Vec3 forward = body ? body->Forward() : engine::kForward;
        if (chosen) {
            catched_fish = &engine::Instantiate(chosen, at, engine::LookRotation(forward));
            catched_fish->SetActive(true);
            // The fish is placed by hand under the float each frame, so its physics must not move
            // it as well.
            if (const Ref<PickableItem> item = catched_fish->Get<PickableItem>()) item->SetPhysicsActive(false);
            PickableItem::RefreshPickableItems(true);
        }
    }
    Splash(water_pull_effect, at);
    start_position = at;
    Trigger(player_controller, "Fishing_Catch");
    EventTracker::CallEvent({Kind::CATCHED, catched_fish});
    // Has to be set before ShowCatchDialog: without a dialog screen that ends the fishing at once
    // and sets DISABLED, which a later END_FISHING would overwrite.
    state = State::END_FISHING;
    ShowCatchDialog();
    Play(sound_effect, &SoundEffects::fishing_catch);
    AnalyticsWrapper::TrackCatchFishing();
    // The swimming fish is hidden, as the caught one has taken its place, and only then let go.
    if (fish) {
        fish->state = RiverFish::FISH_STATE::CATCHED;
        if (fish->fish_obj) fish->fish_obj->SetActive(false);
        fish = {};
    }
}

void FishingActivity::ShowCatchDialog() {
    CollectionManager::CollectionObject entry;
    std::vector<std::string> lines;
    if (catched_fish) {
        // A catch without a FishingObject leaves the entry's name empty, and DialogEnd then adds
        // nothing to the collection.
        if (const Ref<FishingObject> data = catched_fish->Get<FishingObject>()) {
            entry = data->ReturnCollectionObject();
            lines = data->dialog_after_catched;
        }
    }
    if (Object* body = Character()) {
        // Forward plus 0.3 up, taken five times, puts the camera 5 units in front of the character
        // and 1.5 above, looking back along the same line.
        const Vec3 v = body->Forward() + Vec3(0, 0.3f, 0);
        const Vec3 centre =
            player_controller->m_rigidbody ? player_controller->m_rigidbody->object().Position() : body->Position();
        if (PlayerCameraController::itself) {
            PlayerCameraController::itself->SetToCinematicCamera(centre + v * 5.f, engine::LookRotation(-v), nullptr,
                                                                 false, 1);
        }
    }
    // Without a dialog there is no closing to wait for, so the ending runs now.
    if (!DialogUI::itself) {
        DialogEnd(entry);
        return;
    }
    DialogUI::itself->SetDialogTexts(entry.name, lines);
    // The entry is captured by value, since the local one is gone before the player closes the
    // dialog.
    DialogUI::itself->SetDialogUIActive(true, nullptr, {*this, [this, entry] { DialogEnd(entry); }}, {}, {}, true);
}

void FishingActivity::DialogEnd(CollectionManager::CollectionObject entry) {
    PhotoMode::SetToggleState(true);
    if (!entry.name.empty()) {
        // Starts as true, so the collection opens only when AddCollectionObject has set it to
        // false, for a fish that is new.
        bool alreadyUnlocked = true;
        CollectionManager::AddCollectionObject(entry, alreadyUnlocked);
        if (!alreadyUnlocked && CollectionUI::itself) {
            CollectionUI::itself->ToggleCollectionUI(true);
            CollectionUI::itself->ChangeSelection(CollectionUI::SELECTED_FIELD::FISHES);
        }
    }
    // The dialog can close before or after the float is home. FinishFishing may therefore have run
    // already, and it then finds no float to place.
    FinishFishing();
    if (catched_fish) {
        // Picked up after FinishFishing, which moves a fish without a parent to the float and puts
        // the rod away; neither then disturbs the fish in the hand.
        if (const Ref<PickableItem> item = catched_fish->Get<PickableItem>()) item->PickItem();
    }
    ShowWorldButtons(true);
}

void FishingActivity::FinishFishing() {
    if (added_floater) {
        added_floater->SetPosition(end_position);
        // A fish that already has a parent is held by something else and is left where it is.
        if (catched_fish && !catched_fish->Parent())
            catched_fish->SetPosition(end_position - engine::kUp * kHangBelowFloat);
        engine::Destroy(added_floater);
        added_floater = {};
    }
    if (floater_target) floater_target->SetActive(true);
    if (PlayerToolManager::itself) PlayerToolManager::itself->SelectTool(Tool::EMPTY);
    AnalyticsWrapper::TrackEndFishing();
    // Only the fishing state is cleared, so a menu opened in the meantime keeps its own.
    if (UISystem::currentMenuState == Menu::FISHING) UISystem::currentMenuState = Menu::NONE;
    ZeroVelocity(player_controller);
    state = State::DISABLED;
}

// StartFishing hides these buttons itself, and FinishFishing does not bring them back: after a
// catch they return in DialogEnd, when the dialog has closed.
void FishingActivity::ShowWorldButtons(bool shown) const {
    if (BuildingUI::itself) BuildingUI::itself->SetBuildingToggleActive(shown);
    if (CollectionUI::itself) CollectionUI::itself->SetCollectionToggleState(shown);
    if (UISystem::itself) UISystem::itself->SetZoomPlaceholderActive(shown);
}

void FishingActivity::Splash(const Prefab& effect, Vec3 at) const {
    if (effect) engine::Instantiate(effect, at, Quat(1, 0, 0, 0)).SetActive(true);
}

// A button_image that is set wins over the image on the button itself. An empty sprite leaves the
// present picture in place.
void FishingActivity::SetButtonSprite(const SpriteRef& sprite) const {
    if (!sprite) return;
    Ref<engine::Image> image = button_image;
    if (!image && fishing_button) image = fishing_button->object().Get<engine::Image>();
    if (image) image->SetSprite(*sprite);
}

}  // namespace game
