#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Font;

// Text in its rectangle, in the default font unless given another. Lays itself out again only when the text, the
// style or the rectangle changed.
class Text final : public Graphic {
public:
    Text();

    const std::string& GetText() const { return text_; }
    Text& SetText(std::string text);
    const TextStyle& Style() const { return style_; }
    Text& SetStyle(const TextStyle& style);
    Text& SetSize(float size);
    Text& SetAlignment(Alignment alignment);
    Font& GetFont() const;

    // Unwrapped width, and the height when wrapped at the rectangle's width (or at `width`).
    float PreferredWidth() const;
    float PreferredHeight() const;
    float PreferredHeight(float width) const;
    // The layout for the current rectangle.
    const LaidOutText& Layout() const;

    void Populate(UiGeometry& out, float pixels_per_unit) const override;

private:
    const LaidOutText& LayoutAt(float pixels_per_unit) const;
    float PixelsPerUnit() const;
    Text& Changed();

    std::string text_;
    TextStyle style_;
    std::shared_ptr<Font> font_;
    std::uint64_t text_revision_ = 1;

    struct Key {
        std::uint64_t revision = 0;
        Vec2 box;
        float pixels_per_unit = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    mutable LaidOutText layout_;
    mutable Key layout_key_;
    // Layout groups ask for these many times a pass.
    mutable std::pair<std::uint64_t, float> preferred_width_{0, 0};
    mutable std::tuple<std::uint64_t, float, float> preferred_height_{0, 0, 0};
};

}  // namespace engine
