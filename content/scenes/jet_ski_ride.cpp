// The jet-ski ride off the beach dock: open sea with a slalom of buoys and rocky islets gliding past, the player's
// character on the jet ski, steered across by holding a finger left or right. A town button on the dock's sign takes
// them home.

#include <cmath>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/widgets/screen.h"
#include "content/models/town_models.h"
#include "content/scenes/town/town.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "game/core/manager/game_manager.h"
#include "game/core/player/skin.h"
#include "game/minigames/mounts/jet_ski.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;

constexpr float kSeaReach = 120;
constexpr float kSpeed = 9;         // units a second the sea slides by
constexpr float kLoopLength = 160;  // scenery wraps round over this depth

const kit::Model& Buoy() {
    static const kit::Model model = [] {
        kit::Model m("Buoy", 311);
        m.Part("Float").Ball(0.5f, 12).Scale({1, 0.8f, 1}).At({0, 0.2f, 0}).Color(p::kRed);
        m.Part("Band").Torus(0.48f, 0.1f).At({0, 0.25f, 0}).Color(p::kCream);
        m.Part("Flag").Box({0.05f, 1.1f, 0.05f}).At({0, 0.9f, 0}).Color(p::kInk);
        m.Part("Pennant").Box({0.4f, 0.25f, 0.03f}).At({0.2f, 1.3f, 0}).Color(p::kYellow);
        return m;
    }();
    return model;
}

const kit::Model& Islet() {
    static const kit::Model model = [] {
        kit::Model m("Islet", 312);
        m.Part("Sand").Ellipsoid({3.2f, 0.5f, 2.6f}).At({0, -0.1f, 0}).Color(p::kSand);
        m.Part("Grass").Ellipsoid({2.2f, 0.5f, 1.8f}).At({0.3f, 0.25f, 0.2f}).Color(p::kLeafGreen);
        return m;
    }();
    return model;
}

// A few pale streaks of foam on the swell, so that the open sea between the buoys shows it slides by.
const kit::Model& Foam() {
    static const kit::Model model = [] {
        kit::Model m("Foam", 313);
        kit::PartBuilder& foam = m.Part("Foam").NoShadows();
        RandomStream random(313);
        for (int i = 0; i < 6; ++i) {
            const float length = random.Float(0.6f, 1.4f);
            foam.Ellipsoid({length, 0.03f, length * 0.22f}, 10)
                .At({random.Float(-6, 6), 0.03f, random.Float(-6, 6)})
                .Turn({0, random.Float(-15, 15), 0})
                .Color(p::kFoam);
        }
        return m;
    }();
    return model;
}

// Moves its children towards the camera and sends each back to the far end when it has passed.
class SeaScroll final : public Component {
    void OnUpdate() override {
        const float d = kSpeed * Time::Delta();
        for (int i = 0; i < object().ChildCount(); ++i) {
            Object& thing = object().Child(i);
            Vec3 at = thing.LocalPosition() - Vec3{0, 0, d};
            if (at.z < -20) at.z += kLoopLength;
            thing.SetLocalPosition(at);
        }
    }
};

// Keeps the camera level with the jet ski as it is steered across, three quarters of the way, so that the ski sits
// off the middle on the side it is steered to and never leaves the screen: it goes 23 units either side.
class SideFollow final : public Component {
public:
    Ref<Object> ski;

private:
    void OnLateUpdate() override {
        if (!ski) return;
        const Vec3 at = object().Position();
        object().SetPosition({ski->Position().x * 0.75f, at.y, at.z});
    }
};

// The way home.
class RideExit final : public Component {
public:
    void GoHome() {
        if (game::GameManager::itself)
            game::GameManager::itself->TransitionToNextScene(static_cast<int>(game::SceneList::SCENE_INDEX::MAIN_MAP));
    }
};

std::shared_ptr<Mesh> SeaMesh() {
    auto mesh = std::make_shared<Mesh>("RideSea");
    const int n = 24;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const float x = -kSeaReach + 2 * kSeaReach * i / n, z = -30 + (kSeaReach + 60) * j / n;
            mesh->positions.push_back({x, 0, z});
            const float shade = 0.5f + 0.5f * std::sin(x * 0.3f + z * 0.2f);
            mesh->colors.push_back(Lerp(p::kWater, p::Shade(p::kWater, 0.15f), shade));
            if (i < n && j < n) {
                const auto a = static_cast<std::uint32_t>(i * (n + 1) + j);
                const auto b = a + static_cast<std::uint32_t>(n + 1);
                indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
            }
        }
    }
    mesh->sub_meshes.push_back(std::move(indices));
    mesh->normals.assign(mesh->positions.size(), kUp);
    mesh->RecalculateBounds();
    return mesh;
}

