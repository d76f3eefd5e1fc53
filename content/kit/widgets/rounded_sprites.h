#pragma once

// The rounded shapes that every widget is cut from: nine-sliced textures drawn by code, made on first use and shared
// by every image that shows them until the app shuts down (the largest blots only while an image shows them). Sizes
// are in canvas units; the textures hold two texels a unit, so corners stay smooth on large screens.

#include "engine/ui/image.h"

namespace kit {

struct FaceStyle {
    float radius = 28;  // corner radius, canvas units; 24 to 40 reads as chunky
    float outline = 4;  // canvas units
    float lip = 6;      // the darker bottom edge that makes a face look thick, canvas units; 0 for a flat one
    float light = 1;    // scales the face's shading: under 1 dulls its tint, as a tab not chosen
    friend auto operator<=>(const FaceStyle&, const FaceStyle&) = default;
};

class RoundedSprites {
public:
    static constexpr float kTexelsPerUnit = 2;

    // The face within a widget's rim (its radius less the outline): white with a cooler lip at the bottom and a
    // highlight along the top, so the image's colour tints it into shades of that colour.
    static engine::Sprite Face(const FaceStyle& style);
    // A soft blot for drop shadows, alpha only. Its edge fades over `blur` units either side of the shape's edge, so
    // the image should be `blur` larger than the shape on every side.
    static engine::Sprite Shadow(float radius, float blur);
    // A flat rounded shape with a soft edge, alpha only.
    static engine::Sprite Plain(float radius);
};

}  // namespace kit
