/*
 * Runs the selection screens for characters, cars and pets, with the current scene deciding which
 * component and which saved choice are used. OnStart pairs the models with cells, hides the models
 * and selects the saved entry. SelectChar shows an entry, and ChooseChar makes it the player's
 * choice: at once for an unlocked cell, or after a completed ad, when ad_lock calls it. Both work
 * through current_selected, which must therefore be set first. CloseScene picks the next scene
 * from the current one and the one the player came from.
 */
#include "game/core/selection/selection_screen_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/player/player_controller.h"
#include "game/core/player/skin.h"
#include "game/core/selection/char_cell.h"
#include "game/core/selection/char_model.h"
#include "game/core/selection/selection_ad_lock.h"
#include "game/core/sound/analytics_wrapper.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_model.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using S = SceneList::SCENE_INDEX;

constexpr float kTurnSpeed = 10;  // degrees a second of the shown car

// Without a game manager this is the main map, which matches none of the selection branches below.
S CurrentScene() { return GameManager::itself ? GameManager::itself->scene_type : S::MAIN_MAP; }

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ShowButton(const Ref<engine::Button>& button, bool on) {
    if (button) button->object().SetActive(on);
}

// Gives an empty reference when the cell or its model is missing, which Show then ignores.
Ref<Object> ModelObject(const Ref<CharCell>& cell) {
    if (!cell || !cell->char_model) return {};
    return &cell->char_model->object();
}

std::string SkinName(const Ref<CharModel>& model) {
    const Ref<Skin> skin = model ? model->object().Get<Skin>() : nullptr;
    return skin ? engine::EnumName(skin->m_skin) : std::string();
}

// The search does not ask for inactive objects, so the model should be shown first, as SelectChar
// does before ChooseChar.
void Trigger(const Ref<CharModel>& model, std::string_view name) {
    if (!model) return;
    if (const Ref<engine::Animator> animator = model->object().GetInChildren<engine::Animator>()) {
        animator->SetTrigger(name);
    }
}

}  // namespace

void SelectionScreenManager::OnStart() {
    if (GameManager::itself) sound_effects = GameManager::itself->sound_effects;
    // Must be set before SelectCurrentChar, because selecting a locked cell calls ad_lock, whose
    // result comes back through this reference.
    if (ad_lock) ad_lock->screen_manager = this;
    const S scene = CurrentScene();
    if (scene == S::CAR_SELECTION) {
        // Comes before SelectCurrentChar, which compares each car with the current car model.
        CarCustomization::Init();
        // A new player has no pet, yet one rides in the car and stands on the podium: the first one goes along.
        if (PetManager::itself && PetManager::itself->currentPetTypeSelected == PetManager::PET_TYPE::NONE) {
            PetManager::UnlockAndSelectNewPet(PetManager::PET_TYPE::POMBLE_PINK);
        }
    }
    if (char_models_cont && cells_cont) InitCells();
    // Hiding has to come before the selection, or it would hide the entry that was just shown.
    HideAllChars();
    SelectCurrentChar();
}

void SelectionScreenManager::InitCells() {
    char_models = char_models_cont->GetAllInChildren<CharModel>(engine::Search::IncludeInactive);
    char_cells = cells_cont->GetAllInChildren<CharCell>(engine::Search::IncludeInactive);
    // Models and cells are paired by index up to the shorter list. With 5 models and 4 cells the
    // fifth model gets no cell, but HideAllChars still hides it.
    for (std::size_t i = 0; i < char_models.size() && i < char_cells.size(); ++i) {
        char_cells[i]->Init(char_models[i], this);
    }
    if (!char_cells.empty() && char_cells[0]->char_model) {
        // The first model's rotation serves as the starting angle for all cars.
        default_rotation = char_cells[0]->char_model->object().LocalRotation();
    }
}

void SelectionScreenManager::HideAllChars() {
    for (const Ref<CharModel>& model : char_models) {
        if (model) model->object().SetActive(false);
    }
}

