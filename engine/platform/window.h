#pragma once

#include <string>

#include "engine/render/renderer.h"

namespace engine {

struct WindowOptions {
    std::string title = "Pebblebrook";
    int width = 1280;  // in pixels
    int height = 720;
    bool resizable = true;
    bool vsync = true;
    // Draws with a GL context but shows nothing and needs no display, for the gallery, the bench and tests.
    bool offscreen = false;
};

// The one window of the app and its GL ES 3.0 context, with SDL underneath. Open and Close are the app's to call;
// while it is open, each drawn frame is shown (swapped) at the end of Phase::Draw.
//
// PollEvents turns SDL's events into the engine's: the left mouse button is finger 0 (moves while held), touches
// are fingers from 1, keys, text and the wheel go to InputFeed; a resize to Screen::Resize; losing or regaining focus
// to Application::SetFocused; minimising to SetPaused; closing the window or SIGTERM to Application::Quit.
class Window {
public:
    // False, with one line in the log saying why, when there is no display or no GL ES 3.0.
    static bool Open(const WindowOptions& options = {});
    static void Close();
    static bool IsOpen();

    static void PollEvents();
    static void SetVsync(bool on);

    // The last drawn frame, rows bottom up.
    static FrameImage ReadFrame() { return Renderer::ReadFrame(); }
};

}  // namespace engine
