#include "content/screens/model_icons.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "content/kit/models/model.h"
#include "content/models/character_rig.h"
#include "content/models/characters.h"
#include "content/models/pets.h"
#include "engine/core/application.h"
#include "engine/core/scenes.h"
#include "engine/core/static_reset.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"

namespace content {

namespace {

using namespace engine;

const Layer kStudioLayer{"Portrait"};
constexpr int kPixels = 256;
constexpr Vec3 kStudio{0, -300, 0};  // below the world, out of every view

// Where each category sits on the rig's rest pose, and how much of it the picture holds.
constexpr IconFraming kOutfitFraming[] = {
    {{0, 1.05f, 0}, 0.3f},      // hats
    {{0, 0.79f, -0.2f}, 0.2f},  // glasses
    {{0, 0.4f, 0}, 0.26f},      // tops
    {{0, 0.2f, 0}, 0.26f},      // pants
    {{0, 0.06f, 0}, 0.2f},      // shoes
};

struct Icon {
    std::shared_ptr<const Sprite> sprite;
    int drawn_in_context = 0;  // Renderer::ContextCount when its picture was drawn; 0 while it is not
};

struct Pending {
    IconSubject build;
    std::optional<IconFraming> framing;
    std::shared_ptr<RenderTexture> picture;
    std::string key;
    std::string portrait_of;  // without a framing, the part framed as a face, with what stands below it
};

std::map<std::string, Icon> icons;
std::vector<Pending> pending;
Ref<Object> studio;
int placed = 0;

// Takes its stand down once the camera has drawn, so that a picture costs one frame: a stand left up would stay
// among the shadow casters of every later view and keep its meshes.
class DrawOnce : public Component {
public:
    Ref<Camera> camera;
    std::string key;

private:
    void OnUpdate() override {
        if (++frames_ <= 1 || !camera || !camera->IsEnabled()) return;
        camera->SetEnabled(false);
        const auto found = icons.find(key);
        if (found != icons.end() && Renderer::HasContext()) found->second.drawn_in_context = Renderer::ContextCount();
        Destroy(&object());
    }
    int frames_ = 0;
};

// A picture drawn in the context that is still current stays for a launch again in the same process, so that it
// is not drawn once more; the rest are made again when asked for.
const StaticReset kReset{[] {
    std::erase_if(icons, [](const auto& entry) {
        return !Renderer::HasContext() || entry.second.drawn_in_context != Renderer::ContextCount();
    });
    pending.clear();
    placed = 0;
}};

// A three-quarter view from the front, a little from above, as the thing is seen in play.
const Vec3 kLookFrom = Normalized(Vec3(-1.2f, 1.0f, -2.6f));

// The whole of what was built under `of`, in the space of `stand`, as the camera sees it: the middle and the half
// height of the square that holds every vertex seen from kLookFrom, so that a boxy thing's corners (a car's wheels)
// stay in.
IconFraming Whole(const Object& stand, const Object& of) {
    const Vec3 right = Normalized(Cross(Vec3(0, 1, 0), -kLookFrom));
    const Vec3 up = Cross(-kLookFrom, right);
    Vec2 low{1e9f}, high{-1e9f};
    std::optional<Bounds> bounds;
    for (const Ref<MeshRenderer>& renderer : of.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh || !renderer->IsEnabled()) continue;
        const Bounds more = renderer->WorldBounds();
        bounds ? bounds->Include(more) : void(bounds = more);
        for (const Vec3& position : renderer->mesh->positions) {
            const Vec3 at = renderer->object().ToWorld(position);
            const Vec2 seen{Dot(at, right), Dot(at, up)};
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
    }
    if (!bounds) return {};
    const Vec2 middle = (low + high) * 0.5f;
    // Along the line of sight the middle of the bounds; across it the middle of what is seen.
    const Vec3 depth = -kLookFrom * Dot(bounds->Center(), -kLookFrom);
    const Vec3 center = depth + right * middle.x + up * middle.y;
    const float half = std::max({0.05f, high.x - middle.x, high.y - middle.y});
    // The studio's camera holds 1.25 half heights: a thin margin round the silhouette.
    return {.center = center - stand.Position(), .half_height = half * 0.82f};
}

// A face fills the upper part of the picture, over the top of the body: what a friend is known by.
IconFraming Portrait(const Object& stand, const Object& face) {
    IconFraming frame = Whole(stand, face);
    frame.center.y -= frame.half_height * 0.3f;
    frame.half_height *= 1.3f;
    return frame;
}

IconFraming Framing(const Pending& shot, const Object& stand) {
    if (shot.framing) return *shot.framing;
    const Ref<Object> face = shot.portrait_of.empty() ? Ref<Object>() : stand.FindDescendant(shot.portrait_of);
    return face ? Portrait(stand, *face) : Whole(stand, stand);
}

void Shoot(const Pending& shot) {
    const Vec3 at = kStudio + Vec3(8.f * static_cast<float>(placed++), 0, 0);
    Object& stand = studio->AddChild("Item", studio->ToLocal(at));
    shot.build(stand);
    const IconFraming frame = Framing(shot, stand);
    const Vec3 away = kLookFrom * std::max(3.f, frame.half_height * 5);
    Object& eye = stand.AddChild("Camera", frame.center + away);
    eye.LookAt(stand.ToWorld(frame.center));
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographic_size = frame.half_height * 1.25f;
    camera.near_plane = 0.1f;
    camera.far_plane = Length(away) + frame.half_height * 4;
    camera.depth = -5;
    camera.clear = CameraClear::Color;
    camera.background = Color{0, 0, 0, 0};
    camera.culling_mask = kStudioLayer;
    camera.target = shot.picture;
    stand.SetLayerRecursively(kStudioLayer);
    DrawOnce& once = stand.Add<DrawOnce>();
    once.camera = &camera;
    once.key = shot.key;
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

std::shared_ptr<const Sprite> Request(const std::string& key, IconSubject build, std::optional<IconFraming> framing,
                                      std::string portrait_of = {}) {
    Icon& icon = icons[key];
    const bool lost = icon.drawn_in_context != 0 && icon.drawn_in_context != Renderer::ContextCount();
    if (!icon.sprite || lost) {
        icon.drawn_in_context = 0;
        auto picture = std::make_shared<RenderTexture>(kPixels, kPixels);
        icon.sprite = std::make_shared<const Sprite>(Sprite::Whole(picture));
        pending.push_back({std::move(build), framing, std::move(picture), key, std::move(portrait_of)});
    }
    return icon.sprite;
}

}  // namespace

std::shared_ptr<const Sprite> ModelIcon(const std::string& key, IconSubject build, std::optional<IconFraming> framing) {
    return Request(key, std::move(build), framing);
}

std::shared_ptr<const Sprite> ModelIcon(const std::string& key, const kit::Model& model,
                                        std::optional<IconFraming> framing) {
    return ModelIcon(
        key, [&model](Object& stand) { kit::AddModel(stand, model); }, framing);
}

std::shared_ptr<const Sprite> OutfitIcon(int category, int index) {
    return ModelIcon(fmt::format("outfit {} {}", category, index), models::WardrobeItem(category, index),
                     kOutfitFraming[category]);
}

std::shared_ptr<const Sprite> CharacterIcon(const models::CharacterLook& look) {
    return ModelIcon(
        fmt::format("character {}", look.name),
        [look](Object& stand) {
            // Turned to look at the camera, as a portrait does: the studio sees things from the front and left.
            Object& sitter = stand.AddChild("Sitter");
            sitter.SetLocalEuler({0, 200, 0});
            models::AddCharacter(sitter, look);
        },
        IconFraming{{0, 0.84f, 0}, 0.27f});
}

std::shared_ptr<const Sprite> PetIcon(int type) {
    const kit::Model& model = models::PetModel(type);
    return Request(
        fmt::format("pet {}", type), [&model](Object& stand) { kit::AddModel(stand, model); }, {}, "Head");
}

std::shared_ptr<const Sprite> CharacterIcon(int skin) { return CharacterIcon(models::SkinLook(skin)); }

std::shared_ptr<const Sprite> ToolIcon(int index) {
    // Leant over, as a tool lies in a hand: upright, a long handle leaves a thin stripe in a square picture.
    return ModelIcon(fmt::format("tool {}", index), [index](Object& stand) {
        Object& tool = stand.AddChild("Tool");
        tool.SetLocalEuler({0, 0, -40});
        kit::AddModel(tool, models::Tool(index));
    });
}

}  // namespace content
