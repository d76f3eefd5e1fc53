/*
 * Turns sprites and textures into quads, nine-slice grids, partial fills and rounded pictures.
 * Image's Populate chooses the shape from the type, and the helpers write to the part that
 * Populate has just opened for the sprite's texture. The same drawn rectangle serves both the
 * plain and filled shapes and the hit test, so what the pointer hits follows aspect fitting.
 * Setters mark a layout change where the native size or minimum may differ and a repaint
 * otherwise.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

Sprite Sprite::Whole(std::shared_ptr<const Texture> texture, Vec4 border) {
    return {.texture = std::move(texture), .border = border};
}

Rect Sprite::PixelRegion() const {
    // A region counts only when both sides are positive; otherwise the whole texture stands in, or
    // an empty rectangle when there is no texture.
    if (region.width > 0 && region.height > 0) return region;
    if (!texture) return {};
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Rect Sprite::UvRegion() const {
    // Without a texture there is no size to divide by, so the full 0..1 range is used. With one, a
    // region of {32, 0, 32, 64} in a 128 by 64 texture gives {0.25, 0, 0.25, 1}.
    if (!texture) return {0, 0, 1, 1};
    const Rect pixels = PixelRegion();
    const float width = static_cast<float>(texture->Width());
    const float height = static_cast<float>(texture->Height());
    return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

Image& Image::SetSprite(Sprite sprite) {
    sprite_ = std::move(sprite);
    MarkChanged(UiChange::Layout);  // its native size may be asked by a layout
    return *this;
}

Image& Image::SetTexture(std::shared_ptr<const Texture> texture) {
    return SetSprite(Sprite::Whole(std::move(texture)));
}

Image& Image::SetType(ImageType type) {
    if (type_ != type) MarkChanged(UiChange::Layout);
    type_ = type;
    return *this;
}

Image& Image::SetFill(const ImageFill& fill) {
    fill_ = fill;
    fill_.amount = Clamp01(fill.amount);
    MarkChanged();
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.2 on an image that is already full marks
    // nothing.
    amount = Clamp01(amount);
    if (amount != fill_.amount) MarkChanged();
    fill_.amount = amount;
    return *this;
}

Image& Image::SetPreserveAspect(bool preserve) {
    if (preserve != preserve_aspect_) MarkChanged();
    preserve_aspect_ = preserve;
    return *this;
}

Image& Image::SetFillCenter(bool fill_center) {
    if (fill_center != fill_center_) MarkChanged();
    fill_center_ = fill_center;
    return *this;
}

Vec2 Image::NativeSize() const {
    if (!sprite_.texture) return {};
    // 64 by 32 pixels at 2 pixels per unit give 32 by 16 units. The floor keeps a zero density
    // from dividing by zero.
    return sprite_.PixelRegion().Size() / std::max(sprite_.pixels_per_unit, 1e-6f);
}

void Image::SetNativeSize() {
    if (!sprite_.texture) return;
    const Vec2 size = NativeSize();
    Transform().SetSize(0, size.x).SetSize(1, size.y);
}

Rect Image::DrawnRect() const {
    Rect rect = LocalRect();
    const Vec2 native = NativeSize();
    // Sliced images keep the whole rectangle because their borders already handle stretching. A
    // native size of zero has no aspect to keep.
    if (!preserve_aspect_ || type_ == ImageType::Sliced || native.x <= 0 || native.y <= 0) return rect;
    const float aspect = native.x / native.y;
    const Vec2 center = rect.Center();
    // A rectangle wider than the sprite loses width, any other loses height. A 200 by 100
    // rectangle with a square sprite becomes 100 by 100, then is centred again, leaving 50 free on
    // each side.
    if (rect.width / std::max(rect.height, 1e-6f) > aspect) {
        rect.width = rect.height * aspect;
    } else {
        rect.height = rect.width / aspect;
    }
    rect.x = center.x - rect.width / 2;
    rect.y = center.y - rect.height / 2;
    return rect;
}

void Image::Populate(UiGeometry& out, float /*pixels_per_unit*/) const {
    out.UseTexture(sprite_.texture);
    // A sliced image without borders falls through to the plain quad, where DrawnRect still gives
    // it the full rectangle.
    if (type_ == ImageType::Sliced && sprite_.border != Vec4()) return PopulateSliced(out);
    if (type_ == ImageType::Filled) return PopulateFilled(out);
    out.AddQuad(DrawnRect(), sprite_.UvRegion(), DrawColor());
}

