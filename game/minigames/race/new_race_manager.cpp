/*
 * Runs a path race from set-up to finish. The first update swaps in the chosen car, picks the
 * track from the saved podium step and holds the cars until StartRace. Every update ranks the
 * player by distance, and during the race it also calls Finish once the lap count passes the
 * limit. The cars, their race guides and the current path are shared by the set-up steps, which
 * therefore depend on their order.
 */
#include "game/minigames/race/new_race_manager.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/scene_list.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/minigames/cars/car_templates_list.h"
#include "game/minigames/checkpoint_race/race_manager.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/race/car_bot.h"
#include "game/world/missions/event_tracker.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Scene = SceneList::SCENE_INDEX;

// A missing car or guide counts as distance 0, so it ranks as if still at the start.
float TotalDistance(const Ref<CarController>& car) {
    return car && car->race_guide ? car->race_guide->GetTotalDistanceTravelled() : 0;
}

void Play(Clip SoundEffects::*clip) { SoundEffects::PlayInScene(clip); }

}  // namespace

void NewRaceManager::OnCreate() {
    itself = this;
    if (cinema_camera) default_cam_fov = cinema_camera->field_of_view;
}

void NewRaceManager::OnUpdate() {
    if (!set_the_race) {
        InitRace();
        set_the_race = true;
    }
    DisplayPlayerPlace();
    // Laps must exceed the limit: with lap_to_race 1 the race ends when the count reads 2. The
    // place was refreshed just above, so Finish hands the scoreboard this frame's text.
    if (state == RACE_STATE::RACE && player_car && player_car->race_guide &&
        player_car->race_guide->GetLapsCompleted() > lap_to_race) {
        Finish();
    }
}

// InitPlayerCar goes first because the later steps work on player_car, which it replaces. SetTrack
// goes before InitCars, which hands current_path to the guides.
void NewRaceManager::InitRace() {
    InitPlayerCar();
    if (player_car) player_car->EnterCar();
    SetTrack();
    SetCarsWait(true);
    InitCars();
}

void NewRaceManager::InitPlayerCar() {
    const Prefab chosen = CarTemplatesList::FindCurrentCar(all_car_templates);
    if (!chosen || !player_car) return;
    Object& placeholder = player_car->object();
    Object& car = CarTemplatesList::PlaceAsPlayerCar(chosen, placeholder);
    // The guide and the old controller are noted before the placeholder is destroyed: the guide
    // moves to the new car, and the old reference is needed to find the bots that still point at
    // it.
    const Ref<CarRaceGuide> guide = player_car->race_guide;
    const Ref<CarController> replaced = player_car;
    const Ref<CarController> new_car = car.Get<CarController>();
    // The bots read the player's guide through the car they were given, which is the one replaced here.
    for (const Ref<CarController>& bot : bot_cars) {
        const auto driver = bot ? bot->object().Get<CarBot>() : Ref<CarBot>();
        if (driver && driver->player_car == replaced) driver->player_car = new_car;
    }
    engine::DestroyNow(&placeholder);

    player_car_object = &car;
    player_car = car.Get<CarController>();
    if (!player_car) return;
    // The old guide carries on with the new car's body, and both it and the race controls are in
    // place before Init runs.
    if (guide) {
        guide->car_rigid_body = player_car->rigid_body;
        player_car->race_guide = guide;
    }
    player_car->race_controls = true;
    if (boost_btn) boost_btn->player_transform = &car;
    player_car->Init();
    for (const auto& camera : {cinema_camera, cinema_selfie_camera}) {
        if (!camera) continue;
        camera->follow = &car;
        camera->look_at = &car;
    }
    if (cinema_camera) cinema_camera->priority = 1;
    if (cinema_selfie_camera) cinema_selfie_camera->priority = 0;
}

void NewRaceManager::SetTrack() {
    // A step from an older or damaged save is kept to the tracks there are.
    const int tracks = static_cast<int>(tracks_object.size());
    current_track_num = Kestrune::SavedData::GetIntOrDefault(PodiumScene::RACE_KEY, 0);
    if (tracks > 0) current_track_num = std::clamp(current_track_num, 0, tracks - 1);
    // Every track is switched off first, so that one left on in the scene does not show beside the
    // chosen one.
    for (const Ref<Object>& track : tracks_object) {
        if (track) track->SetActive(false);
    }
    if (current_track_num < tracks) {
        current_track = tracks_object[current_track_num];
        if (current_track) current_track->SetActive(true);
    }
    if (current_track_num < static_cast<int>(track_paths.size())) current_path = track_paths[current_track_num];
}

