#include "content/kit/palette/palette.h"

#include <algorithm>

namespace kit::palette {

Color Shade(Color c, float amount) {
    amount = std::clamp(amount, 0.f, 1.f);
    // Multiply keeps the hue; the lerp adds the cool tint.
    Color dark{c.r * kShadow.r * 1.6f, c.g * kShadow.g * 1.6f, c.b * kShadow.b * 1.6f, c.a};
    Color out = engine::Lerp(c, dark, amount);
    out.a = c.a;
    return out;
}

Color Lighten(Color c, float amount) {
    Color out = engine::Lerp(c, kCream, std::clamp(amount, 0.f, 1.f));
    out.a = c.a;
    return out;
}

}  // namespace kit::palette
