// Every preset in a row, caught half a second in, for the gallery.

#include "content/kit/particles/particle_presets.h"
#include "content/kit/showcase.h"

namespace kit {
namespace {

using namespace engine;

void BuildParticleRow(Object& root) {
    ParticleSystem& (*const presets[])(Object&) = {AddSparkleBurst, AddDustPuff, AddLeaves, AddStoneChips,
                                                   AddSplash,       AddConfetti, AddSmoke,  AddHearts};
    // Across the gallery's view, which looks in from the front and the right.
    const Vec3 across = Normalized(Vec3{1, 0, 0.55f});
    float along = -3.5f;
    for (auto add : presets) {
        add(root.AddChild("Spot", across * along + Vec3{0, 0.4f, 0}));
        along += 1;
    }
}

const ShowcaseModel kShowcase{"particles", BuildParticleRow, 8};

}  // namespace
}  // namespace kit
