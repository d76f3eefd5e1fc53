#include "content/kit/models/studio.h"

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "engine/render/render_settings.h"

namespace kit {

using namespace engine;

namespace {

// Far enough that the fog has hidden it from any camera the gallery places.
constexpr float kFloorRadius = 60;  // world units

}  // namespace

Object& BuildStudio(float view_distance) {
    RenderSettings& settings = RenderSettings::Current();
    settings.ambient_sky = Color::Hex(0xc4e2f7);
    settings.ambient_ground = Color::Hex(0xd8b98a);
    settings.ambient_intensity = 0.6f;
    settings.sun.direction = Normalized(Vec3{-0.45f, -0.8f, 0.5f});
    settings.sun.intensity = 0.8f;
    // The default fog is the sky's horizon colour, so the floor melts into the sky well before its rim.
    settings.fog.enabled = true;
    settings.fog.start = view_distance + 4;
    settings.fog.end = view_distance + 22;

    static const Model floor = [] {
        Model m("Studio Floor");
        m.ground_darkening = 0;
        m.crook = 0;
        m.tilt = 0;
        m.flatness = 0;
        const Vec2 disc[] = {{0, -0.06f}, {kFloorRadius, -0.06f}, {kFloorRadius, 0}, {0, 0}};
        m.Part("").Lathe(disc, 48).Color(palette::kSand).NoShadows();
        return m;
    }();
    Object& root = NewObject("Studio");
    AddModel(root, floor);
    return root;
}

}  // namespace kit
