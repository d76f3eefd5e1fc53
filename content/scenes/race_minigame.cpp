// The path race: six themed loops laid over one flat ground, of which the ladder's step shows one. The cars stand
// on one start grid that every loop passes just before its finish line; the player races three bots for two laps,
// steering by holding the screen's left or right half, and a chase camera follows from behind.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/showcase.h"
#include "content/kit/synth/sound_library.h"
#include "content/kit/widgets/hint_fade.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/kit/widgets/screen.h"
#include "content/models/car_models.h"
#include "content/models/pets.h"
#include "content/scenes/race_pickups.h"
#include "content/scenes/race_tracks.h"
#include "content/screens/hud_screen.h"
#include "content/screens/model_icons.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/paths/bezier_path.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/hud/pause_screen.h"
#include "game/core/manager/game_manager.h"
#include "game/minigames/cars/car_controller.h"
#include "game/minigames/cars/car_model.h"
#include "game/minigames/cars/car_race_guide.h"
#include "game/minigames/pickups/boost_btn.h"
#include "game/minigames/podium/timer_sounds.h"
#include "game/minigames/race/car_bot.h"
#include "game/minigames/race/cars_unlock_manager.h"
#include "game/minigames/race/new_race_manager.h"
#include "game/minigames/race/track_minimap.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
using namespace race;
namespace p = kit::palette;
using game::CarController;
using game::CarModel;
using game::NewRaceManager;
using game::Prefab;

constexpr float kBotCaps[] = {10.5f, 11, 11.5f};  // units a second; the player's is 12

Ref<CarController> NewBot(int slot) {
    const Ref<CarController> car = NewBotKart(slot, kBotCaps[slot - 1]);
    car->race_controls = true;
    car->race_guide = &NewGuide(car->object().name, car->object().Get<Rigidbody>());
    car->object().Add<game::CarBot>();
    return car;
}

// The player's car, guided so that any model but the one driven goes through it.
Ref<CarController> NewGuidedPlaceholder() {
    const Ref<CarController> car = NewPlayerPlaceholder();
    car->race_guide = &NewGuide("Player", car->object().Get<Rigidbody>());
    return car;
}

// A bright ring over the player's car that only the minimap's camera sees, so a child finds their own car there.

const kit::Model& PlayerMarker() {
    static const kit::Model model = [] {
        kit::Model m("PlayerMarker", 31);
        m.Part("Dot").Ellipsoid({4.2f, 0.2f, 4.2f}, 16).Color(p::kPink).NoShadows();
        m.Part("Ring").Torus(5, 1, 20, 6).Color(Color::Hex(0xffffff)).NoShadows();
        return m;
    }();
    return model;
}

// The race swaps in the chosen car at its start, so the marker looks the car up every frame.
class FollowPlayerCar final : public Component {
    void OnLateUpdate() override {
        const Ref<NewRaceManager> race = NewRaceManager::itself;
        const Ref<CarController> car = race ? race->player_car : nullptr;
        if (car) object().SetPosition(car->object().Position() + Vec3{0, 6, 0});
    }
};

void BuildPlayerMarker(Camera& race_camera) {
    Object& marker = NewObject("PlayerMinimapMarker", GridSlot(0));
    kit::AddModel(marker, PlayerMarker());
    marker.SetLayerRecursively(MinimapOnlyLayer());
    marker.Add<FollowPlayerCar>();
    race_camera.culling_mask = race_camera.culling_mask.Without(MinimapOnlyLayer());
}

// The minimap's view: the whole track from high above.
Camera& NewMinimapCamera(std::string name) {
    Object& top = NewObject(std::move(name), {25, 120, 10});
    top.SetLocalEuler({90, 0, 0});
    Camera& camera = top.Add<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = 70;
    camera.far_plane = 200;
    camera.depth = -5;
    return camera;
}

GraphRef CountdownGraph() {
    static const GraphRef graph = [] {
        kit::ClipBuilder clip("Countdown", 4.6f);
        const char* beats[] = {"Three", "Two", "One", "Go"};
        for (int i = 0; i < 4; ++i) {
            const float at = 0.6f + static_cast<float>(i);
            clip.Active(beats[i], {{0, false}, {at, true}, {at + 0.9f, false}});
            clip.Scale(beats[i], {{at, Vec3(0.4f)}, {at + 0.15f, Vec3(1.15f)}, {at + 0.3f, Vec3(1)}});
            clip.Event(at, i < 3 ? "PlayCount" : "PlayGo");
        }
        clip.Event(3.6f, "StartRace");
        kit::GraphBuilder builder;
        builder.Layer("Base").State("Countdown", clip);
        return builder.Build();
    }();
    return graph;
}