void SelectionScreenManager::SelectCurrentChar() {
    const S scene = CurrentScene();
    if (scene == S::CHARACTER_SELECTION) {
        // Without a saved name the first cell's character is looked for instead.
        const std::string fallback = char_cells.empty() ? std::string() : SkinName(char_cells[0]->char_model);
        const std::string name = Kestrune::SavedData::GetString("CharcaterName", fallback);
        for (const Ref<CharCell>& cell : char_cells) {
            if (SkinName(cell->char_model) == name) {
                SelectChar(cell);
                break;
            }
        }
    } else if (scene == S::CAR_SELECTION && CarCustomization::itself) {
        for (const Ref<CharCell>& cell : char_cells) {
            const Ref<CarModel> car = cell->char_model ? cell->char_model->object().Get<CarModel>() : nullptr;
            if (car && car->car_model == CarCustomization::itself->current_car_model) {
                SelectChar(cell);
                break;
            }
        }
    } else if (scene == S::PET_SELECTION && PetManager::itself) {
        const PetManager::PET_TYPE chosen = PetManager::itself->currentPetTypeSelected;
        // A player without a pet is shown the first cell. If that cell is unlocked, SelectChar
        // goes on to ChooseChar, which also makes the pet the current one.
        if (chosen == PetManager::PET_TYPE::NONE) {
            if (!char_cells.empty()) SelectChar(char_cells[0]);
            return;
        }
        for (const Ref<CharCell>& cell : char_cells) {
            const Ref<PlayerPet> pet = cell->char_model ? cell->char_model->object().Get<PlayerPet>() : nullptr;
            if (pet && pet->petType == chosen) {
                SelectChar(cell);
                return;
            }
        }
    }
    // SelectChar shows the button itself, so this matters when no cell matched the saved choice.
    ShowButton(play_btn, true);
}

void SelectionScreenManager::SelectChar(Ref<CharCell> _char_cell) {
    // A level-locked cell is turned away before anything changes, so the earlier selection stays
    // on screen.
    if (!_char_cell || _char_cell->state == CharCell::CELL_STATE::LEVEL_LOCKED) return;
    // The old entry is hidden before the new one is shown. In the other order, tapping the
    // selected cell again would leave its model hidden.
    if (current_selected) {
        Show(ModelObject(current_selected), false);
        Show(current_selected->selected_icon, false);
    }
    if (ad_lock) ad_lock->object().SetActive(false);
    ShowButton(play_btn, true);
    // Set before Clicked and ChooseChar, since both routes act on current_selected.
    current_selected = _char_cell;
    Show(ModelObject(_char_cell), true);

    if (CurrentScene() == S::CAR_SELECTION && _char_cell->char_model) {
        // OnUpdate keeps turning the shown car, so without this a car shown for 3 seconds would
        // come back 30 degrees off.
        _char_cell->char_model->object().SetLocalRotation(default_rotation);
        PlayerInCar(_char_cell->char_model->target_transform);
        if (sound_effects) sound_effects->PlayRandomOneShot(sound_effects->car_new_selected);
    }
    // A locked entry is already visible here, but nothing is saved until the ad completes. If it
    // does not, the cell stays LOCKED and the saved choice is the earlier one.
    if (_char_cell->state == CharCell::CELL_STATE::LOCKED) {
        if (ad_lock) ad_lock->Clicked();
    } else {
        ChooseChar();
    }
}

void SelectionScreenManager::ChooseChar() {
    if (!current_selected || !current_selected->char_model) return;
    const Ref<CharModel> model = current_selected->char_model;
    Object& entry = model->object();
    switch (CurrentScene()) {
        case S::CHARACTER_SELECTION: {
            const std::string name = SkinName(model);
            AnalyticsWrapper::TrackCharacterSelect(name);
            Kestrune::SavedData::SetString("CharcaterName", name);
            // The gift picker shares the key and keeps 2 for a present opened: choosing here must not wrap it up again.
            if (const std::string key = name + CharCell::CHAR_LOCK_KEY;
                Kestrune::SavedData::GetIntOrDefault(key, 0) < 1)
                Kestrune::SavedData::SetInt(key, 1);
            const Ref<engine::Animator> animator =
                entry.GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
            // Only a change of animator leads to a rebind, so choosing the same character again
            // just plays its reaction.
            if (animator && animator != m_CurrentCharAnimator) {
                m_CurrentCharAnimator = animator;
                if (const Ref<PlayerController> controller = entry.Get<PlayerController>();
                    controller && controller->m_head) {
                    // Renamed before Rebind, so that the animator binds with the new name in
                    // place.
                    controller->m_head->name = "Head";
                }
                animator->Rebind();
            }
            if (sound_effects) sound_effects->PlayRandomOneShot(sound_effects->char_pickup);
            Trigger(model, "Spin");
            break;
        }
        case S::CAR_SELECTION:
            if (const Ref<CarModel> car = entry.Get<CarModel>()) {
                AnalyticsWrapper::TrackCarSelect(engine::EnumName(car->car_model));
                CarCustomization::SelectCar(car->car_model);
            }
            Trigger(model, "Jump");
            break;
        case S::PET_SELECTION:
            if (const Ref<PlayerPet> pet = entry.Get<PlayerPet>()) {
                AnalyticsWrapper::TrackPetSelect(engine::EnumName(pet->petType));
                PetManager::UnlockAndSelectNewPet(pet->petType);
            }
            Trigger(model, "Jump");
            break;
        default: break;
    }
    // Reached both directly and after an ad, so the icons, the ad panel and the play button end up
    // the same either way.
    Show(current_selected->selected_icon, true);
    Show(current_selected->locked_icon, false);
    if (ad_lock) ad_lock->object().SetActive(false);
    ShowButton(play_btn, true);
    // The next SelectChar on this cell goes straight to ChooseChar without another ad.
    current_selected->state = CharCell::CELL_STATE::UNLOCKED;
}

