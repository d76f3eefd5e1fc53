#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/animated.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/ui_batch.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// What a graphic draws, in its rectangle's own units (pivot at the origin): runs of triangles, each of one texture.
class UiGeometry {
public:
    struct Part {
        std::shared_ptr<const Texture> texture;
        std::vector<UiVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    // Later vertices go into a run of this texture.
    void UseTexture(std::shared_ptr<const Texture> texture);
    std::uint32_t AddVertex(Vec2 position, Vec2 uv, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Corners go counter-clockwise from the bottom left.
    void AddQuad(const Rect& position, const Rect& uv, Color color);
    void AddQuad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs, Color color);

    std::vector<Part>& Parts() { return parts_; }
    const std::vector<Part>& Parts() const { return parts_; }
    void Clear() { parts_.clear(); }

private:
    Part& Current();

    std::vector<Part> parts_;
};

// Something a canvas draws in its object's rectangle. Its colour tints whatever it draws, and the groups above fade it.
// Raycast targets are what the pointer hits; sibling order is draw order and reverse hit order.
//
// Every graphic can be animated through "color.r/g/b/a", "fill" where it has one, and its rectangle's
// "anchored.x/y", "size.x/y" and "scale.x/y/z".
class Graphic : public BuiltInComponent, public AnimatedProperties {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // A second colour over the first, which widgets' transitions own, so that content keeps its own colour.
    Color Tint() const { return tint_; }
    void SetTint(Color tint);
    // What it draws with: the colour times the tint.
    Color DrawColor() const { return color_ * tint_; }
    bool IsRaycastTarget() const { return raycast_target_; }
    void SetRaycastTarget(bool target) { raycast_target_ = target; }

    // Its object's RectTransform, added when it has none.
    RectTransform& Transform() const;
    // The rectangle it draws in, in its own units: its RectTransform's, or its parent's when it has none.
    Rect LocalRect() const;
    // Calls for the geometry to be built again before the next drawing; a change that alters its preferred size is a
    // layout change.
    void MarkChanged(UiChange change = UiChange::Paint);

    // Writes the geometry for the rectangle, in its DrawColor; the groups' alpha comes later. `pixels_per_unit` is
    // how many output pixels a canvas unit covers, for crisp text.
    virtual void Populate(UiGeometry& out, float pixels_per_unit) const = 0;
    // Whether a point of its own units hits it; the rectangle by default.
    virtual bool HitsLocal(Vec2 point) const;

    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

protected:
    explicit Graphic(Color color = {}) : color_(color) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasLayout;

    Color color_;
    Color tint_;
    std::uint64_t revision_ = 1;
    bool raycast_target_ = true;
};

// A component beside a graphic that alters its geometry after it is built, in the order they were added.
class GeometryEffect {
public:
    virtual void Modify(UiGeometry& geometry) const = 0;

protected:
    ~GeometryEffect() = default;
};

// A copy of the geometry underneath, shifted and in one colour. Distance is in canvas units, x right and y up. After
// changing the fields at run time, call MarkChanged on the graphic.
class Shadow final : public BuiltInComponent, public GeometryEffect {
public:
    Color effect_color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
    bool use_graphic_alpha = true;

    void Modify(UiGeometry& geometry) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Four such copies, one towards each diagonal; the same goes for its fields.
class Outline final : public BuiltInComponent, public GeometryEffect {
public:
    Color effect_color{0, 0, 0, 0.5f};
    Vec2 distance{1, 1};
    bool use_graphic_alpha = true;

    void Modify(UiGeometry& geometry) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

// A graphic whose caller fills the triangles, in the rectangle's own units; call MarkChanged when they change.
// `hits`, when set, decides which points of the rectangle the pointer hits, such as all but a hole.
class CustomGraphic final : public Graphic {
public:
    std::function<void(UiGeometry& out, const Rect& rect)> fill;
    std::function<bool(Vec2 point, const Rect& rect)> hits;

    void Populate(UiGeometry& out, float pixels_per_unit) const override;
    bool HitsLocal(Vec2 point) const override;
};

}  // namespace engine
