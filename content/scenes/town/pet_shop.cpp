// The pet shop's door on the town square: a little striped awning over a paw-print mat, and the doorway into the
// pet picker (scene 18).

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "content/scenes/town/town.h"
#include "game/core/manager/transition_radius.h"

namespace content::town {

namespace {

namespace p = kit::palette;
using namespace engine;

const kit::Model& PetShopDoor() {
    static const kit::Model model = [] {
        kit::Model m("PetShopDoor", 91);
        kit::PartBuilder& door = m.Part("Door");
        for (const float x : {-0.9f, 0.9f}) door.Box({0.2f, 2.0f, 0.2f}, 0.06f).At({x, 1.0f, 0}).Color(p::kWood);
        for (int i = 0; i < 5; ++i) {
            door.Box({0.4f, 0.12f, 0.7f}, 0.05f)
                .At({-0.8f + i * 0.4f, 2.1f, -0.2f})
                .Turn({-20, 0, 0})
                .Color(i % 2 ? p::kCream : p::kPink);
        }
        door.Box({1.6f, 0.04f, 1.0f}, 0.02f).At({0, 0.02f, -0.6f}).Color(p::kTeal);  // the mat
        for (const float x : {-0.35f, 0.35f})
            door.Ball(0.12f, 8).At({x, 0.05f, -0.6f}).Scale({1, 0.2f, 1}).Color(p::kCream);
        door.Ball(0.3f, 10).At({0, 2.55f, -0.05f}).Scale({1, 1, 0.4f}).Color(p::kYellow);  // the sign
        door.Ball(0.1f, 8).At({0, 2.55f, -0.2f}).Color(p::kBark);
        return m;
    }();
    return model;
}

}  // namespace

void BuildPetShop() {
    Object& shop = Place(PetShopDoor(), "PetShopDoor", {{-9, 0, -14}});
    auto& doorway = shop.Add<game::TransitionRadius>();
    doorway.to_scene = game::SceneList::SCENE_INDEX::PET_SELECTION;
}

}  // namespace content::town
