/*
 * Gathers the textured triangles of canvas graphics and tells the canvas when they must be built
 * again. Populate writes into a UiGeometry, which appends to its last part, and effects such as
 * Shadow and Outline then rewrite the parts in place. Colour setters return early on an equal
 * value and otherwise go through MarkChanged, which raises the graphic's revision as well as
 * marking its object. CustomGraphic fills and tests hits against the same LocalRect, so the two
 * agree.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void UiGeometry::UseTexture(std::shared_ptr<const Texture> texture) {
    // Compares with the last part alone, so textures A, B, A make three parts and keep their
    // drawing order.
    if (!parts_.empty() && parts_.back().texture == texture) return;
    parts_.push_back({std::move(texture), {}, {}});
}

UiGeometry::Part& UiGeometry::Current() {
    if (parts_.empty()) parts_.emplace_back();
    return parts_.back();
}

std::uint32_t UiGeometry::AddVertex(Vec2 position, Vec2 uv, Color color) {
    // The index counts within the current part, so one taken before a switch of texture must not
    // be used in a triangle after it.
    Part& part = Current();
    part.vertices.push_back({Vec3(position, 0), uv, color});
    return static_cast<std::uint32_t>(part.vertices.size() - 1);
}

void UiGeometry::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Part& part = Current();
    part.indices.insert(part.indices.end(), {a, b, c});
}

void UiGeometry::AddQuad(const Rect& position, const Rect& uv, Color color) {
    AddQuad({position.Min(), Vec2(position.Max().x, position.y), position.Max(), Vec2(position.x, position.Max().y)},
            {uv.Min(), Vec2(uv.Max().x, uv.y), uv.Max(), Vec2(uv.x, uv.Max().y)}, color);
}

void UiGeometry::AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color) {
    const std::uint32_t first = AddVertex(corners[0], uvs[0], color);
    for (int i = 1; i < 4; ++i) AddVertex(corners[i], uvs[i], color);
    // The triangles share the diagonal from corner 0 to corner 2: for first = 8 they are 8, 9, 10
    // and 8, 10, 11.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    MarkChanged();
}

void Graphic::SetTint(Color tint) {
    if (tint == tint_) return;
    tint_ = tint;
    MarkChanged();
}

RectTransform& Graphic::Transform() const { return RectOf(object()); }

void Graphic::MarkChanged(UiChange change) {
    ++revision_;
    MarkUiChanged(change, object());
}

Rect Graphic::LocalRect() const {
    // A disabled RectTransform is passed over as if absent.
    if (const Ref<RectTransform> rect = object().Get<RectTransform>(); rect && rect->IsEnabled()) {
        return rect->LocalRect();
    }
    return CanvasLayout::ParentRect(object());
}

bool Graphic::HitsLocal(Vec2 point) const { return LocalRect().Contains(point); }

void Graphic::OnEnable() { MarkUiChanged(); }
void Graphic::OnDisable() { MarkUiChanged(); }

bool Graphic::SetAnimated(std::string_view property, float value) {
    Color color = color_;
    if (property == "color.r")
        color.r = value;
    else if (property == "color.g")
        color.g = value;
    else if (property == "color.b")
        color.b = value;
    else if (property == "color.a")
        color.a = value;
    else
        return Transform().SetAnimated(property, value);
    // Going through SetColor means that an animation holding a steady value marks nothing.
    SetColor(color);
    return true;
}

std::optional<float> Graphic::GetAnimated(std::string_view property) const {
    if (property == "color.r") return color_.r;
    if (property == "color.g") return color_.g;
    if (property == "color.b") return color_.b;
    if (property == "color.a") return color_.a;
    // Looks the RectTransform up instead of calling Transform, so that reading a property adds no
    // component.
    if (const Ref<RectTransform> rect = object().Get<RectTransform>()) return rect->GetAnimated(property);
    return std::nullopt;
}

namespace {

// Puts copies of the geometry, one per offset, in one colour underneath the original.
void AddCopiesBelow(UiGeometry& geometry, std::span<const Vec2> offsets, Color color, bool use_graphic_alpha) {
    // Each part is rebuilt by itself, so copies stay in the run that holds their texture. A second
    // effect finds the first one's copies among the vertices and copies them too.
    for (UiGeometry::Part& part : geometry.Parts()) {
        const std::size_t count = part.vertices.size();
        std::vector<UiVertex> vertices;
        std::vector<std::uint32_t> indices;
        vertices.reserve(count * (offsets.size() + 1));
        for (std::size_t copy = 0; copy < offsets.size(); ++copy) {
            for (const UiVertex& vertex : part.vertices) {
                Color tint = color;
                // Only the vertex's alpha counts: 0.5 under an effect alpha of 0.5 gives 0.25, so
                // faded content gets a fainter copy.
                if (use_graphic_alpha) tint.a *= vertex.color.a;
                vertices.push_back({vertex.position + Vec3(offsets[copy], 0), vertex.uv, tint});
            }
            for (std::uint32_t index : part.indices)
                indices.push_back(static_cast<std::uint32_t>(copy * count) + index);
        }
        // The original goes last so that it is drawn over its copies. A quad with four offsets
        // becomes 20 vertices: copies start at 0, 4, 8 and 12, the original at 16.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), part.vertices.begin(), part.vertices.end());
        for (std::uint32_t index : part.indices) indices.push_back(base + index);
        part.vertices = std::move(vertices);
        part.indices = std::move(indices);
    }
}

}  // namespace

void Shadow::Modify(UiGeometry& geometry) const {
    const Vec2 offsets[] = {distance};
    AddCopiesBelow(geometry, offsets, effect_color, use_graphic_alpha);
}

void Shadow::OnEnable() { MarkUiChanged(); }
void Shadow::OnDisable() { MarkUiChanged(); }

void Outline::Modify(UiGeometry& geometry) const {
    const Vec2 offsets[] = {distance, {-distance.x, distance.y}, -distance, {distance.x, -distance.y}};
    AddCopiesBelow(geometry, offsets, effect_color, use_graphic_alpha);
}

void Outline::OnEnable() { MarkUiChanged(); }
void Outline::OnDisable() { MarkUiChanged(); }

bool CustomGraphic::HitsLocal(Vec2 point) const {
    // The callback can only narrow the rectangle, since a point outside it is refused before
    // `hits` is asked.
    return hits ? LocalRect().Contains(point) && hits(point, LocalRect()) : Graphic::HitsLocal(point);
}

void CustomGraphic::Populate(UiGeometry& out, float /*pixels_per_unit*/) const {
    if (!fill) return;
    fill(out, LocalRect());
    for (UiGeometry::Part& part : out.Parts()) {
        // Multiplies rather than replaces, so the callback's own vertex colours survive. It covers
        // every part in `out`, which should therefore hold nothing from another graphic.
        for (UiVertex& vertex : part.vertices) vertex.color = vertex.color * DrawColor();
    }
}

}  // namespace engine
