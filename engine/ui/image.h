#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

// A region of a texture, in its pixels, with nine-slice borders (left, bottom, right, top) in pixels too.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    Rect region;  // empty means the whole texture
    Vec4 border;
    float pixels_per_unit = 1;  // texture pixels per canvas unit, for native size and borders

    static Sprite Whole(std::shared_ptr<const Texture> texture, Vec4 border = {});
    Rect PixelRegion() const;
    Rect UvRegion() const;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

struct ImageFill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;       // 0..1
    bool from_end = false;  // right to left, top to bottom
    bool clockwise = true;  // radial fills start at the top
};

// A sprite, a whole texture or a plain colour when it has neither.
class Image final : public Graphic {
public:
    const Sprite& GetSprite() const { return sprite_; }
    Image& SetSprite(Sprite sprite);
    Image& SetTexture(std::shared_ptr<const Texture> texture);
    ImageType Type() const { return type_; }
    Image& SetType(ImageType type);
    const ImageFill& Fill() const { return fill_; }
    Image& SetFill(const ImageFill& fill);
    Image& SetFillAmount(float amount);
    // Shrinks the drawing inside the rectangle to the sprite's shape (Simple and Filled).
    Image& SetPreserveAspect(bool preserve);
    // Whether a sliced image draws its middle.
    Image& SetFillCenter(bool fill_center);
    // Sizes the rectangle to the sprite's pixels over its pixels per unit.
    void SetNativeSize();
    Vec2 NativeSize() const;

    void Populate(UiGeometry& out, float pixels_per_unit) const override;
    bool HitsLocal(Vec2 point) const override;
    bool SetAnimated(std::string_view property, float value) override;
    std::optional<float> GetAnimated(std::string_view property) const override;

private:
    Rect DrawnRect() const;
    void PopulateSliced(UiGeometry& out) const;
    void PopulateFilled(UiGeometry& out) const;

    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    ImageFill fill_;
    bool preserve_aspect_ = false;
    bool fill_center_ = true;
};

// A whole texture, or part of it by uv, such as a camera's render texture.
class RawImage final : public Graphic {
public:
    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    RawImage& SetTexture(std::shared_ptr<const Texture> texture);
    // Rounds its corners by that many units, so that it fills a rounded frame as a picture would; 0 for square.
    RawImage& SetCornerRadius(float radius);

    void Populate(UiGeometry& out, float pixels_per_unit) const override;

private:
    std::shared_ptr<const Texture> texture_;
    Rect uv_{0, 0, 1, 1};
    float corner_radius_ = 0;
};

}  // namespace engine
