// The eleven pets as "Pets/<type>": the model with its animator, a kinematic body and a small collider, and the
// PlayerPet that the rest of the game asks for.

#include <string>

#include "content/models/pets.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/pets/player_pet.h"

namespace content {

namespace {

using namespace engine;

void BuildPet(Object& root, int type) {
    models::AddPet(root, type);
    auto& body = root.Add<Rigidbody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    auto& collider = root.Add<SphereCollider>();
    collider.radius = 0.16f;
    collider.center = {0, 0.16f, 0};
    auto& pet = root.Add<game::PlayerPet>();
    pet.petType = static_cast<game::PetManager::PET_TYPE>(type);
    pet.m_rigidbody = &body;
}

Template PetTemplate(int type) {
    return {std::string("Pets/") + std::string(models::kPetNames[type - 1]),
            [type](Object& root) { BuildPet(root, type); }};
}

const Template kPets[] = {PetTemplate(1), PetTemplate(2),  PetTemplate(3), PetTemplate(4),
                          PetTemplate(5), PetTemplate(6),  PetTemplate(7), PetTemplate(8),
                          PetTemplate(9), PetTemplate(10), PetTemplate(11)};

}  // namespace

}  // namespace content
