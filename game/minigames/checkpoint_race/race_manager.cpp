/*
 * Runs a checkpoint race from set-up to the podium, stepped by OnUpdate. The first update swaps
 * the placeholder for the chosen car, picks the track and holds the cars until StartRace lets them
 * go. From then on the player's lap and place come from the TrackCheckpoints trackers, and the
 * race finishes once the player's lap goes past lap_to_race. The state field guards the steps, so
 * set-up, start and finish have to come in that order. The free functions at the top keep nothing
 * of the race itself, so another race can use them too.
 */
#include "game/minigames/checkpoint_race/race_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/render_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/manager/game_manager.h"
#include "game/core/manager/scene_list.h"
#include "game/core/sound/sound_effects.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_customization.h"
#include "game/minigames/cars/car_templates_list.h"
#include "game/minigames/checkpoint_race/track_checkpoints.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/podium/podium_scene.h"
#include "game/minigames/race/car_bot.h"
#include "game/world/missions/event_tracker.h"
#include "game/world/resources/inventory.h"
#include "game/world/resources/resource_system.h"
#include "sdk/core/saved_data/saved_data.h"

namespace game {

namespace {

using Scene = SceneList::SCENE_INDEX;
using Kestrune::SavedData;

// A missing tracker counts as zero checkpoints, so callers can compare cars without testing for
// null first.
int Passed(const Ref<TrackCheckpoints>& tracker) { return tracker ? tracker->GetTotalTrackPoint() : 0; }

}  // namespace

// The callback is built on the first call and kept in a static, so the returned reference outlives
// the race scene. It captures nothing, and so holds no pointer to a manager that is gone by the
// time it runs.
const Callback<>& RaceFinishedInNextScene() {
    static Callback<> callback;
    if (!callback) {
        callback = [] {
            EventTracker::CallEvent(EventTracker::GameEvent(EventTracker::EVENT_TYPE::RACE_FINISHED, {}));
        };
    }
    return callback;
}

// The scene data and the podium's static fields are set before the transition is asked for, so
// they are in place whenever the next scene starts.
void OnToTheRacePodium() {
    SceneList::SetSceneData({.isSet = true, .lastSceneIndex = Scene::MAIN_MAP});
    SavedData::Save();
    PodiumScene::wonMatch = true;
    PodiumScene::podiumType = PodiumScene::PODIUM_TYPE::RACE;
    if (GameManager::itself) GameManager::itself->TransitionToNextScene(static_cast<int>(Scene::PODIUM), {});
}

// The place is read back from the label, so DisplayPlayerPlace must have written it before. Text
// without a number gives 0, which the range check turns away along with places the board has no
// row for.
void MarkThePlayersRow(const Ref<Object>& scoreboard, const Ref<engine::Text>& place_text, engine::Color color) {
    int place = 0;
    if (place_text) place = std::atoi(place_text->GetText().c_str());
    if (!scoreboard || place < 1 || place > scoreboard->ChildCount()) return;
    Object& row = scoreboard->Child(place - 1);
    if (row.ChildCount() < 2) return;
    if (const auto image = row.Child(0).Get<engine::Image>()) image->SetColor(color);
    const auto text = row.Child(1).Get<engine::Text>();
    if (!text) return;
    // The row keeps its place mark: only the name after it becomes the player's.
    const std::string was = text->GetText();
    // In "3rd  Tom" the gap is at 3, so "3rd  " is kept and the row reads "3rd  You". A row
    // without a double space becomes just "You".
    const size_t gap = was.find("  ");
    text->SetText(gap == std::string::npos ? "You" : was.substr(0, gap + 2) + "You");
}

void RaceManager::OnCreate() { itself = this; }

void RaceManager::OnUpdate() {
    if (!set_the_race) {
        InitRace();
        set_the_race = true;
    }
    // Comes before the finish check, so that Finish marks the scoreboard with the place worked out
    // in this same frame.
    DisplayPlayerPlace();
    // The lap counter starts at 1, so with lap_to_race at 2 the race ends when it reaches 3, after
    // two full laps.
    if (state == RACE_STATE::RACE && player_checkpoints && player_checkpoints->GetCurrentLap() > lap_to_race) Finish();
    if (state == RACE_STATE::FINISH && !raceCleared) {
        timeAfterFinish += engine::Time::Delta();
        if (timeAfterFinish >= CLEAR_AFTER_FINISH) {
            raceCleared = true;
            ClearRaceAfterFinish();
        }
    }
}

// With three tracks a saved step of 5 gives 2 and one of -1 gives 0. The longer list sets the
// limit, so the index can lie past the end of the shorter one, which InitRace allows for. Without
// tracks std::clamp would get an upper bound below its lower one, hence the separate 0.
int RaceManager::ReturnTrackIndex() const {
    // A step from an older or damaged save is kept to the tracks there are.
    const int tracks = static_cast<int>(std::max(m_raceTracks.size(), m_trackCont.size()));
    const int step = Kestrune::SavedData::GetIntOrDefault(PodiumScene::RACE_KEY, 0);
    return tracks > 0 ? std::clamp(step, 0, tracks - 1) : 0;
}

void RaceManager::InitRace() {
    // Has to come first: it replaces player_car and player_checkpoints, which the steps below work
    // on.
    InitRaceCar();
    if (player_car) player_car->EnterCar();
    const int index = ReturnTrackIndex();
    for (std::size_t i = 0; i < m_raceTracks.size(); ++i) {
        if (m_raceTracks[i]) m_raceTracks[i]->SetActive(static_cast<int>(i) == index);
    }
    SetCarsWait(true);
    current_lap = 1;
    state = RACE_STATE::COUNTDOWN;
    if (finish_ui) finish_ui->SetActive(false);
    engine::RenderSettings::Current().fog.enabled = true;
    const Ref<Object> container = index < static_cast<int>(m_trackCont.size()) ? m_trackCont[index] : Ref<Object>();
    // SetTrackCont measures a car's lane from where it stands, so the trackers get their container
    // while the cars are still held at the start.
    for (const Ref<TrackCheckpoints>& tracker : m_allAiCars) {
        if (tracker) tracker->SetTrackCont(container);
    }
    if (player_checkpoints) player_checkpoints->SetTrackCont(container);
}

void RaceManager::InitRaceCar() {
    const Prefab chosen = CarTemplatesList::FindCurrentCar(all_car_templates);
    // Without a chosen template the car already in the scene stays the player's.
    if (!chosen || !player_car) return;
    Object& placeholder = player_car->object();
    Object& car = CarTemplatesList::PlaceAsPlayerCar(chosen, placeholder);
    // Copied out before the placeholder is destroyed, since player_car still points at its
    // controller here.
    const Prefab controls = player_car->controls_ui_template;
    engine::DestroyNow(&placeholder);

    player_car_object = &car;
    player_car = car.Get<CarController>();
    if (!player_car) return;
    auto& tracker = car.Add<TrackCheckpoints>();
    // Called here and not left to OnStart, so that the tracker knows its body when
    // DisplayPlayerPlace measures the distance later in this update. OnStart then skips it.
    tracker.Init();
    player_checkpoints = &tracker;
    // The screen's halves steer it, as in the path race.
    player_car->race_controls = true;
    // The placeholder's controls are only a fallback: a car that brings its own template keeps it.
    if (!player_car->controls_ui_template) player_car->controls_ui_template = controls;
    player_car->Init();
    player_car->race_manager = this;
    // The bots must follow the tracker of the new car, as the placeholder is gone.
    for (const Ref<CarBot>& bot : bot_cars) {
        if (bot) bot->player_checkpoints = player_checkpoints;
    }
}

void RaceManager::SetCarsWait(bool wait) {
    const auto state_now = wait ? CarController::CAR_STATE::WAIT : CarController::CAR_STATE::ENABLED;
    if (player_car) player_car->state = state_now;
    for (const Ref<CarBot>& bot : bot_cars) {
        if (bot && bot->car_controller) bot->car_controller->state = state_now;
    }
}

void RaceManager::StartRace() {
    // Keeps a second call, or one after the finish, from setting the race going again.
    if (state != RACE_STATE::COUNTDOWN) return;
    SetCarsWait(false);
    if (tutorial) tutorial->SetActive(true);
    state = RACE_STATE::RACE;
}

// The place is one more than the number of bots ahead. A bot is ahead with more checkpoints
// passed, or with as many and a shorter way to its next one. With the player at 7 and 5 units to
// go, bots at 8, at 7 with 3 units and at 7 with 9 units make the place 3. A bot exactly level
// does not count.
void RaceManager::DisplayPlayerPlace() {
    if (!player_checkpoints) return;
    current_lap = player_checkpoints->GetCurrentLap();
    if (lap_text) lap_text->SetText(std::to_string(current_lap) + "/" + std::to_string(lap_to_race));
    const int mine = Passed(player_checkpoints);
    const float my_distance = player_checkpoints->GetCurrentChekpointDistance();
    int place = 1;
    for (const Ref<CarBot>& bot : bot_cars) {
        const Ref<TrackCheckpoints> theirs = bot ? bot->track_checkpoints : Ref<TrackCheckpoints>();
        if (!theirs) continue;
        const int passed = Passed(theirs);
        if (passed > mine || (passed == mine && theirs->GetCurrentChekpointDistance() < my_distance)) ++place;
    }
    if (place_text) place_text->SetText(std::to_string(place));
    if (place_end_text) place_end_text->SetText(ReturnPlacingSuffix(place));
}

// Runs once a race, as OnUpdate calls it only in RACE and the state changes at once.
void RaceManager::Finish() {
    state = RACE_STATE::FINISH;
    if (boost_btn) boost_btn->object().SetActive(false);
    SoundEffects::PlayInScene(&SoundEffects::race_finish);
    SoundEffects::PlayInScene(&SoundEffects::tennis_win);
    timeAfterFinish = 0;
    if (player_car) {
        // The finished car drives on by itself along its checkpoints.
        if (!player_car->object().Get<CarBot>()) player_car->object().Add<CarBot>();
        player_car->ai_controlled = true;
    }
    if (finish_ui) finish_ui->SetActive(true);
    if (m_placeTextCont) m_placeTextCont->SetActive(false);
    if (PauseScreen::itself && PauseScreen::itself->m_toggleButton)
        PauseScreen::itself->m_toggleButton->object().SetActive(false);

    MarkThePlayersRow(scoreboard, place_text, score_color);
}

// The cars are switched off, not destroyed, because DisplayPlayerPlace goes on reading the bots'
// trackers every frame.
void RaceManager::ClearRaceAfterFinish() {
    for (const Ref<TrackCheckpoints>& tracker : m_allAiCars) {
        if (tracker) tracker->object().SetActive(false);
    }
}

void RaceManager::LeaveRace() {
    if (GameManager::itself)
        GameManager::itself->TransitionToNextScene(static_cast<int>(Scene::MAIN_MAP), RaceFinishedInNextScene());
}

void RaceManager::RestartRace() { OnToTheRacePodium(); }

// The coins go in by one way or the other, never both, so a reward is not counted twice.
void RaceManager::AddReward() {
    if (ResourceSystem::itself) {
        ResourceSystem::itself->RefreshLoot(ResourceSystem::RESOURCE_TYPE::COIN, REWARD_COINS);
        return;
    }
    // The race scene has no counters: the coins go straight to the saved inventory.
    if (!Inventory::itself) Inventory::Init();
    Inventory::itself->AddItem(ResourceSystem::RESOURCE_TYPE::COIN, REWARD_COINS);
}

void RaceManager::SetFogOff() { engine::RenderSettings::Current().fog.enabled = false; }

// Takes the closest car in checkpoints passed, first among those level or ahead, else among those
// behind. For a car at 7 with others at 9, 8 and 5 it is the one at 8; with only 5 and 3 it is the
// one at 5. Equal counts go to the later bot in the list, and without another bot the result is
// empty.
Ref<engine::Rigidbody> RaceManager::GetAheadRigidbody(Ref<TrackCheckpoints> tracker) {
    const int mine = Passed(tracker);
    Ref<TrackCheckpoints> ahead, behind;
    for (const Ref<CarBot>& bot : bot_cars) {
        const Ref<TrackCheckpoints> other = bot ? bot->track_checkpoints : Ref<TrackCheckpoints>();
        if (!other || other == tracker) continue;
        const int theirs = Passed(other);
        if (theirs >= mine) {
            if (!ahead || theirs <= Passed(ahead)) ahead = other;
        } else if (!behind || theirs >= Passed(behind)) {
            behind = other;
        }
    }
    const Ref<TrackCheckpoints> target = ahead ? ahead : behind;
    return target ? target->ReturnRigidbody() : Ref<engine::Rigidbody>();
}

}  // namespace game