void Image::PopulateSliced(UiGeometry& out) const {
    const Rect rect = LocalRect();
    const Rect uv = sprite_.UvRegion();
    const Rect pixels = sprite_.PixelRegion();
    const Vec4 border = sprite_.border;  // left, bottom, right, top
    const float per_unit = std::max(sprite_.pixels_per_unit, 1e-6f);

    // Borders shrink together when the rectangle is smaller than they are.
    Vec4 edge = border / per_unit;
    // Each axis shrinks by its own factor. Left and right borders of 10 in a width of 15 give
    // 0.75, so each becomes 7.5 and the middle column has no width left.
    const float fit_x = edge.x + edge.z > rect.width ? rect.width / (edge.x + edge.z) : 1;
    const float fit_y = edge.y + edge.w > rect.height ? rect.height / (edge.y + edge.w) : 1;
    edge *= Vec4(fit_x, fit_y, fit_x, fit_y);

    const float xs[] = {rect.x, rect.x + edge.x, rect.Max().x - edge.z, rect.Max().x};
    const float ys[] = {rect.y, rect.y + edge.y, rect.Max().y - edge.w, rect.Max().y};
    // Texture cuts use the unshrunk border in pixels, so a shrunken corner shows all its art, only
    // smaller. A border of 16 in a region 64 pixels wide cuts a quarter of the way across.
    const float us[] = {uv.x, uv.x + uv.width * border.x / pixels.width,
                        uv.Max().x - uv.width * border.z / pixels.width, uv.Max().x};
    const float vs[] = {uv.y, uv.y + uv.height * border.y / pixels.height,
                        uv.Max().y - uv.height * border.w / pixels.height, uv.Max().y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fill_center_) continue;
            const Rect cell = Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            // Drops cells without area, such as the column of a zero border or a middle squeezed
            // out by shrunken borders.
            if (cell.width <= 0 || cell.height <= 0) continue;
            out.AddQuad(cell, Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), DrawColor());
        }
    }
}

void Image::PopulateFilled(UiGeometry& out) const {
    const Rect rect = DrawnRect();
    const Rect uv = sprite_.UvRegion();
    const float amount = fill_.amount;
    if (amount <= 0) return;
    // Maps a point of the drawn rectangle to its place in the sprite, so that a partial fill
    // uncovers the picture instead of squeezing it. The floor avoids dividing by an empty side.
    const auto uv_at = [&](Vec2 point) {
        const Vec2 t = (point - rect.Min()) / glm::max(rect.Size(), Vec2(1e-6f));
        return uv.Min() + t * uv.Size();
    };

    if (fill_.method != FillMethod::Radial) {
        const int axis = fill_.method == FillMethod::Horizontal ? 0 : 1;
        Vec2 low = rect.Min();
        Vec2 high = rect.Max();
        // Only the filled axis is cut. With x from 0 to 100 and an amount of 0.25, the quad spans
        // 0 to 25, or 75 to 100 from the end.
        const float length = rect.Size()[axis] * amount;
        if (fill_.from_end) {
            low[axis] = high[axis] - length;
        } else {
            high[axis] = low[axis] + length;
        }
        out.AddQuad(Rect::FromCorners(low, high), Rect::FromCorners(uv_at(low), uv_at(high)), DrawColor());
        return;
    }

    // A fan from the centre, from the top round by `amount` of a turn, with a point at every corner it passes.
    const Vec2 center = rect.Center();
    const Vec2 half = rect.Size() * 0.5f;
    const float sweep = amount * 2 * kPi * (fill_.clockwise ? 1 : -1);
    // Sends a ray from the centre to the edge it meets first. Sine drives x and cosine drives y,
    // so angle 0 points up and positive angles turn clockwise. A ray almost parallel to an edge
    // pair gets a huge distance there, leaving the other pair to decide.
    const auto boundary = [&](float angle) {
        const Vec2 direction(std::sin(angle), std::cos(angle));
        const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
        const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
        return center + direction * std::min(tx, ty);
    };
    std::vector<float> angles{0};
    // The angle from straight up to the top right corner, which depends on the shape: 45 degrees
    // for a square, more for a wide rectangle. The other three follow by symmetry.
    const float corner = std::atan2(half.x, half.y);
    const float corners[] = {corner, kPi - corner, kPi + corner, 2 * kPi - corner};
    for (float at : corners) {
        const float signed_at = fill_.clockwise ? at : at - 2 * kPi;
        // Only corners strictly inside the sweep are added, since the sweep's own end is appended
        // afterwards. A quarter turn on a square gives 0, 45 and 90 degrees, hence two triangles.
        if (std::abs(signed_at) < std::abs(sweep)) angles.push_back(signed_at);
    }
    // Counter-clockwise corners come out as -315, -225, -135, -45 on a square and must be turned
    // round, so that the fan meets -45 first and its triangles do not overlap.
    if (!fill_.clockwise) std::sort(angles.begin() + 1, angles.end(), std::greater<>());
    angles.push_back(sweep);

    const Color color = DrawColor();
    const std::uint32_t middle = out.AddVertex(center, uv_at(center), color);
    std::uint32_t previous = out.AddVertex(boundary(angles[0]), uv_at(boundary(angles[0])), color);
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const Vec2 point = boundary(angles[i]);
        const std::uint32_t next = out.AddVertex(point, uv_at(point), color);
        out.AddTriangle(middle, previous, next);
        previous = next;
    }
}

