/*
 * Builds a world-space canvas as a child of the camera, with three counter panels side by side,
 * and hands those panels to the ResourceSystem component added to the same object. The builder
 * wires everything once; afterwards PinToViewCorner re-places the strip from the camera's zoom and
 * aspect. Positions inside the strip are canvas units, while the pinning works in world units, and
 * kCanvasScale converts between the two.
 */
#include "content/screens/resource_counters.h"

#include "content/kit/particles/particle_presets.h"
#include "content/screens/game_ui.h"
#include "content/templates/ui/resource_icons.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/world/resources/resource_system.h"

namespace content {

namespace {

using engine::Object;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using namespace game_ui::colors;

constexpr Vec2 kStrip{640, 120};       // canvas units
constexpr float kCanvasScale = 0.01f;  // world units a canvas unit at the usual zoom
constexpr float kUsualSize = 3;        // the camera's orthographic size the strip is made for
constexpr float kMargin = 0.12f;       // of the view's height, from its top-left corner

// Keeps the strip in the camera's top-left corner whatever the zoom and the screen's shape.
class PinToViewCorner final : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

private:
    // Size and place are recomputed from the camera in each late update, so no state can drift.
    // Without a camera the strip stays where it is.
    void OnLateUpdate() override {
        if (!camera) return;
        const float size = camera->orthographic_size;
        // Scaling with the zoom keeps the strip's size on screen constant: at orthographic size 6
        // the scale is 2, so the strip is 12.8 units wide in a view twice as tall as usual.
        const float scale = size / kUsualSize;
        const Vec2 half = kStrip * (kCanvasScale * scale * 0.5f);
        const float margin = kMargin * size;
        object().SetLocalScale(Vec3(scale));
        // The view's left edge is at -aspect * size and its top at size; adding or taking off half
        // the strip turns a corner into a centre. At size 3 and aspect 2 that gives x = -6 + 3.2 +
        // 0.18 = -2.62 and y = 3 - 0.6 - 0.144 = 2.256.
        object().SetLocalPosition(
            {-camera->Aspect() * size + half.x + margin * 0.5f, size - half.y - margin * 0.4f, 2});
    }
};

Object& Counter(Object& strip, const char* name, ResourceIcon icon, float x) {
    Object& counter = game_ui::Panel(strip, name, {{0, 0.5f}, {x, 0}, {190, 92}}, kCream);
    Object& picture = counter.AddChild("Icon");
    picture.Add<RectTransform>().Place({0, 0.5f}, {10, 0}, {84, 84});
    picture.Add<engine::Image>().SetSprite(*ResourceIconSprite(icon));
    engine::Text& number = game_ui::Label(counter, "0", 44);
    number.object().Get<RectTransform>()->Place({0.5f, 0.5f}, {42, 0}, {100, 80});
    // The negative z brings the sparkles slightly nearer the camera than the panel, so they show
    // in front of it.
    Object& burst = counter.AddChild("Burst", {0, 0, -0.1f});
    kit::AddSparkleBurst(burst);
    return counter;
}

}  // namespace

Object& BuildResourceCounters(Object& world_camera) {
    Object& strip = world_camera.AddChild("ResourceCounters");
    strip.layer = engine::Layer::Ui();
    strip.Add<engine::Canvas>().SetWorld({.scale = kCanvasScale});
    strip.Add<RectTransform>().SetSizeDelta(kStrip);
    strip.Add<PinToViewCorner>().camera = world_camera.Get<engine::Camera>();

    auto& system = strip.Add<game::ResourceSystem>();
    // Steps of 210 between panels 190 wide leave gaps of 20 units.
    system.woodPlaceholderUI = &Counter(strip, "LogResourcePlaceholder", ResourceIcon::Wood, 105);
    system.stonePlaceholderUI = &Counter(strip, "StoneResourcePlaceholder", ResourceIcon::Stone, 315);
    system.coinPlaceholderUI = &Counter(strip, "CoinResourcePlaceholder", ResourceIcon::Coin, 525);
    system.woodSprite = ResourceIconSprite(ResourceIcon::Wood);
    system.stoneSprite = ResourceIconSprite(ResourceIcon::Stone);
    system.coinSprite = ResourceIconSprite(ResourceIcon::Coin);
    return strip;
}

}  // namespace content
