// Scene 18: the pet shop's picker. The pets take turns on the turntable; the one chosen goes along in the car, which
// play moves on to; back leads out of the shop to the town.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/models/pets.h"
#include "content/scenes/selection_stage.h"
#include "content/scenes/town/town.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/model_icons.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/manager/game_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/core/selection/char_model.h"
#include "sdk/analytics/meters/scene_fps_tracker.h"

namespace content {

namespace {

using namespace engine;
namespace p = kit::palette;
using S = game::SceneList::SCENE_INDEX;

const Color kTints[models::kPetCount] = {p::kPink,   p::kPurple, p::kBlue,  p::kWood,   p::kCream, p::kOrange,
                                         p::kYellow, p::kPurple, p::kCream, p::kOrange, p::kTeal};
constexpr bool kAdLocked[models::kPetCount] = {false, false, true, false, false, true, false, false, true, false, true};

// What a pet shop keeps by its turntable, beside the pet and clear of the buttons: a bowl of food with a bone, a ball,
// and a bed with a cushion further back. Standing on the turntable's dome, each sits a little lower the further out;
// all of it within the narrowest screen's sides.
kit::Model PetShopThings() {
    kit::Model m("PetShopThings", 90);
    kit::PartBuilder& things = m.Part("Things");
    const Vec3 bowl{-1.0f, 0.1f, 0.8f};
    const Vec2 rim[] = {{0, 0}, {0.2f, 0}, {0.28f, 0.13f}, {0.25f, 0.15f}, {0.17f, 0.06f}, {0, 0.06f}};
    things.Lathe(rim, 14).At(bowl).Color(p::kBlue);
    things.Ellipsoid({0.2f, 0.05f, 0.2f}, 10).At(bowl + Vec3{0, 0.1f, 0}).Color(p::kWood);
    // A capsule stands on its end: laid down, it reaches back from where it is put.
    const Vec3 bone = bowl + Vec3{0.45f, 0.03f, -0.3f};
    things.Capsule(0.04f, 0.3f, 6).At(bone + Vec3{0.15f, 0, 0}).Turn({0, 0, 90}).Color(p::kCream);
    for (const float end : {-1.f, 1.f})
        for (const float side : {-1.f, 1.f})
            things.Ball(0.055f, 8).At(bone + Vec3{end * 0.16f, 0, side * 0.045f}).Color(p::kCream);
    // A ball with a band round it.
    const Vec3 ball{0.65f, 0.29f, 0.55f};
    things.Ball(0.17f, 12).At(ball).Color(p::kRed);
    things.Torus(0.165f, 0.025f, 14, 4).At(ball).Turn({70, 0, 20}).Color(p::kYellow);
    // The bed: a round rim over a soft cushion, on the floor past the turntable.
    const Vec3 bed{1.05f, 0.02f, 2.2f};
    things.Torus(0.36f, 0.13f, 16, 6).At(bed + Vec3{0, 0.12f, 0}).Color(p::kPurple);
    things.Ellipsoid({0.34f, 0.08f, 0.34f}, 12).At(bed + Vec3{0, 0.08f, 0}).Color(p::kPink);
    return m;
}

constexpr float kPetScale = 1.4f;

float DrawnHeight(const Object& thing) {
    float low = 1e9f, high = -1e9f;
    for (const Ref<MeshRenderer>& part : thing.GetAllInChildren<MeshRenderer>()) {
        const Bounds bounds = part->WorldBounds();
        low = std::min(low, bounds.min.y);
        high = std::max(high, bounds.max.y);
    }
    return high > low ? high - low : 0;
}

// Aimed for 21:9, where the tray stands highest; on a narrower screen its canvas is smaller and the tray lower, and the
// pet would stand high over a wide floor. There the camera rises along its own up until the pet's feet stand a little
// above the tray, never higher than aimed; rising rather than tilting, the far wall moves down less than the pet and
// stays out of sight.
class AimOverTray final : public Component {
public:
    Ref<RectTransform> tray;
    Vec3 feet{0};

private:
    static constexpr float kAir = 100;  // canvas units from the tray's top to the pet's feet

    void OnLateUpdate() override {
        const Ref<Camera> camera = object().Get<Camera>();
        const Ref<Canvas> canvas = tray ? tray->GetCanvas() : Ref<Canvas>();
        if (!camera || !canvas) return;
        const Rect rect = tray->ScreenRect();
        const float top = rect.y + rect.height;
        if (rect.height <= 0 || top == aimed_for_) return;
        aimed_for_ = top;
        if (!aimed_) aimed_ = object().Position();
        object().SetPosition(*aimed_);
        const Vec3 seen = camera->WorldToScreenPoint(feet);
        const float wanted = std::min(seen.y, top + kAir * canvas->ScaleFactor());
        // A pixel at the feet's depth spans this much of the world across the view.
        const float span = 2 * seen.z * std::tan(glm::radians(camera->field_of_view) / 2) / camera->PixelRect().height;
        object().SetPosition(*aimed_ + object().Up() * ((seen.y - wanted) * span));
    }

    std::optional<Vec3> aimed_;
    float aimed_for_ = -1;
};

void BuildPetPicker() {
    stage::BuildStage(p::kLeafLight, p::kWallPink);
    static const kit::Model things = PetShopThings();
    town::Place(things, "PetShopThings", {.is_static = true});
    // Aimed low, so that the pet stands clear above the two rows of cells, which stand highest on a 21:9 screen.
    Object& camera = stage::BuildStageCamera({0, 1.25f, -3.2f}, {0, -0.2f, 0}, 30);
    Object& pets = NewObject("PetModels");
    std::vector<stage::ListEntry> entries;
    // The round pets fill the view above the cells; taller ones, with ears, a tail or an aerial, are shown as tall.
    std::optional<float> round_height;
    for (int type = 1; type <= models::kPetCount; ++type) {
        const std::string name(models::kPetNames[type - 1]);
        Object& pet = pets.AddChild(name);
        pet.SetLocalScale(Vec3(kPetScale));
        pet.SetLocalEuler({0, 155, 0});  // a three-quarter view of its face
        models::AddPet(pet, type);
        const float height = DrawnHeight(pet);
        if (!round_height) round_height = height;
        if (height > *round_height) pet.SetLocalScale(Vec3(kPetScale * *round_height / height));
        pet.Add<game::PlayerPet>().petType = static_cast<game::PetManager::PET_TYPE>(type);
        pet.Add<game::CharModel>().locked_with_ad = kAdLocked[type - 1];
        entries.push_back({.name = name, .tint = kTints[type - 1], .icon = PetIcon(type)});
    }
    Object& canvas = game_ui::Canvas("PetPicker");
    stage::BuildListScreen(NewObject("PetPickerScreen"), canvas, pets, entries, {.play = true, .back = true});
    auto& aim = camera.Add<AimOverTray>();
    aim.tray = canvas.FindDescendant("CellTray")->Get<RectTransform>();
    aim.feet = pets.Position();
    AddSceneTransition(canvas);
    BuildObject("GameManager", [](Object& root) { root.Add<game::GameManager>().scene_type = S::PET_SELECTION; });
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
}

const SceneRegistration kScene{{.index = 18, .name = "PetSelection", .build = BuildPetPicker}};

}  // namespace

}  // namespace content
