#include "game/core/selection/intro_decoration.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"

namespace game {

namespace {

// Decoration draws from a stream of its own, so that how many ornaments a screen shows never shifts what the play
// draws next.
engine::RandomStream decoration_random{0x5eed};
const engine::StaticReset kResetDecorationRandom(decoration_random);

}  // namespace

void RotateIntroBgObject::OnStart() { _transform = &object(); }

void RotateIntroBgObject::OnUpdate() {
    if (!_transform) return;
    _transform->Rotate({rotate_speed * engine::Time::Delta(), 0, 0});
    const Vec3 euler = _transform->LocalEuler();
    if (euler.x > 60 && euler.x < 90) _transform->SetLocalEuler({-60, euler.y, euler.z});
}

void StartAnimationAtRandom::OnStart() {
    const Ref<engine::Animator> animator = object().GetInChildren<engine::Animator>(engine::Search::IncludeInactive);
    if (!animator) return;
    animator->Play(animation_name, animator->LayerIndex(layer_name), decoration_random.Value());
}

}  // namespace game
