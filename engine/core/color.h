#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// sRGB with straight alpha, each channel 0..1. Starts as opaque white, the tint that changes nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    // "#rgb", "#rrggbb", "#rrggbbaa" or a common colour name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    std::string ToHex() const;  // "RRGGBB"

    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

Color Lerp(Color a, Color b, float t);

// A channel as a byte, 0..1 to 0..255 with halves rounded up, clamped, NaN as 0: lround's result without its call,
// for the many texels and vertices a load writes. The sum is exact in double.
inline std::uint8_t ChannelByte(float channel) {
    if (!(channel > 0)) return 0;
    const float scaled = (channel < 1 ? channel : 1.f) * 255;
    return static_cast<std::uint8_t>(static_cast<double>(scaled) + 0.5);
}

}  // namespace engine