bool Image::HitsLocal(Vec2 point) const { return DrawnRect().Contains(point); }

bool Image::SetAnimated(std::string_view property, float value) {
    if (property == "fill") {
        SetFillAmount(value);
        return true;
    }
    return Graphic::SetAnimated(property, value);
}

std::optional<float> Image::GetAnimated(std::string_view property) const {
    if (property == "fill") return fill_.amount;
    return Graphic::GetAnimated(property);
}

RawImage& RawImage::SetTexture(std::shared_ptr<const Texture> texture) {
    texture_ = std::move(texture);
    MarkChanged();
    return *this;
}

RawImage& RawImage::SetCornerRadius(float radius) {
    corner_radius_ = radius;
    MarkChanged();
    return *this;
}

void RawImage::Populate(UiGeometry& out, float /*pixels_per_unit*/) const {
    out.UseTexture(texture_);
    const Rect r = LocalRect();
    // Held to half the shorter side so that the arcs cannot cross: 30 on a 100 by 40 rectangle
    // becomes 20. A rectangle with an empty side also ends at zero and takes the plain quad, so
    // uv_at below never divides by zero.
    const float radius = std::min({corner_radius_, r.width / 2, r.height / 2});
    if (radius <= 0) {
        out.AddQuad(r, uv_, DrawColor());
        return;
    }
    // A fan from the middle round the four arcs, counter-clockwise from the top right; each point takes the uv of
    // where it lies in the rectangle, so the picture is cut, not squeezed.
    constexpr int kStepsPerCorner = 8;
    const auto uv_at = [&](Vec2 at) {
        return Vec2{uv_.x + (at.x - r.x) / r.width * uv_.width, uv_.y + (at.y - r.y) / r.height * uv_.height};
    };
    const Vec2 low = r.Min() + Vec2(radius), high = r.Max() - Vec2(radius);
    const Vec2 centers[] = {high, {low.x, high.y}, low, {high.x, low.y}};
    const Color color = DrawColor();
    const std::uint32_t middle = out.AddVertex(r.Center(), uv_at(r.Center()), color);
    std::uint32_t first = 0, previous = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            // Each corner covers a quarter turn. One arc ends at the angle where the next begins,
            // but about another centre, so the triangle joining them covers the straight edge
            // between.
            const float angle = (static_cast<float>(corner) + static_cast<float>(step) / kStepsPerCorner) * kPi / 2;
            const Vec2 at = centers[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
            const std::uint32_t point = out.AddVertex(at, uv_at(at), color);
            if (corner == 0 && step == 0)
                first = point;
            else
                out.AddTriangle(middle, previous, point);
            previous = point;
        }
    }
    // Closes the fan back to its first point. Four corners of nine points make 36 triangles round
    // the middle vertex.
    out.AddTriangle(middle, previous, first);
}

}  // namespace engine
