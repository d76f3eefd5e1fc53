#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

namespace engine {

// The one light of a scene: a warm sun with soft cast shadows tinted cool.
struct Sun {
    Vec3 direction = Normalized(Vec3{-0.35f, -0.8f, 0.45f});  // the way the light travels
    Color color = Color::Hex(0xfff1d6);
    float intensity = 0.75f;
    bool shadows = true;
    Color shadow_color = Color::Hex(0x5a68d0);  // what shade multiplies the direct light towards
    float shadow_strength = 0.65f;              // 0 no shadow, 1 full
    float shadow_distance = 45;                 // in world units in front of the camera that shadows cover
    float shadow_softness = 2;                  // filter radius in shadow-map texels, 1 to 2
};

struct Fog {
    bool enabled = true;
    Color color = Color::Hex(0xcdeaf2);
    float start = 40;  // in world units from the camera
    float end = 140;
};

// Scene-wide lighting that a scene sets while it is built. Put back to these defaults whenever a scene unloads.
struct RenderSettings {
    Color ambient_sky = Color::Hex(0xb9d7f0);     // light from above
    Color ambient_ground = Color::Hex(0x9c8a6e);  // light from below
    float ambient_intensity = 0.65f;
    Sun sun;
    Fog fog;

    static RenderSettings& Current();
    static void Reset();
};

}  // namespace engine
