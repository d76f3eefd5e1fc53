#pragma once

// Pictures as plain bytes, for photos and screenshots. Rows run top down, as in the files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // four bytes a pixel, straight alpha, width * height * 4

    bool IsValid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * height * 4;
    }
    // For pixels read back from the screen, whose rows run bottom up.
    void FlipRows();
};

// Nothing for an invalid image.
std::optional<std::vector<std::uint8_t>> EncodePng(const Bitmap& image);
// Quality 1 to 100 (usually 75). Alpha is dropped.
std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Bitmap& image, int quality = 75);

// A PNG or JPEG, read to RGBA whatever its channels. Nothing when it is neither or broken.
std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes);
std::optional<Bitmap> LoadImageFile(const std::filesystem::path& path);

}  // namespace engine
