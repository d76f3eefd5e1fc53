#pragma once

// A model written as named rigid parts made of shapes, then made into objects by AddModel:
//
//   kit::Model tree("Tree", seed);
//   tree.Part("Trunk").Bent(1.4f, 12, 0.16f, 0.1f).Color(kBark);
//   tree.Part("Leaves").Blob({0.7f, 0.6f, 0.7f}).At({0.2f, 1.6f, 0}).Color(kLeafGreen);
//   kit::AddModel(root, tree);
//
// Positions are in the model's space (y up from the ground, facing -z). Each part becomes a child object of that
// name ("Body/ArmL" nests under "Body") placed at its pivot, so clips turn it about that point. A part's pieces merge
// into one vertex-coloured mesh with baked shading: darker near the ground and where pieces meet, and a little
// crooked from the model's seed, the same each time. The meshes are built once per Model and shared by every copy.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/kit/palette/palette.h"
#include "content/kit/shapes/shapes.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace kit {

using engine::Color;

struct Piece {
    Mesh shape;
    Color color = palette::kWall;
    Vec3 position;
    Vec3 euler;  // degrees
    Vec3 scale{1, 1, 1};
    bool boxy = false;                          // occludes as a box rather than an ellipsoid
    float crook = -1;                           // metres; below 0 takes the model's
    float flatness = -1;                        // 0..1; below 0 takes the model's
    std::vector<engine::Bounds> shown;          // see PartBuilder::ShownWithin; empty keeps all
    std::optional<engine::Bounds> closed_over;  // see PartBuilder::ClosedOverWithin
};

// The pieces of one rigid part. Shape calls add a piece; the calls after it (At, Turn, Color...) change the piece
// added last.
using MaterialSource = std::shared_ptr<engine::Material> (*)();

// A simple solid for physics, much cheaper than the mesh it stands for.
struct ColliderHint {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center;  // in model space while written; in the part's space once built
    Vec3 size;    // box: full size; sphere: radius in x; capsule (upright): radius in x, height in y
};

class PartBuilder {
public:
    PartBuilder& Add(Mesh shape, bool boxy = false);
    PartBuilder& Box(Vec3 size, float rounding = 0.08f, float row_span = 1.2f);  // see RoundedBox
    PartBuilder& Ball(float radius, int segments = 12);
    PartBuilder& Ellipsoid(Vec3 radii, int segments = 12);
    PartBuilder& Lens(Vec3 radii, int segments = 16);  // see kit::Lens
    PartBuilder& Blob(Vec3 radii, float lumpiness = 0.15f, int segments = 10);
    PartBuilder& Capsule(float radius, float height, int segments = 10);
    PartBuilder& Cone(float radius, float height, int segments = 10);
    PartBuilder& Torus(float major_radius, float minor_radius, int segments = 14, int sides = 6);
    PartBuilder& Lathe(std::span<const Vec2> profile, int segments = 12);
    PartBuilder& Extrude(std::span<const Vec2> outline, float depth, float bevel = 0.03f);
    PartBuilder& Tube(std::span<const Vec3> path, float radius_start, float radius_end, int sides = 7);
    PartBuilder& Bent(float length, float bend_degrees, float radius_start, float radius_end, int sides = 7,
                      int steps = 5);

    PartBuilder& At(Vec3 position);  // of the shape's origin, in model space
    PartBuilder& Turn(Vec3 degrees);
    PartBuilder& Scale(Vec3 scale);
    PartBuilder& Color(Color color);
    PartBuilder& Crooked(float metres);
    PartBuilder& Flatness(float flatness);
    // Keeps of the piece only what lies within these boxes of model space, which must not overlap: for a piece that
    // others hide from every view elsewhere, whose hidden part would still be drawn. Cut after baking, with the cut
    // corners' colours taken along their edges, so that what is kept looks as it did.
    PartBuilder& ShownWithin(std::vector<engine::Bounds> boxes);
    // Leaves out the piece's faces that look up and lie wholly within this box of model space: a top that what
    // stands on it closes over on every side. Whole faces go, so that those kept meet their neighbours as before.
    PartBuilder& ClosedOverWithin(const engine::Bounds& box);

