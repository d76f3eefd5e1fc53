#include "engine/platform/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>

#include "engine/platform/files.h"

namespace engine {
namespace {

void Collect(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

bool IsPng(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

}  // namespace

void Bitmap::FlipRows() {
    if (!IsValid()) return;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rgba.begin() + top * row, rgba.begin() + (top + 1) * row, rgba.begin() + bottom * row);
    }
}

std::optional<std::vector<std::uint8_t>> EncodePng(const Bitmap& image) {
    if (!image.IsValid() || image.width > INT_MAX / 4) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!stbi_write_png_to_func(Collect, &bytes, image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Bitmap& image, int quality) {
    if (!image.IsValid()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (!stbi_write_jpg_to_func(Collect, &bytes, image.width, image.height, 4, image.rgba.data(),
                                std::clamp(quality, 1, 100))) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes) {
    if ((!IsPng(bytes) && !IsJpeg(bytes)) || bytes.size() > INT_MAX) return std::nullopt;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    Bitmap image{width, height,
                 std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

std::optional<Bitmap> LoadImageFile(const std::filesystem::path& path) {
    const auto bytes = Files::ReadBytes(path);
    if (!bytes) return std::nullopt;
    return DecodeImage(*bytes);
}

}  // namespace engine
