#pragma once

#include "engine/core/component.h"

namespace engine {

// Clips what its object's descendants draw, and where the pointer can hit them, to its rectangle. Masks nest: a
// child of two masks shows only where both allow. Rotated masks clip drawing to their bounds on screen. On a world
// canvas they clip only the pointer: the renderer's clip rectangles are in screen pixels.
class Mask final : public BuiltInComponent {
public:
    // Whether the object's own graphic is drawn; it still clips and can be hit when hidden. After changing it at run
    // time, call MarkUiChanged.
    bool show_graphic = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