void SelectionScreenManager::PlayerInCar(Ref<Object> seat) {
    pomble_pet = PetManager::m_currentPetSelected;
    // Without a current pet or a seat the car is shown empty.
    if (!pomble_pet || !seat) return;
    player = &pomble_pet->object();
    player->SetParent(seat);
    // The pet is now carried by the car, so physics must neither move it nor let it collide with
    // the car around it.
    if (const Ref<engine::Rigidbody> body = player->Get<engine::Rigidbody>()) body->is_kinematic = true;
    if (const Ref<engine::Collider> collider = player->Get<engine::Collider>()) collider->SetEnabled(false);
    // The car is expected two levels above the seat: seat, its parent, then the object with the
    // CarModel.
    if (const Ref<Object> car_parent = seat->Parent()) {
        if (const Ref<Object> car_object = car_parent->Parent()) {
            if (const Ref<CarModel> car = car_object->Get<CarModel>()) car->SetPlayerPosInSeat();
        }
    }
    // The leg's height below is measured in the pet's own space but subtracted in the seat's, and
    // a scale of 1 makes the two lengths agree. A leg 0.3 above the pet's origin lowers the pet by
    // 0.3.
    player->SetLocalScale(Vec3(1));
    // This screen's camera looks in from low down, where a pet would stand up on the seat: it rides with its legs
    // down in the car, as the town's camera from above sees it.
    if (const Ref<Object> leg = player->FindDescendant("LegFL"))
        player->SetLocalPosition(player->LocalPosition() - Vec3(0, player->ToLocal(leg->Position()).y, 0));
    player->SetActive(true);
}

void SelectionScreenManager::CloseScene(bool go_back) {
    if (!GameManager::itself) return;
    // A missing value gives the main map, and so does a number that is no scene, through value_or.
    const auto last_scene = engine::EnumFromInt<S>(
        Kestrune::SavedData::GetIntOrDefault(SceneList::LAST_SCENE_KEY, static_cast<int>(S::MAIN_MAP)));
    const S left = last_scene.value_or(S::MAIN_MAP);
    std::optional<S> target;
    GameManager::OnTransitionToSceneDelegate callback;
    // Runs in the next scene, after this screen is gone.
    const auto place = [](Vec3 at) {
        // The position is captured by value because CloseScene has long returned when the callback
        // runs.
        return GameManager::OnTransitionToSceneDelegate(engine::kNoOwner,
                                                        [at] { GameManager::SetCustomPlayerPosition(at); });
    };
    switch (CurrentScene()) {
        case S::CHARACTER_SELECTION:
            // Only the mall is returned to; a player from anywhere else goes to the main map. Play
            // and back lead to the same place here.
            target = left == S::MALL ? S::MALL : S::MAIN_MAP;
            if (*target == S::MALL) callback = place({0, 0, 0.8f});
            break;
        case S::CAR_SELECTION:
            // Play starts the race, while back leads to the garage or the main map, depending on
            // where the player came from.
            if (!go_back) {
                target = S::RACE_MINIGAME;
            } else {
                target = left == S::GARAGE ? S::GARAGE : S::MAIN_MAP;
                if (*target == S::GARAGE) callback = place({2.25f, 0, -0.25f});
            }
            break;
        case S::PET_SELECTION:
            // Back is the way out of the pet shop, to the town at its door; play rides on with the pet chosen.
            if (go_back) {
                target = S::MAIN_MAP;
            } else {
                target = S::CAR_SELECTION;
                callback = place({1, 0, 0.5f});
            }
            break;
        // On other scenes nothing is saved and no transition starts.
        default: return;
    }
    // The target becomes the resume scene first, as at a doorway: otherwise the redirect sends the player straight
    // back to the car picker, which is the resume scene while it is open.
    SceneList::SetSceneData({.isSet = true, .lastSceneIndex = *target});
    // The callback stays empty for targets that set no position of their own.
    GameManager::itself->TransitionToNextScene(static_cast<int>(*target), std::move(callback));
}

void SelectionScreenManager::OnUpdate() {
    if (CurrentScene() != S::CAR_SELECTION || !current_selected || !current_selected->char_model) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns the car by 0.2 degrees.
    current_selected->char_model->object().Rotate({0, kTurnSpeed * engine::Time::Delta(), 0});
}

}  // namespace game
