/*
 * Draws the robot's three face pictures into one sheet, texel by texel from signed distances, and
 * shows them on a quad joined to the character's face mesh. AddRobotFace swaps in that joined
 * mesh, adds the glowing material as its second and puts a RobotFaceBehaviour on the root.
 * WithRobotFace copies an animator graph and adds clip events that carry the offset of the picture
 * to show. The two must be used together: the events do the choosing, the behaviour holds the
 * renderer and material. Meshes and graphs are kept by their source pointer, and the sheet and
 * material are shared by the robots.
 */
#include "content/models/robot_face.h"

#include <algorithm>
#include <map>
#include <memory>

#include "content/kit/palette/palette.h"
#include "content/models/character_rig.h"
#include "engine/animation/clip.h"
#include "engine/core/object.h"
#include "engine/core/static_reset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/core/player/skin.h"

namespace models {

namespace {

using namespace engine;
namespace p = kit::palette;

// The size of one picture; the sheet is three of them side by side, 192 by 46 texels.
constexpr int kCellWidth = 64;  // texels
constexpr int kCellHeight = 46;
constexpr int kCells = 3;
// In model space: just in front of the screen box set into the head, and as large as its flat front.
constexpr Vec3 kScreenAt{0, 0.76f, -0.238f};
constexpr Vec2 kScreenHalf{0.17f, 0.122f};
constexpr const char* kFacePath = "Body/Head/Face";

// Signed distances in texels, negative inside.
float Box(Vec2 at, Vec2 centre, Vec2 half, float radius) {
    // half already includes the rounding, so the box is first shrunk by radius and the distance
    // grown back by it. With half {6, 1.4} and radius 1.4, a point 8 to the right of the centre
    // gives q = {3.4, 0} and 3.4 - 1.4 = 2 texels outside.
    const Vec2 q = glm::abs(at - centre) - half + radius;
    return Length(glm::max(q, Vec2{})) + std::min(std::max(q.x, q.y), 0.f) - radius;
}
float Disc(Vec2 at, Vec2 centre, Vec2 radii) {
    // Exact for a circle only. With radii {5, 7} a point 14 above the centre gives (2 - 1) * 5 =
    // 5, not 7, which is near enough since Cover looks only at the half texel about the edge.
    return (Length((at - centre) / radii) - 1) * std::min(radii.x, radii.y);
}
// Half a ring: the upper half, or the lower for a smile.
float Arc(Vec2 at, Vec2 centre, float radius, float width, bool upper) {
    const bool inside = upper ? at.y >= centre.y : at.y <= centre.y;
    // Beyond the kept half the nearest points are the two ends of the arc, which gives the stroke
    // round caps.
    const float along = inside ? std::abs(Length(at - centre) - radius)
                               : std::min(Length(at - centre - Vec2{radius, 0}), Length(at - centre + Vec2{radius, 0}));
    return along - width / 2;
}
// A soft edge one texel wide: distance -0.5 covers fully, 0 covers half and 0.5 not at all.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.f, 1.f); }

// Keeps the alpha of what lies under, so that eyes and cheeks cannot change the screen's cut-out
// outline.
Color Mix(Color under, Color over, float amount) {
    return {under.r + (over.r - under.r) * amount, under.g + (over.g - under.g) * amount,
            under.b + (over.b - under.b) * amount, under.a};
}

// One picture, in texels from the cell's bottom left, with y up.
Color FaceTexel(int cell, Vec2 at) {
    constexpr Vec2 kCentre{kCellWidth / 2.f, kCellHeight / 2.f};
    const Color glow = p::Lighten(p::kTeal, 0.35f);
    Color color = p::kInk;
    // The outline lives in alpha alone: a rounded box one texel inside the cell, so neighbouring
    // pictures do not touch.
    color.a = Cover(Box(at, kCentre, kCentre - Vec2{1, 1}, 11));
    for (const float side : {-1.f, 1.f}) {
        const Vec2 eye{kCentre.x + side * 13, 27};
        float shape = 0;
        // The cell order must match the offsets in the header: 0 open, 1 shut, 2 happy.
        switch (cell) {
            case 0: shape = Disc(at, eye, {5, 7}); break;
            case 1: shape = Box(at, eye - Vec2{0, 2}, {6, 1.4f}, 1.4f); break;
            default: shape = Arc(at, eye - Vec2{0, 3}, 5.5f, 2.8f, true); break;
        }
        color = Mix(color, glow, Cover(shape));
        if (cell == 0) color = Mix(color, p::kHighlight, Cover(Disc(at, eye + Vec2{1.8f, 3}, {1.8f, 1.8f})));
        color = Mix(color, p::kCheek, 0.8f * Cover(Disc(at, {kCentre.x + side * 22, 14}, {4.5f, 2.8f})));
    }
    const Vec2 mouth{kCentre.x, 17};
    // The happy mouth is a disc of radius 8 cut by the half plane below the mouth's height (max is
    // an intersection); the other two share a thin smile.
    const float smile = cell == 2 ? std::max(Length(at - mouth) - 8, at.y - mouth.y) : Arc(at, mouth, 7, 2.4f, false);
    return Mix(color, glow, Cover(smile));
}

std::shared_ptr<Texture> sheet;
std::shared_ptr<Material> face_material;
// Both go together, because FaceMaterial tests only the material before it draws a new sheet.
const StaticReset kReset{[] {
    sheet.reset();
    face_material.reset();
}};

std::shared_ptr<Material> FaceMaterial() {
    if (face_material) return face_material;
    sheet = std::make_shared<Texture>(kCellWidth * kCells, kCellHeight);
    for (int cell = 0; cell < kCells; ++cell) {
        for (int y = 0; y < kCellHeight; ++y) {
            for (int x = 0; x < kCellWidth; ++x) {
                // Sampled at texel centres, so that the shapes stay symmetric about the cell's
                // middle.
                const Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                sheet->SetPixel(cell * kCellWidth + x, y, FaceTexel(cell, at));
            }
        }
    }
    sheet->MarkChanged();
    // The screen glows: no light on it, and its rounded corners are cut out.
    face_material = std::make_shared<Material>("Robot Face", Shading::Unlit);
    face_material->queue = RenderQueue::AlphaTest;
    face_material->SetTexture("texture", sheet);
    return face_material;
}

// The face part's mesh with the screen as its second sub-mesh; one for each face mesh, as the models are kept.
std::shared_ptr<Mesh> WithScreen(const std::shared_ptr<Mesh>& face) {
    static std::map<std::shared_ptr<Mesh>, std::shared_ptr<Mesh>> made;
    auto found = made.find(face);
    if (found != made.end()) return found->second;
    Mesh screen("RobotScreen");
    // The mesh is in the face part's own space, so the offsets of its parents and its own are
    // taken off the model-space point.
    const Vec3 at = kScreenAt - (rig::kBody + rig::kHead + Vec3{0, 0, -0.22f});
    const Vec2 h = kScreenHalf;
    screen.positions = {at + Vec3{-h.x, -h.y, 0}, at + Vec3{-h.x, h.y, 0}, at + Vec3{h.x, h.y, 0},
                        at + Vec3{h.x, -h.y, 0}};
    screen.normals.assign(4, Vec3{0, 0, -1});
    // Seen from the front, the model's +x is on the left: the sheet's left edge goes there.
    constexpr float kCell = 1.f / kCells;
    // The quad spans the first third of the sheet; an offset of 1/3 or 2/3 slides it to another
    // picture.
    screen.uvs = {{kCell, 0}, {kCell, 1}, {0, 1}, {0, 0}};
    screen.sub_meshes = {{0, 1, 2, 0, 2, 3}};
    screen.RecalculateBounds();
    // Joined into a copy, since the plain face mesh may be shared with other renderers.
    auto mesh = std::make_shared<Mesh>(*face);
    mesh->Append(screen, Mat4(1), 1);
    return made.emplace(face, std::move(mesh)).first->second;
}

}  // namespace

// Does nothing without a face part, a renderer and a mesh on it. Call it once for each root: a
// second call would take the joined mesh for a new face and append another screen.
void AddRobotFace(Object& root) {
    const Ref<Object> face = root.Find(kFacePath);
    const Ref<MeshRenderer> renderer = face ? face->Get<MeshRenderer>() : Ref<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    renderer->mesh = WithScreen(renderer->mesh);
    // Exactly one material must come before the screen's, as material 1 draws sub-mesh 1.
    renderer->materials.resize(1);
    renderer->materials.push_back(FaceMaterial());
    auto& behaviour = root.Add<game::RobotFaceBehaviour>();
    behaviour.m_faceRenderer = renderer;
    behaviour.m_material = FaceMaterial();
}

GraphRef WithRobotFace(const GraphRef& graph) {
    static std::map<GraphRef, GraphRef> made;
    if (!graph) return graph;
    if (const auto found = made.find(graph); found != made.end()) return found->second;
    // Copies the clip before adding events, so that characters on the plain graph never receive
    // them.
    const auto with = [](const ClipRef& clip, std::initializer_list<std::pair<float, float>> faces) {
        auto copy = std::make_shared<Clip>(*clip);
        for (const auto& [time, offset] : faces)
            copy->Event({.time = time, .function = "SetFaceOffset", .number = offset});
        return ClipRef(copy);
    };
    AnimatorGraph robot = *graph;
    for (AnimatorLayer& layer : robot.layers) {
        for (AnimatorState& state : layer.states) {
            if (!state.clip) continue;
            // A picture stays until the next event, so each list ends by opening the eyes again:
            // here shut at 0, open at 0.15.
            if (state.name == "Blink") state.clip = with(state.clip, {{0, kRobotFaceShut}, {0.15f, kRobotFaceOpen}});
            if (state.name == "Happy") state.clip = with(state.clip, {{0.2f, kRobotFaceHappy}, {1.5f, kRobotFaceOpen}});
        }
    }
    return made.emplace(graph, std::make_shared<const AnimatorGraph>(std::move(robot))).first->second;
}

}  // namespace models