// Waiting also stills the bot drivers, as CarBot's update returns early in that state.
void NewRaceManager::SetCarsWait(bool wait) {
    const auto state_now = wait ? CarController::CAR_STATE::WAIT : CarController::CAR_STATE::ENABLED;
    if (player_car) player_car->state = state_now;
    for (const Ref<CarController>& bot : bot_cars) {
        if (bot) bot->state = state_now;
    }
}

void NewRaceManager::InitCars() {
    if (finish_pop_up) finish_pop_up->SetActive(false);
    all_cars = bot_cars;
    if (player_car && player_car->race_guide) player_car->race_guide->path_creator = current_path;
    for (const Ref<CarController>& bot : bot_cars) {
        if (bot && bot->race_guide) bot->race_guide->path_creator = current_path;
    }
}

void NewRaceManager::StartRace() {
    SetCarsWait(false);
    if (race_tutorial) race_tutorial->SetActive(true);
    // Finish is reached only from this state, which OnUpdate tests before it looks at the laps.
    state = RACE_STATE::RACE;
}

// The place is one more than the number of bots strictly ahead, so a tie favours the player: at
// 100 against bots at 120, 100 and 80, the place is 2.
void NewRaceManager::DisplayPlayerPlace() {
    if (!player_car || !player_car->race_guide) return;
    const float mine = TotalDistance(player_car);
    const int ahead = static_cast<int>(
        std::count_if(bot_cars.begin(), bot_cars.end(), [mine](const auto& bot) { return TotalDistance(bot) > mine; }));
    const int place = 1 + ahead;
    if (place_text) place_text->SetText(std::to_string(place));
    if (place_end_text) place_end_text->SetText(ReturnPlacingSuffix(place));
    if (lap_text) {
        lap_text->SetText(std::to_string(player_car->race_guide->GetLapsCompleted()) + "/" +
                          std::to_string(lap_to_race));
    }
}

// Needs player_car to be set, which OnUpdate has checked. The change of state keeps the next
// update from calling it again.
void NewRaceManager::Finish() {
    state = RACE_STATE::FINISH;
    Play(&SoundEffects::race_finish);
    Play(&SoundEffects::tennis_win);
    // A finished car drives on by itself: it keeps a driver's throttle, so it neither stalls nor blocks the track.
    player_car->ai_controlled = true;
    // An existing driver is kept. A new one gets the car itself as its player_car, so under the
    // race guide its gap is 0 and the throttle eases towards 1.2.
    if (!player_car->object().Get<CarBot>()) {
        CarBot& driver = player_car->object().Add<CarBot>();
        driver.player_car = player_car;
    }
    if (finish_pop_up) finish_pop_up->SetActive(true);
    if (m_placeTextCont) m_placeTextCont->SetActive(false);
    if (minimap_panel) minimap_panel->SetActive(false);
    if (PauseScreen::itself && PauseScreen::itself->m_toggleButton)
        PauseScreen::itself->m_toggleButton->object().SetActive(false);
    if (cinema_selfie_camera) cinema_selfie_camera->priority = 1;
    if (cinema_camera) cinema_camera->priority = 0;

    MarkThePlayersRow(scoreboard, place_text, score_color);
}

void NewRaceManager::NextRace() { OnToTheRacePodium(); }

void NewRaceManager::LeaveRace() {
    if (GameManager::itself)
        GameManager::itself->TransitionToNextScene(static_cast<int>(Scene::CAR_SELECTION), RaceFinishedInNextScene());
}

// Prefers the nearest car ahead, a tie counting as ahead, and falls back to the nearest behind.
// From 100, with others at 90, 130 and 160, it picks 130; with only 40 and 90 it picks 90.
// Inactive cars are passed over, and with no candidate the result is null.
Ref<engine::Rigidbody> NewRaceManager::GetAheadRigidbody(Ref<CarController> car) {
    const float mine = TotalDistance(car);
    Ref<CarController> ahead, behind;
    for (const Ref<CarController>& other : all_cars) {
        if (!other || other == car || !other->object().IsActive()) continue;
        const float theirs = TotalDistance(other);
        if (theirs >= mine) {
            if (!ahead || theirs < TotalDistance(ahead)) ahead = other;
        } else if (!behind || theirs > TotalDistance(behind)) {
            behind = other;
        }
    }
    const Ref<CarController> target = ahead ? ahead : behind;
    return target ? target->rigid_body : Ref<engine::Rigidbody>();
}

std::string NewRaceManager::ReturnPlacingSuffix(int place) { return RaceManager::ReturnPlacingSuffix(place); }

}  // namespace game
