#include "game/core/selection/intro_decoration.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace game {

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
    animator->Play(animation_name, animator->LayerIndex(layer_name), engine::Random().Value());
}

}  // namespace game