void BuildRaceScreen(NewRaceManager& manager, game::TrackMinimap& minimap, Object& camera) {
    // Under the HUD, whose pause panel and scene fade must cover the minimap and the pickup button.
    kit::Screen screen(NewObject("RaceScreen"), {.sort_order = 9});
    BuildPickupControls(manager, screen, camera);

    // Place and laps, top left.
    AddPlaceCard(screen, "1/2", manager);

    // The minimap, top right, beside the HUD's pause button.
    constexpr float kMapRight = -(hud_layout::kMargin + hud_layout::kButton + hud_layout::kGap);
    constexpr float kMap = 220;
    constexpr float kPicture = 196;
    const kit::PanelOptions frame{.place = {.anchor = {1, 1}, .position = {kMapRight, -24}, .size = {kMap, kMap}},
                                  .color = kit::widget_colors::kPanel,
                                  .pop_in = false};
    kit::Widget map = screen.Panel(frame);
    manager.minimap_panel = &map.object();
    // The picture's corners follow the frame's, a rim's width in, so no square corner shows past it.
    const float corner = frame.radius - (kMap - kPicture) / 2;
    Object& picture = map.object().AddChild("Minimap");
    RectOf(picture).Place({0.5f, 0.5f}, {0, 0}, {kPicture, kPicture});
    auto& scenery = picture.Add<RawImage>();
    scenery.SetRaycastTarget(false);
    scenery.SetCornerRadius(corner);
    minimap.scenery_canvas = &scenery;
    Object& moving = picture.AddChild("MinimapCars");
    RectOf(moving).Stretch();
    auto& raw = moving.Add<RawImage>();
    raw.SetRaycastTarget(false);
    raw.SetCornerRadius(corner);
    minimap.image_canvas = &raw;

    manager.race_tutorial = &BuildSteeringHint(screen).object();

    // The countdown, big in the middle.
    kit::Widget countdown = BuildCountdown(screen);
    countdown.object().Add<RaceStarter<NewRaceManager>>();

    kit::Widget finish(AddFinishPanel(screen, {620, 520}, 30, manager));
    kit::Widget next = finish.Button("➡️", "Next", {.place = {.anchor = {0.5f, 0}, .position = {0, 34}}});
    next.object().name = "NextButton";
    finish.object().SetActive(false);
    manager.finish_pop_up = &finish.object();

    // The new-car panel, opened by the finish panel's button. It stands in the upper part of the screen, so that the
    // player's car driving on low in the view stays whole below it, at every screen shape: their height is the
    // same in all.
    kit::Widget prize = screen.Panel({.place = {.anchor = {0.5f, 1}, .position = {0, -46}, .size = {620, 384}}});
    prize.object().name = "NewCarPanel";
    prize.Title("A new car!");
    // The picture of the car won fills the room between the title and the buttons.
    Object& icon = prize.object().AddChild("CarIcon");
    RectOf(icon).Place({0.5f, 0.5f}, {0, 45}, {200, 200});
    auto& icon_image = icon.Add<Image>();
    icon_image.SetRaycastTarget(false);
    icon_image.SetPreserveAspect(true);
    kit::Widget later = prize.Button(
        "👋", "Later",
        {.place = {.anchor = {0, 0}, .position = {48, 34}, .size = {230, 96}}, .color = kit::widget_colors::kStop});
    later.object().name = "LaterButton";
    kit::Widget drive =
        prize.Button("🚗", "Drive it!", {.place = {.anchor = {1, 0}, .position = {-48, 34}, .size = {260, 96}}});
    drive.object().name = "DriveItButton";
    kit::Widget with_ad =
        prize.Button("📺", "Drive it!", {.place = {.anchor = {1, 0}, .position = {-48, 34}, .size = {260, 96}}});
    auto& unlock = prize.object().Add<game::CarsUnlockManager>();
    unlock.car_icon_image = &icon_image;
    unlock.button_ob_with_ad = &with_ad.object();
    unlock.button_ob_without_ad = &drive.object();
    for (int track = 0; track < kTrackCount; ++track) {
        const int car = (track + 1) % models::kCarCount;
        unlock.cars_sprites.push_back(ModelIcon(std::string("car ") + models::kCarNames[car], models::Car(car)));
        unlock.cars_templates.push_back(Templates::Load(std::string("Cars/") + models::kCarNames[car]));
    }
    drive.OnClick({unlock, &game::CarsUnlockManager::UseCar});
    later.OnClick({unlock, &game::CarsUnlockManager::Continue});
    prize.object().SetActive(false);
    manager.unlock_car_pop_up = &prize.object();
    const Ref<Object> prize_panel = &prize.object();
    const Ref<Object> finish_panel = &finish.object();
    next.OnClick({finish.object(), [prize_panel, finish_panel] {
                      finish_panel->SetActive(false);
                      prize_panel->SetActive(true);
                  }});
}

