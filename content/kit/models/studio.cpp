#include "content/kit/models/studio.h"

#include "content/kit/models/model.h"
#include "content/kit/palette/palette.h"
#include "engine/render/render_settings.h"

namespace kit {

using namespace engine;

Object& BuildStudio() {
    RenderSettings& settings = RenderSettings::Current();
    settings.ambient_sky = Color::Hex(0xc4e2f7);
    settings.ambient_ground = Color::Hex(0xd8b98a);
    settings.ambient_intensity = 0.6f;
    settings.sun.direction = Normalized(Vec3{-0.45f, -0.8f, 0.5f});
    settings.sun.intensity = 0.8f;
    settings.fog.enabled = false;

    // A low lathed disc whose rim fades into a paler ring, so the floor has no hard edge to look at.
    static const Model floor = [] {
        Model m("Studio Floor");
        m.ground_darkening = 0;
        m.crook = 0;
        m.tilt = 0;
        m.flatness = 0;
        const Vec2 disc[] = {{0, -0.06f}, {6, -0.06f}, {6.4f, -0.03f}, {6.4f, -0.03f}, {6, 0}, {0, 0}};
        m.Part("").Lathe(disc, 40).Color(palette::kSand);
        return m;
    }();
    Object& root = NewObject("Studio");
    AddModel(root, floor);
    return root;
}

}  // namespace kit
