// Fishing on the river's lower reach (z −36..−20), where twelve fish swim small circles spread along the water so
// that wherever the float lands one of them is near; and a grill up the bank, with a few things to cook beside it.

#include "content/kit/clips/clip_builder.h"
#include "content/kit/clips/graph_builder.h"
#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/kit/particles/particle_presets.h"
#include "content/kit/widgets/rounded_sprites.h"
#include "content/scenes/town/town.h"
#include "content/templates/cooking/cookers.h"
#include "content/templates/cooking/fish_items.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/core/manager/scene_holders.h"
#include "game/minigames/fishing/fishing_activity.h"
#include "game/minigames/fishing/river_fish.h"

namespace content::town {

namespace {

using namespace engine;
namespace p = kit::palette;

constexpr float kFishingFrom = -36, kFishingTo = -20;  // z of the fishing reach
constexpr float kFishDepth = 0.02f;                    // just under the water's surface
const Vec3 kGrillAt{-7, 0, -21};                       // by the fishing bank, so that a catch can go straight on it

kit::Model FloatModel() {
    kit::Model m("Floater", 81);
    kit::PartBuilder& part = m.Part("");
    part.Ball(0.07f, 10).At({0, 0.02f, 0}).Color(p::kRed);
    part.Ellipsoid({0.072f, 0.03f, 0.072f}, 10).At({0, 0.07f, 0}).Color(p::kHighlight);
    part.Capsule(0.012f, 0.08f, 5).At({0, 0.12f, 0}).Color(p::kRed);
    return m;
}

// One-shot splashes clear themselves away once their drops have fallen.
void OneShot(Object& root, float seconds) {
    root.Add<game::DestroyCallback>();
    kit::GraphBuilder graph;
    graph.Layer("Base").State("Play",
                              kit::ClipBuilder("Play", seconds).Active("", {{0, true}}).Event(seconds, "Remove"));
    kit::AddAnimator(root, graph.Build());
}

const Template kFloater{"Fishing/Floater", [](Object& root) {
                            kit::AddModel(root, FloatModel());
                            auto& line = root.Add<LineRenderer>();
                            // Wide enough not to fall between pixels from the usual view, and solid, so that the
                            // see-through river, drawn after it, cannot wash over it.
                            line.start_width = line.end_width = 0.02f;
                            line.colors = Gradient::Between(p::kHighlight, p::kHighlight);
                            static const auto material = std::make_shared<Material>("FishingLine", Shading::Unlit);
                            material->double_sided = true;
                            line.material = material;
                        }};
const Template kDrop{"Fishing/Splash", [](Object& root) {
                         ParticleSystem& splash = kit::AddSplash(root);
                         splash.start_size = {0.05f, 0.1f};
                         splash.start_speed = {0.8f, 1.6f};
                         OneShot(root, 1.5f);
                     }};
const Template kPull{"Fishing/PullSplash", [](Object& root) {
                         kit::AddSplash(root);
                         OneShot(root, 1.5f);
                     }};
// The rings a hooked fish draws on the water.
const Template kRipple{"Fishing/Ripple", [](Object& root) {
                           ParticleSystem& rings = kit::AddSplash(root);
                           rings.looping = true;
                           rings.emission_rate = 14;
                           rings.start_speed = {0.3f, 0.6f};
                           rings.start_size = {0.04f, 0.08f};
                       }};

// Gives what the quest arrow shows for a first cast: a bare spot on the town's bank, which a walk can reach, by the
// water's middle. Not the water itself: the arrow takes its target onto a layer of its own, and the cast needs the
// water's.
Ref<Object> BuildFishingWater() {
    Object& water = NewObject("FishingWater", {0, kWaterLevel - 0.04f, (kFishingFrom + kFishingTo) / 2});
    water.layer = Layer("FishingWater");
    auto& box = water.Add<BoxCollider>();
    box.size = {2 * kRiverHalfWidth, 0.08f, kFishingTo - kFishingFrom};
    return &NewObject("FishingSpot", {-kRiverHalfWidth - 1.1f, 0, water.Position().z + 1});
}

game::FishingActivity& BuildActivity(Object& hud) {
    auto& activity = NewObject("FishingActivity").Add<game::FishingActivity>();
    activity.floater_template = kFloater.Prototype();
    activity.water_drop_template = kDrop.Prototype();
    activity.water_distance_template = kRipple.Prototype();
    activity.water_pull_effect = kPull.Prototype();
    for (int kind = 0; kind < kFishKinds; ++kind) activity.catched_fishes.push_back(FishItem(kind));
    // Dull while waiting, bright the moment a fish is on: a child sees when to pull. The face's own shape, as the
    // HUD's buttons draw it, so only its light changes.
    if (const Ref<Object> face = hud.Find("FishingButton/Face")) activity.button_image = face->Get<Image>();
    activity.button_wrong_image =
        std::make_shared<Sprite>(kit::RoundedSprites::Face({.radius = 24, .outline = 0, .light = 0.55f}));
    activity.button_correct_image = std::make_shared<Sprite>(kit::RoundedSprites::Face({.radius = 24, .outline = 0}));
    return activity;
}

void BuildRiverFish(game::FishingActivity& activity) {
    RandomStream random(29);
    const float step = (kFishingTo - kFishingFrom - 2) / (kFishKinds - 1);
    for (int i = 0; i < kFishKinds; ++i) {
        const Vec3 at{i % 2 ? 0.55f : -0.55f, kFishDepth, kFishingFrom + 1 + i * step};
        Object& fish = NewObject("RiverFish", at);
        fish.SetLocalEuler({0, random.Float(0, 360), 0});
        Object& look = fish.AddChild("Fish");
        look.SetLocalScale({1.1f, 0.6f, 1.1f});
        kit::AddModel(look, FishModel(FishKinds()[static_cast<std::size_t>(i)]));
        auto& swimmer = fish.Add<game::RiverFish>();
        swimmer.fishing_activity = &activity;
        swimmer.fish_obj = &look;
        swimmer.fishing_zone = {-kRiverHalfWidth, kFishingFrom, 2 * kRiverHalfWidth, kFishingTo - kFishingFrom};
        swimmer.swim_speed = random.Float(0.45f, 0.55f);
    }
}

Ref<Object> BuildGrillCorner() {
    Object& corner = NewObject("GrillCorner", kGrillAt);
    Object& grill = BuildGrill(corner);
    // Something to cook without going fishing first.
    const char* raws[] = {"MapObjects/Raw/Sausage", "MapObjects/Raw/Mushrooms"};
    for (int i = 0; i < 2; ++i) {
        Object& food =
            Instantiate(Templates::Load(raws[i]), kGrillAt + Vec3(-1.1f, 0, -0.5f + i * 0.5f), Quat(1, 0, 0, 0));
        food.SetActive(true);
    }
    return grill;
}

}  // namespace

FishingPlaces BuildFishing(Object& hud) {
    const Ref<Object> spot = BuildFishingWater();
    game::FishingActivity& activity = BuildActivity(hud);
    BuildRiverFish(activity);
    return {.water = spot, .grill = BuildGrillCorner(), .fish = FishItem(0)};
}

}  // namespace content::town