void BuildRaceMinigame() {
    BuildRaceGround(game::SceneList::SCENE_INDEX::RACE_MINIGAME);
    Object& race = NewObject("NewRaceManager");
    auto& manager = race.Add<NewRaceManager>();
    manager.lap_to_race = kLaps;

    Object& tracks = NewObject("Tracks");
    for (int index = 0; index < kTrackCount; ++index) {
        Object& track = BuildThemedTrack(tracks, index, true);
        manager.tracks_object.push_back(&track);
        manager.track_paths.push_back(track.Get<BezierPath>());
    }

    manager.player_car = NewGuidedPlaceholder();
    for (int slot = 1; slot < kGridSlots; ++slot) {
        const Ref<CarController> bot = NewBot(slot);
        bot->object().Get<game::CarBot>()->player_car = manager.player_car;
        manager.bot_cars.push_back(bot);
    }
    manager.all_car_templates = RaceCarTemplates();

    const RaceCameras cameras = BuildRaceCameras();
    cameras.start->object().Add<StartShot<NewRaceManager>>();
    manager.cinema_camera = cameras.chase;
    manager.cinema_selfie_camera = cameras.finish;
    Camera& scenery_camera = NewMinimapCamera("MinimapSceneryCamera");
    scenery_camera.culling_mask = TrackSceneryLayer();
    scenery_camera.depth = -6;
    Camera& map_camera = NewMinimapCamera("MinimapCamera");
    map_camera.culling_mask = LayerMask::All().Without(TrackSceneryLayer());
    map_camera.clear = CameraClear::Color;
    map_camera.background = Color{0, 0, 0, 0};
    auto& minimap = map_camera.object().Add<game::TrackMinimap>();
    minimap.top_down_camera = &map_camera;
    minimap.scenery_camera = &scenery_camera;
    BuildPlayerMarker(*cameras.main->Get<Camera>());

    BuildHud({.minigame_button = false});
    BuildRaceScreen(manager, minimap, *cameras.main);
}

const SceneRegistration kRaceMinigame{{.index = 4, .name = "RaceMinigame", .build = BuildRaceMinigame}};

const kit::ShowcaseScreen kRaceHudShowcase{"race-hud",
                                           [] { BuildMidRace(BuildRaceMinigame, &NewRaceManager::race_tutorial); }};

// For the gallery's picture of the card that offers the car won: in the race as loaded, the race is finished and its
// Next pressed, so the screen is the one a player reaches, the minimap, the place card and the pause corner gone.
class ShowNewCar final : public Component {
    void OnUpdate() override {
        const Ref<NewRaceManager> manager = NewRaceManager::itself;
        // After the race is set, which puts the cameras on the player's car.
        if (!manager || !manager->set_the_race || !manager->finish_pop_up || !game::PauseScreen::itself) return;
        manager->Finish();
        if (const Ref<Object> next = manager->finish_pop_up->FindDescendant("NextButton"))
            next->Get<engine::Button>()->on_click.Invoke();
        Destroy(&object());
    }
};

const kit::ShowcaseScreen kNewCarShowcase{"race-new-car", [] {
                                              Object& shower = NewObject("ShowNewCar");
                                              shower.Add<ShowNewCar>();
                                              Scenes::KeepAcrossLoads(shower);
                                              Scenes::Load(Scenes::IndexOf("RaceMinigame"));
                                          }};

}  // namespace

