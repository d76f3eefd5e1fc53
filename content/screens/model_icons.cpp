#include "content/screens/outfit_icons.h"

#include <map>
#include <vector>

#include "content/kit/models/model.h"
#include "content/models/character_rig.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"

namespace content {

namespace {

using namespace engine;

const Layer kStudioLayer{"Portrait"};
constexpr int kPixels = 256;
constexpr Vec3 kStudio{0, -300, 0};  // below the world, out of every view

// Where each category sits on the rig's rest pose, and how much of it the picture holds (half its height).
struct Framing {
    Vec3 center;
    float half_height;
};
constexpr Framing kFraming[] = {
    {{0, 1.05f, 0}, 0.3f},      // hats
    {{0, 0.79f, -0.2f}, 0.2f},  // glasses
    {{0, 0.4f, 0}, 0.26f},      // tops
    {{0, 0.2f, 0}, 0.26f},      // pants
    {{0, 0.06f, 0}, 0.2f},      // shoes
};

// Turns its camera off once it has drawn, so that a picture costs one frame.
class DrawOnce : public Component {
public:
    Ref<Camera> camera;

private:
    void OnUpdate() override {
        if (++frames_ > 2 && camera) camera->SetEnabled(false);
    }
    int frames_ = 0;
};

struct Pending {
    int category, index;
    std::shared_ptr<RenderTexture> picture;
};

std::map<std::pair<int, int>, std::shared_ptr<const Sprite>> icons;
std::vector<Pending> pending;
Ref<Object> studio;
int placed = 0;

const StaticReset kReset{[] {
    icons.clear();
    pending.clear();
    placed = 0;
}};

void Shoot(const Pending& shot) {
    const Vec3 at = kStudio + Vec3(4.f * static_cast<float>(placed++), 0, 0);
    Object& stand = studio->AddChild("Item", studio->ToLocal(at));
    kit::AddModel(stand, models::WardrobeItem(shot.category, shot.index));
    const Framing& frame = kFraming[shot.category];
    // A three-quarter view from the front, a little from above, as the item is seen on a character.
    Object& eye = stand.AddChild("Camera", frame.center + Vec3(-1.2f, 1.0f, -2.6f));
    eye.LookAt(stand.ToWorld(frame.center));
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = frame.half_height * 1.25f;
    camera.near_plane = 0.1f;
    camera.far_plane = 10;
    camera.depth = -5;
    camera.clear = CameraClear::Color;
    camera.background = Color{0, 0, 0, 0};
    camera.culling_mask = kStudioLayer;
    camera.target = shot.picture;
    stand.SetLayerRecursively(kStudioLayer);
    stand.Add<DrawOnce>().camera = &camera;
}

// Shoots what was asked for once a scene stands; the studio stays across loads.
void ShootPending() {
    if (pending.empty()) return;
    if (!studio) {
        studio = &NewObject("OutfitStudio", kStudio);
        Scenes::KeepAcrossLoads(*studio);
    }
    for (const Pending& shot : pending) Shoot(shot);
    pending.clear();
}

const PhaseHook kShoot{Phase::Input, &ShootPending};

}  // namespace

std::shared_ptr<const Sprite> OutfitIcon(int category, int index) {
    auto& icon = icons[{category, index}];
    if (!icon) {
        auto picture = std::make_shared<RenderTexture>(kPixels, kPixels);
        icon = std::make_shared<const Sprite>(Sprite::Whole(picture));
        pending.push_back({category, index, std::move(picture)});
    }
    return icon;
}

}  // namespace content
