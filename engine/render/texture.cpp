/*
 * Holds an image's bytes on the CPU and allocates them only when something first reads or writes
 * them. Every pixel access goes through Data, which also runs the painter of a painted texture, so
 * released pixels come back on the next access.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Texture::Texture(int width, int height, TextureFormat format, TextureFilter filter)
    : width_(width), height_(height), format_(format), filter_(filter) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A texture needs a positive size");
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Painted(int width, int height, Painter paint, TextureFormat format,
                                          TextureFilter filter) {
    auto texture = std::make_shared<Texture>(width, height, format, filter);
    texture->painter_ = std::move(paint);
    return texture;
}

void Texture::ReleasePaintedPixels() const {
    // Without a painter the pixels could not be made again, so they stay.
    if (painter_) pixels_.reset();
}

std::size_t Texture::ByteCount() const {
    // Widened before multiplying, so the product is not computed in int. A 64 by 32 image takes
    // 8192 bytes as Rgba8 and 2048 as Alpha8.
    return static_cast<std::size_t>(width_) * height_ * (format_ == TextureFormat::Rgba8 ? 4 : 1);
}

std::uint8_t* Texture::Data() const {
    if (!pixels_) {
        // The buffer is in place before the painter runs, so the painter's own SetPixel calls find
        // it and do not start painting again.
        pixels_ = std::make_unique<std::uint8_t[]>(ByteCount());
        // Made only by Painted, never const, so its painter may write to it.
        if (painter_) painter_(const_cast<Texture&>(*this));
    }
    return pixels_.get();
}

void Texture::SetPixel(int x, int y, Color color) {
    // Writes outside the image are dropped, while GetPixel clamps to the nearest edge pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) {
        Data()[at] = ChannelByte(color.a);
        return;
    }
    std::uint8_t* pixel = &Data()[at * 4];
    pixel[0] = ChannelByte(color.r);
    pixel[1] = ChannelByte(color.g);
    pixel[2] = ChannelByte(color.b);
    pixel[3] = ChannelByte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
    if (format_ == TextureFormat::Alpha8) return {1, 1, 1, Data()[at] / 255.f};
    const std::uint8_t* pixel = &Data()[at * 4];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

}  // namespace engine