namespace race {

// Karts pass through each other: a bump at speed could roll one over for good.
const Layer& RaceCarLayer() {
    static const Layer layer{"RaceCar"};
    return layer;
}

void BuildRaceGround(game::SceneList::SCENE_INDEX scene) {
    RenderSettings::Current().fog.start = 90;
    RenderSettings::Current().fog.end = 240;
    Physics::IgnoreLayerCollision(RaceCarLayer(), RaceCarLayer());
    Object& floor = NewObject("RaceGround", {0, -0.5f, 0});
    floor.layer = Layer("Walkable");
    floor.Add<BoxCollider>().size = {2 * kGroundReach, 1, 2 * kGroundReach};
    NewObject("GameManager").Add<game::GameManager>().scene_type = scene;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
}

Ref<CarController> NewPlayerPlaceholder() {
    Object& kart = Instantiate(Templates::Load("Cars/Kart"), GridSlot(0) + Vec3{0, 0.2f, 0}, {});
    kart.name = "PlayerCarPlaceholder";
    kart.SetLayerRecursively(RaceCarLayer());
    return kart.Get<CarController>();
}

Ref<CarController> NewBotKart(int slot, float cap) {
    // Pets at the bots' wheels, each its own.
    constexpr int kDrivers[] = {4, 9, 11};
    constexpr const char* kNames[] = {"Rex", "Mimi", "Bolt"};
    const int bot = slot - 1;
    Object& kart = Instantiate(Templates::Load("Cars/Kart"), GridSlot(slot) + Vec3{0, 0.2f, 0}, {});
    kart.name = std::string("Bot") + kNames[bot];
    const Ref<CarController> car = kart.Get<CarController>();
    car->ai_controlled = true;
    car->target_velocity = cap;
    if (const Ref<Object> seat = kart.Find("Model/Body/Seat")) {
        Object& driver = models::AddPet(seat->AddChild("Driver"), kDrivers[bot]);
        game::CarModel::Seat(driver, game::CarModel::CAR_MODEL::CART);
        car->char_head = &driver;
    }
    kart.SetLayerRecursively(RaceCarLayer());
    return car;
}

// The guides stand apart from the cars, so that replacing the player's placeholder keeps its guide.
game::CarRaceGuide& NewGuide(std::string name, Ref<Rigidbody> body) {
    Object& holder = NewObject(name + "Guide");
    auto& guide = holder.Add<game::CarRaceGuide>();
    guide.guide_transform = &NewObject(name + "GuidePoint");
    guide.car_rigid_body = body;
    return guide;
}

// Every model has its own drivable template.
std::vector<Ref<Object>> RaceCarTemplates() {
    std::vector<Ref<Object>> cars;
    for (const Ref<Object>& prototype : Templates::LoadAll("Cars")) {
        if (prototype && prototype->GetInChildren<CarModel>(engine::Search::IncludeInactive) &&
            prototype->Get<CarController>()) {
            cars.push_back(prototype);
        }
    }
    return cars;
}

RaceCameras BuildRaceCameras() {
    Object& main = NewObject("RaceCamera", {0, 5, -20});
    main.tag = "MainCamera";
    Camera& camera = main.Add<Camera>();
    camera.field_of_view = 60;
    camera.far_plane = 260;
    main.Add<AudioListener>();

    Object& chase = NewObject("ChaseCamera", {0, 4, -20});
    auto& follow = chase.Add<VirtualCamera>();
    follow.follow_offset = {0, 3.6f, -7.5f};
    follow.offset_in_target_space = true;
    follow.look_offset = {0, 1.2f, 0};
    follow.field_of_view = 60;
    follow.priority = 1;

    // Held fast before the finished car and above it, which then drives on whole under the panels' right corner with
    // its face to the camera: a damped one fell behind the moving car, into it.
    Object& selfie = NewObject("FinishCamera", {0, 3, 10});
    auto& front = selfie.Add<VirtualCamera>();
    front.follow_offset = {4.4f, 6.25f, 8.75f};
    front.offset_in_target_space = true;
    front.position_damping = 0;
    front.aim_damping = 0;
    front.look_offset = {3.35f, 3.2f, -1.8f};
    front.priority = 0;
    front.field_of_view = 50;

    // Over the grid from behind until the race starts, so the bots beside and behind the player are seen whole;
    // the chase camera's lens is too close for the car in the next lane.
    const Vec3 at{-1, 11, -38}, aim{0, 0, -7};
    Object& grid = NewObject("StartCamera", at);
    grid.SetRotation(LookRotation(aim - at));
    auto& start = grid.Add<VirtualCamera>();
    start.priority = 2;
    start.field_of_view = 26;
    return {&main, &follow, &front, &start};
}

kit::Widget BuildSteeringHint(kit::Screen& screen) {
    // The hands low at the sides, the words above the pickup button between them and under the player's car.
    kit::Widget hint = screen.Area({.anchor = {0.5f, 0}, .position = {0, 24}, .size = {900, 250}}, "RaceTutorial");
    hint.Icon("👈", {.anchor = {0, 0}, .position = {20, 10}, .size = {110, 110}});
    hint.Icon("👉", {.anchor = {1, 0}, .position = {-20, 10}, .size = {110, 110}});
    hint.Label("Hold to steer", {.place = {.anchor = {0.5f, 1}, .position = {0, -54}, .size = {460, 60}},
                                 .size = 44,
                                 .color = p::kCream,
                                 .shadow = true});
    hint.object().Add<kit::HintFade>();
    hint.object().SetActive(false);
    return hint;
}

kit::Widget BuildCountdown(kit::Screen& screen) {
    kit::Widget countdown = screen.Area({.size = {400, 300}}, "Countdown");
    const std::pair<const char*, const char*> beats[] = {{"Three", "3"}, {"Two", "2"}, {"One", "1"}, {"Go", "Go!"}};
    for (const auto& [name, word] : beats) {
        kit::Widget beat =
            countdown.Label(word, {.place = {.size = {400, 260}}, .size = 190, .color = p::kYellow, .shadow = true});
        beat.object().name = name;
        beat.object().SetActive(false);
    }
    kit::AddAnimator(countdown.object(), CountdownGraph());
    auto& sounds = countdown.object().Add<game::TimerSounds>();
    sounds.count = kit::synth::SoundLibrary::Clip("game_countdown");
    sounds.go = kit::synth::SoundLibrary::Clip("game_go");
    return countdown;
}

PlaceCard BuildPlaceCard(kit::Screen& screen, const char* laps_text) {
    kit::Widget places = screen.Area({.anchor = {0, 1}, .position = {24, -24}, .size = {300, 170}}, "PlaceCont");
    kit::Widget card = places.Panel({.place = {.anchor = {0, 1}, .size = {220, 150}}, .pop_in = false});
    kit::Widget place = card.Label("1", {.place = {.anchor = {0, 0.5f}, .position = {26, 14}, .size = {90, 100}},
                                         .size = 84,
                                         .color = kit::widget_colors::kInk,
                                         .alignment = Alignment::MiddleRight});
    kit::Widget suffix = card.Label("st", {.place = {.anchor = {0, 0.5f}, .position = {118, 34}, .size = {80, 50}},
                                           .size = 38,
                                           .alignment = Alignment::MiddleLeft});
    kit::Widget laps =
        card.Label(laps_text, {.place = {.anchor = {0.5f, 0}, .position = {0, 10}, .size = {200, 44}}, .size = 30});
    place.object().name = "PlaceText";
    laps.object().name = "LapText";
    const auto text_of = [](const kit::Widget& widget) {
        return &*widget.object().GetInChildren<Text>(Search::IncludeInactive);
    };
    return {&places.object(), text_of(place), text_of(suffix), text_of(laps)};
}

FinishPanel BuildFinishPanel(kit::Screen& screen, Vec2 size, float board_y) {
    kit::Widget finish = screen.Panel({.place = {.size = size}});
    finish.object().name = "FinishPanel";
    finish.Title("Finish!");
    kit::Widget board = finish.Column({.position = {0, board_y}, .size = {480, 330}}, 10);
    board.object().name = "Scoreboard";
    // The race marks the player's row, its plate first, when it ends.
    const char* rows[] = {"🥇  Mimi", "🥈  Bolt", "🥉  Rex", "🏁  Pip"};
    for (int row = 0; row < kGridSlots; ++row) {
        kit::Widget line = board.Area({.size = {480, 72}}, "Row" + std::to_string(row + 1));
        Image& plate = line.object().AddChild("Plate").Add<Image>();
        RectOf(plate.object()).Stretch();
        plate.SetSprite(kit::RoundedSprites::Plain(28)).SetType(ImageType::Sliced);
        plate.SetColor(kit::widget_colors::kPanelInset);
        plate.SetRaycastTarget(false);
        line.Label(rows[row], {.place = {.size = {440, 60}}, .size = 36});
    }
    return {&finish.object(), &board.object()};
}

}  // namespace race

}  // namespace content