    // The part's own settings.
    PartBuilder& Pivot(Vec3 model_point);  // where the part's object sits and turns; the origin by default
    // Asked each time the model is made into objects, so that a shared material that resets with the app stays the
    // current one. LitMaterial by default.
    PartBuilder& Material(MaterialSource material);
    PartBuilder& Unbaked();  // keeps the shapes' own vertex colours (times the piece colour): no shading is baked
    PartBuilder& NoShadows();
    // Solids for physics, in model space, on the part's object: static unless a Rigidbody is added above them.
    PartBuilder& SolidBox(Vec3 center, Vec3 size);
    PartBuilder& SolidCapsule(Vec3 base, float radius, float height);  // upright, standing on `base`

    const std::string& path() const { return path_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

private:
    friend class Model;
    PartBuilder(std::string path, std::uint32_t seed) : path_(std::move(path)), seed_(seed) {}
    Piece& Last();

    std::string path_;
    std::uint32_t seed_;  // for the lumps of blobs
    std::vector<Piece> pieces_;
    Vec3 pivot_;
    MaterialSource material_ = nullptr;
    bool baked_ = true;
    bool shadows_ = true;
    std::vector<ColliderHint> colliders_;
};

// One part made: its merged mesh in the part's own space, ready to draw.
struct BuiltPart {
    std::string path;
    Vec3 pivot;                         // in model space
    std::shared_ptr<const Mesh> mesh;   // null for an empty part, such as an attachment point
    MaterialSource material = nullptr;  // null: LitMaterial
    bool cast_shadows = true;
    std::vector<ColliderHint> colliders;
};

class Model {
public:
    explicit Model(std::string name, std::uint32_t seed = 1);

    // The part at that path, made on first use; its parents are made too, as empty parts at the origin.
    PartBuilder& Part(const std::string& path);

    // Baking and finishing, for the whole model.
    float ground_fade = 0.35f;        // metres above y = 0 over which things darken towards the ground
    float ground_darkening = 0.4f;    // 0..1 at the ground
    float contact_darkening = 0.35f;  // 0..1 where pieces meet
    float crook = 0.01f;              // metres of wobble on every piece
    float tilt = 1.5f;                // degrees of seeded lean on every piece
    float flatness = 0.45f;           // of the facets, 0 smooth to 1 flat
    // For ground cover: no lean, wobble or darkening, so that layers a few centimetres apart stay apart.
    Model& LieFlat();
    // PartBuilder::ShownWithin for every piece of every part made so far: a thing that stands where others hide
    // all of it but these boxes from every view.
    Model& ShownWithin(const std::vector<engine::Bounds>& boxes);

    const std::string& name() const { return name_; }
    std::uint32_t seed() const { return seed_; }
    // Builds on first call; later edits are not seen. Any thread: a second caller waits for the first's build.
    const std::vector<BuiltPart>& Built() const;
    // Has it built on a worker, so that the main thread finds it made when it comes to it. The model must live on.
    void BuildAhead() const;
    int TriangleCount() const;

private:
    std::vector<BuiltPart> Build() const;

    std::string name_;
    std::uint32_t seed_;
    // A deque, so that Part's references stay good. Its shapes are emptied once built: only the built meshes are read.
    mutable std::deque<PartBuilder> parts_;
    mutable std::shared_ptr<const std::vector<BuiltPart>> built_;
    std::shared_ptr<std::mutex> building_ = std::make_shared<std::mutex>();
};

// Four boxes that hold all of model space but what lies over or under the rectangle from `min` to `max` (x, z), for
// PartBuilder::ShownWithin: the ground under a floor that covers the rectangle.
std::vector<engine::Bounds> AroundRectangle(Vec2 min, Vec2 max);

// Makes the model's parts as children of `root` (a part at path "" draws on the root itself), each with a
// MeshRenderer on the shared material unless its part chose one, and its colliders. Returns `root`.
engine::Object& AddModel(engine::Object& root, const Model& model, bool is_static = false);

// The model that `Make` builds, built on first use and shared from then on.
template <Model (*Make)()>
const Model& Once() {
    static const Model model = Make();
    return model;
}

// A recipe that adds the shared model `Get` gives, for a showcase of that one model.
template <const Model& (*Get)()>
void AddModelOf(engine::Object& root) {
    AddModel(root, Get());
}

// The lit vertex-colour material that nearly everything draws with, shared so that static scenery batches.
std::shared_ptr<engine::Material> LitMaterial();
// Moving water with a pale edge; vertex alpha is closeness to open water.
std::shared_ptr<engine::Material> WaterMaterial();

}  // namespace kit
