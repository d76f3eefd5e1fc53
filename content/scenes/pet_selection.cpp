// Scene 18: the pet shop's picker. The pets take turns on the turntable; the one chosen goes along in the car, which
// play moves on to; back leads out of the shop to the town.

#include <string>

#include "content/kit/palette/palette.h"
#include "content/models/pets.h"
#include "content/scenes/selection_stage.h"
#include "content/screens/game_ui.h"
#include "content/screens/hud_screen.h"
#include "content/screens/model_icons.h"
#include "engine/core/scenes.h"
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

void BuildPetPicker() {
    stage::BuildStage(p::kLeafLight, p::kWallPink);
    // Aimed low, so that the pet stands clear above the two rows of cells.
    stage::BuildStageCamera({0, 1.25f, -3.2f}, {0, -0.12f, 0}, 30);
    Object& pets = NewObject("PetModels");
    std::vector<stage::ListEntry> entries;
    for (int type = 1; type <= models::kPetCount; ++type) {
        const std::string name(models::kPetNames[type - 1]);
        Object& pet = pets.AddChild(name);
        pet.SetLocalScale(Vec3(1.4f));
        pet.SetLocalEuler({0, -25, 0});
        models::AddPet(pet, type);
        pet.Add<game::PlayerPet>().petType = static_cast<game::PetManager::PET_TYPE>(type);
        pet.Add<game::CharModel>().locked_with_ad = kAdLocked[type - 1];
        entries.push_back(
            {.name = name, .tint = kTints[type - 1], .icon = ModelIcon("pet " + name, models::PetModel(type))});
    }
    Object& canvas = game_ui::Canvas("PetPicker");
    stage::BuildListScreen(NewObject("PetPickerScreen"), canvas, pets, entries, {.play = true, .back = true});
    AddSceneTransition(canvas);
    BuildObject("GameManager", [](Object& root) { root.Add<game::GameManager>().scene_type = S::PET_SELECTION; });
    NewObject("FrameRateMeter").Add<Kestrune::SceneFPSTracker>();
}

const SceneRegistration kScene{{.index = 18, .name = "PetSelection", .build = BuildPetPicker}};

}  // namespace

}  // namespace content
