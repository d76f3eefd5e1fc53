/*
 * Turns text into colours and back, and blends between two colours. Parsing trims the text, then
 * takes one of two paths: a leading '#' leads to the hex digits, anything else to a search of the
 * name table. Text that fits neither gives an empty optional, not a fallback colour.
 */
#include "engine/core/color.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/maths.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

// Text without '#' is looked up only here, ignoring case, and the first match wins. "clear" and
// "transparent" are plain rows with alpha 0.
constexpr std::array kNames{
    NamedColor{"black", Color::Hex(0x000000)},    NamedColor{"white", Color::Hex(0xffffff)},
    NamedColor{"red", Color::Hex(0xff0000)},      NamedColor{"green", Color::Hex(0x008000)},
    NamedColor{"lime", Color::Hex(0x00ff00)},     NamedColor{"blue", Color::Hex(0x0000ff)},
    NamedColor{"yellow", Color::Hex(0xffff00)},   NamedColor{"cyan", Color::Hex(0x00ffff)},
    NamedColor{"aqua", Color::Hex(0x00ffff)},     NamedColor{"magenta", Color::Hex(0xff00ff)},
    NamedColor{"fuchsia", Color::Hex(0xff00ff)},  NamedColor{"gray", Color::Hex(0x808080)},
    NamedColor{"grey", Color::Hex(0x808080)},     NamedColor{"silver", Color::Hex(0xc0c0c0)},
    NamedColor{"maroon", Color::Hex(0x800000)},   NamedColor{"olive", Color::Hex(0x808000)},
    NamedColor{"navy", Color::Hex(0x000080)},     NamedColor{"teal", Color::Hex(0x008080)},
    NamedColor{"purple", Color::Hex(0x800080)},   NamedColor{"orange", Color::Hex(0xffa500)},
    NamedColor{"brown", Color::Hex(0xa52a2a)},    NamedColor{"pink", Color::Hex(0xffc0cb)},
    NamedColor{"darkblue", Color::Hex(0x00008b)}, NamedColor{"lightblue", Color::Hex(0xadd8e6)},
    NamedColor{"clear", Color::Hex(0x000000, 0)}, NamedColor{"transparent", Color::Hex(0x000000, 0)},
};

// 0..15 for a digit in either case, or -1, on which Parse rejects the whole text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamped first, so a channel of 1.5 gives 255 and still prints as two digits.
int Channel255(float value) { return RoundToInt(Clamp01(value) * 255); }

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return std::nullopt;
    if (trimmed[0] != '#') {
        for (const NamedColor& named : kNames) {
            if (EqualsIgnoringCase(named.name, trimmed)) return named.color;
        }
        return std::nullopt;
    }
    const std::string_view digits = std::string_view(trimmed).substr(1);
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if ((values[i] = HexDigit(digits[i])) < 0) return std::nullopt;
    }
    // A short digit stands for itself twice, and d * 17 is d * 16 + d: "#f80" gives 255, 136, 0,
    // just as "#ff8800" does.
    if (digits.size() == 3) return Color{values[0] * 17 / 255.f, values[1] * 17 / 255.f, values[2] * 17 / 255.f, 1};
    // Joins the i-th pair of digits, high one first: "80" is 8 * 16 + 0 = 128, about 0.502.
    const auto byte = [&](int i) { return (values[2 * i] * 16 + values[2 * i + 1]) / 255.f; };
    return Color{byte(0), byte(1), byte(2), digits.size() == 8 ? byte(3) : 1.f};
}

// Drops alpha and writes no '#', so one must be put in front before Parse can read the result as
// hex.
std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}", Channel255(r), Channel255(g), Channel255(b));
}

Color Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
