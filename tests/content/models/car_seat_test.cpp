// Every car shows the pet that drives it: seated by getting in, facing where the car drives, the pet's head is seen
// from the chase camera behind and above the car, and from the car picker's front three-quarter view, past every part
// of the car.

#include <gtest/gtest.h>

#include "content/models/car_models.h"
#include "engine/core/templates.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/pets/pet_manager.h"
#include "game/core/pets/player_pet.h"
#include "game/minigames/cars/car_controller.h"
#include "tests/support/engine_fixture.h"

namespace models {
namespace {

using namespace engine;

// Whether the segment from `from` to `to` passes through a triangle of the mesh drawn by `renderer`.
bool Blocks(const MeshRenderer& renderer, Vec3 from, Vec3 to) {
    if (!renderer.mesh) return false;
    const Mat4& world = renderer.object().WorldMatrix();
    const Vec3 direction = to - from;
    for (const auto& indices : renderer.mesh->sub_meshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::optional<float> along =
                MeetsTriangle(from, direction, TransformPoint(world, renderer.mesh->positions[indices[i]]),
                              TransformPoint(world, renderer.mesh->positions[indices[i + 1]]),
                              TransformPoint(world, renderer.mesh->positions[indices[i + 2]]));
            if (along && *along > 1e-4f && *along < 1) return true;
        }
    }
    return false;
}

class CarSeatTest : public tests::EngineTest {};

TEST_F(CarSeatTest, EveryCarShowsItsPet) {
    for (int model = 0; model < kCarCount; ++model) {
        SCOPED_TRACE(kCarNames[model]);
        Relaunch(-1);
        const Ref<Object> pet_template = Templates::Load("Pets/DOGGO_TAVRO");
        ASSERT_TRUE(pet_template);
        game::PetManager::m_currentPetSelected = Instantiate(pet_template).Get<game::PlayerPet>();
        Object& car = Instantiate(Templates::Load(std::string("Cars/") + kCarNames[model]));
        RunFrames(2);
        const Ref<game::CarController> controller = car.Get<game::CarController>();
        ASSERT_TRUE(controller);
        controller->EnterCar();
        RunFrames();

        const Ref<Object> pet = &game::PetManager::m_currentPetSelected->object();
        ASSERT_TRUE(pet->IsWithin(car)) << "the pet did not get in";
        const Ref<Object> head = pet->Find("Body/Head");
        ASSERT_TRUE(head);
        // It looks where the car drives: its eyes lie ahead of its head.
        const Vec3 eyes = pet->Find("Body/Head/Eyes")->Get<MeshRenderer>()->WorldBounds().Center();
        EXPECT_GT(Dot(eyes - head->Get<MeshRenderer>()->WorldBounds().Center(), car.Forward()), 0.02f)
            << "the pet faces the back of the car";
        // The car drives along its +z: the chase camera is behind and above it, the picker in front to one side.
        const std::pair<const char*, Vec3> views[] = {{"the chase camera", {0, 3.6f, -7.5f}},
                                                      {"the car picker", {3, 2.5f, 5}}};
        for (const auto& [view, offset] : views) {
            const Vec3 eye = TransformPoint(car.WorldMatrix(), offset);
            const Vec3 seen = head->Position() + Vec3{0, 0.05f, 0};
            for (const Ref<MeshRenderer>& part : car.GetAllInChildren<MeshRenderer>()) {
                if (part->object().IsWithin(*pet)) continue;
                EXPECT_FALSE(Blocks(*part, seen, eye)) << part->object().Path() << " hides the pet from " << view;
            }
        }
    }
}

}  // namespace
}  // namespace models