void BuildJetSkiRide() {
    RenderSettings::Current().fog.start = 60;
    RenderSettings::Current().fog.end = 140;

    Object& sea = NewObject("Sea");
    auto& renderer = sea.Add<MeshRenderer>();
    renderer.mesh = SeaMesh();
    renderer.materials = {kit::LitMaterial()};
    renderer.cast_shadows = false;
    // Batched into tiles, so that only the water round what throws a shadow takes the shadow's lookups.
    renderer.is_static = true;

    RandomStream random(19);
    Object& scenery = NewObject("Scenery");
    scenery.Add<SeaScroll>();
    // A slalom of buoys within the ski's reach, one side and then the other, to weave round; there is nothing to hit.
    for (int i = 0; i < 16; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        Object& buoy = scenery.AddChild("Buoy", {side * random.Float(5, 15), 0, i * kLoopLength / 16});
        buoy.SetLocalScale(Vec3(1.5f));  // as tall as the rider, to read as a mark from afar
        kit::AddModel(buoy, Buoy());
    }
    for (int i = 0; i < 20; ++i) {
        Object& foam = scenery.AddChild("Foam", {random.Float(-26, 26), 0, i * kLoopLength / 20});
        kit::AddModel(foam, Foam());
    }
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        // Just past the ski's reach, so that they glide by in sight of the ski at either side.
        Object& islet = scenery.AddChild("Islet", {side * random.Float(27, 32), 0, i * kLoopLength / 10 + 10});
        kit::AddModel(islet, Islet());
        for (int t = 0; t < 2; ++t) {
            Object& tree = islet.AddChild("Tree", {random.Float(-1.2f, 1.2f), 0.5f, random.Float(-1, 1)});
            kit::AddModel(tree, models::AnyTree(i * 2 + t));
        }
        Object& rock = islet.AddChild("Rock", {random.Float(-2, 2), 0.2f, -1.8f});
        kit::AddModel(rock, models::Rock());
    }

    NewObject("GameManager").Add<game::GameManager>().scene_type = game::SceneList::SCENE_INDEX::SHIP_RACE_MINIGAME;
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
    NewObject("ShipMinigame").Add<game::ShipMinigame>();

    Object& ski = NewObject("JetSki", {0, 0.1f, 0});
    Object& hull = ski.AddChild("SkiBody");
    Object& look = hull.AddChild("Model");
    look.SetLocalScale(Vec3(1.4f));
    kit::AddModel(look, town::JetSkiModel());
    ski.Add<game::JetSki>();
    if (const Ref<Object> player = game::Skin::LoadSkin(game::Skin::CHARACTER_SKIN::DARK, true))
        player->name = "Player";

    Object& eye = NewObject("RideCamera", {0, 7, -14});
    eye.tag = "MainCamera";
    eye.SetLocalEuler({22, 0, 0});
    Camera& camera = eye.Add<Camera>();
    camera.field_of_view = 55;
    camera.far_plane = 200;
    eye.Add<AudioListener>();
    eye.Add<SideFollow>().ski = &hull;

    kit::Screen screen(NewObject("RideScreen"));
    auto& exit = screen.object().Add<RideExit>();
    kit::Widget home =
        screen.Button("🏡", "Town", {.place = {.anchor = {0, 1}, .position = {150, -70}, .size = {240, 96}}});
    home.object().name = "TownButton";
    home.OnClick({exit, &RideExit::GoHome});
    screen.Label("Hold left or right to steer!",
                 {.place = {.anchor = {0.5f, 0}, .position = {0, 50}, .size = {700, 60}},
                  .size = 36,
                  .color = p::kCream,
                  .shadow = true});
}

const SceneRegistration kJetSkiRide{{.index = 19, .name = "JetSkiRide", .build = BuildJetSkiRide}};

}  // namespace

}  // namespace content
