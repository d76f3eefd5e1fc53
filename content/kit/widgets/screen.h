#pragma once

// The start of every screen: a canvas on a root object, scaled so that the screen's height is 720 units at any
// width, with a sound source for its widgets and a safe area that widgets are placed in. The Screen is a Widget on
// that safe area:
//
//   kit::Screen screen(NewObject("Shop"));
//   screen.CloseButton().OnClick(...);
//
// The objects belong to the root; the Screen itself is a handle and may go out of scope at once.

#include "content/kit/widgets/widget.h"

namespace kit {

struct ScreenOptions {
    int sort_order = 10;  // higher ones are drawn later and hit first
    bool shade = false;   // dims what lies behind and keeps taps from reaching it
};

class Screen : public Widget {
public:
    static constexpr float kHeight = 720;  // canvas units, whatever the screen's size

    explicit Screen(engine::Object& root, const ScreenOptions& options = {});
};

}  // namespace kit
