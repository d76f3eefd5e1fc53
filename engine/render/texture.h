#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/core/color.h"

namespace engine {

enum class TextureFormat { Rgba8, Alpha8 };
enum class TextureFilter { Linear, Point };

// An image that the CPU writes and the renderer draws. Rows run bottom up, like the screen. Shared through
// std::shared_ptr by whoever draws it; the renderer uploads it on the first draw after MarkChanged.
class Texture {
public:
    Texture(int width, int height, TextureFormat format = TextureFormat::Rgba8,
            TextureFilter filter = TextureFilter::Linear);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture whose pixels `paint` makes, the same every time, when they are first read: the renderer lets them go
    // once uploaded and has them painted again should it need them again, so a picture that the GL holds is not held
    // twice. Only its painter writes to it.
    using Painter = std::function<void(Texture&)>;
    static std::shared_ptr<Texture> Painted(int width, int height, Painter paint,
                                            TextureFormat format = TextureFormat::Rgba8,
                                            TextureFilter filter = TextureFilter::Linear);
    // For the renderer, once it has uploaded them: a painted texture's pixels go until they are read again.
    void ReleasePaintedPixels() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFormat Format() const { return format_; }
    TextureFilter Filter() const { return filter_; }

    // Rgba8 is four bytes a pixel, straight alpha; Alpha8 one. Call MarkChanged after writing.
    std::span<std::uint8_t> Pixels() { return {Data(), ByteCount()}; }
    std::span<const std::uint8_t> Pixels() const { return {Data(), ByteCount()}; }
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void MarkChanged() { ++version_; }
    std::uint32_t Version() const { return version_; }

    // A texture that a camera draws into has no CPU pixels until it is read back.
    virtual bool IsRenderTarget() const { return false; }

private:
    std::size_t ByteCount() const;
    // Made on first use: a render target's picture lives in the GL, and most are never read back.
    std::uint8_t* Data() const;

    int width_;
    int height_;
    TextureFormat format_;
    TextureFilter filter_;
    Painter painter_;
    mutable std::unique_ptr<std::uint8_t[]> pixels_;
    std::uint32_t version_ = 1;
};

}  // namespace engine
