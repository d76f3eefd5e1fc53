#pragma once

// Where a character or pet shows its face, read off its model: from its head towards its eyes, along the ground.
// Zero for a figure without eyes. FacingTowards is the cosine of the angle, along the ground, between its face and a
// point: 1 straight at it, -1 showing it the back of the head; FacingTheCamera the same towards the main camera.

#include "engine/core/maths.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace tests {

inline engine::Vec3 FaceDirection(const engine::Object& figure) {
    const engine::Ref<engine::Object> eyes = figure.FindDescendant("Eyes");
    if (!eyes || !eyes->Parent()) return {};
    const engine::Vec3 ahead = eyes->Position() - eyes->Parent()->Position();
    return engine::Normalized(engine::Vec3(ahead.x, 0, ahead.z));
}

inline float FacingTowards(const engine::Object& figure, engine::Vec3 point) {
    const engine::Vec3 to = point - figure.Position();
    return engine::Dot(FaceDirection(figure), engine::Normalized(engine::Vec3(to.x, 0, to.z)));
}

inline float FacingTheCamera(const engine::Object& figure) {
    return FacingTowards(figure, engine::Camera::Main()->object().Position());
}

}  // namespace tests
