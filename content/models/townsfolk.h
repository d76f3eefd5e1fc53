#pragma once

// The town's inhabitants on the shared rig: one look for each kind of inhabitant and a few casual neighbours, each
// told apart by what it wears and holds (a chef's hat, a captain's cap, a racing helmet...), and the inhabitants'
// animator graph: the player's moves plus a chatty nod on the bool "Talking".

#include <string_view>
#include <vector>

#include "content/models/character_rig.h"
#include "engine/core/object.h"

namespace models {

// What an inhabitant carries besides its look.
enum class Trade {
    None,
    Mayor,       // a bowler hat, a moustache and a gold chain
    Woodcutter,  // a knitted hat with a bobble, and a beard
    Gardener,    // a flower behind the ear and a watering can
    Captain,     // a captain's cap, a white beard and a fishing rod
    Baker,       // a tall chef's hat, an apron and a rolling pin
    Racer,       // a racing helmet with goggles and a spanner
    Fueller,     // a cap and a fuel can
    Lifeguard,   // a sun hat and a swim ring
    Tennis,      // a headband and a racket
    Bather,      // a towel wrapped on the head and a rubber duck
    Shopper,     // sunglasses and shopping bags
    Magician,    // a tall hat and a wrapped present
    Granny,      // round glasses and a walking stick
};

struct Inhabitant {
    std::string_view id;    // its template's name under "Characters/"
    std::string_view name;  // what the dialog bubble calls it
    CharacterLook look;
    Trade trade = Trade::None;
};

// Every inhabitant of the town, in a fixed order.
const std::vector<Inhabitant>& Inhabitants();
const Inhabitant& FindInhabitant(std::string_view id);

// Where any part of an inhabitant may be, in any of its moves, tools and trade things included, in its own space.
inline constexpr engine::Bounds kInhabitantReach{{-1.5f, -0.6f, -1.5f}, {1.5f, 2.4f, 1.5f}};

// The model, wardrobe, tools, trade things and animator of an inhabitant, with footsteps; posed while it or its
// shadow may be seen.
engine::Object& AddInhabitant(engine::Object& root, const Inhabitant& inhabitant);

// Has every inhabitant's model and the wardrobe it wears meshed on the workers, for a scene that shows them all.
void BuildInhabitantsAhead();

}  // namespace models
