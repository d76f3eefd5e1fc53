#include "content/kit/widgets/screen.h"

#include "content/kit/synth/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace kit {

namespace {

using namespace engine;

Object& Prepare(Object& root, const ScreenOptions& options) {
    if (!root.Get<Canvas>()) {
        // Matching the height keeps a unit one pixel at 720 rows from 4:3 to 21:9; layouts get the width they have.
        root.Add<Canvas>().SetScreen(
            {.reference_size = {1280, Screen::kHeight}, .match = 1, .sort_order = options.sort_order});
    }
    RectOf(root);
    if (!root.Get<AudioSource>()) root.Add<AudioSource>().play_on_enable = false;
    // Made now on the audio worker, so that the first tap is heard at once.
    for (const char* sound : {"ui_tap", "pop_in"}) synth::SoundLibrary::Clip(sound);

    if (options.shade) {
        Object& shade = root.AddChild("Shade");
        RectOf(shade).Stretch();
        shade.Add<Image>().SetColor(widget_colors::kShadow.WithAlpha(0.3f));
    }
    Object& safe = root.AddChild("SafeArea");
    const Vec2 screen = glm::max(engine::Screen::Size(), Vec2(1));
    const Rect area = engine::Screen::SafeArea();
    RectOf(safe).SetAnchors(area.Min() / screen, area.Max() / screen).SetSizeDelta({});
    return safe;
}

}  // namespace

Screen::Screen(Object& root, const ScreenOptions& options) : Widget(Prepare(root, options)) {}

}  // namespace kit
