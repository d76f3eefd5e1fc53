/*
 * Owns the SDL window and its GL context, and turns SDL's events into calls on the input, screen
 * and application classes. All of it works on one State, which Open fills and Close resets.
 * PollEvents drains SDL's queue through OnEvent, which converts positions to engine pixels and
 * finger ids to small numbers before passing them on. Open goes through display, SDL, window,
 * context and renderer in that order, and a failure at any step gives back what the earlier ones
 * took. A phase hook swaps the buffers after drawing.
 */
#include "engine/platform/window.h"

#include <cstdlib>

#include <SDL.h>

#include <algorithm>
#include <unordered_map>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace engine {

namespace {

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set only by a left press that reached the engine, so moves and releases without one are
    // dropped.
    bool mouse_held = false;
    std::unordered_map<SDL_FingerID, int> fingers;  // SDL's ids to ours, from 1; the mouse is 0
};
State state;

Vec2 DrawableSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    return {width, height};
}

// SDL counts window points from the top left; the engine counts drawable pixels from the bottom left.
Vec2 FromWindow(int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    const Vec2 drawable = DrawableSize();
    // Points and pixels differ on high-density displays. With a 1280x720 window and a 2560x1440
    // drawable both scales are 2, so the point (100, 50) becomes (200, 1340). A zero size falls
    // back to 1 to avoid dividing by it.
    const float scale_x = width > 0 ? drawable.x / width : 1, scale_y = height > 0 ? drawable.y / height : 1;
    return {x * scale_x, drawable.y - y * scale_y};
}

// SDL gives touch positions as fractions of the window from the top left, so no window size is
// needed: (0.25, 0.25) in a 2560x1440 drawable is (640, 1080).
Vec2 FromTouch(float x, float y) {
    const Vec2 drawable = DrawableSize();
    return {x * drawable.x, (1 - y) * drawable.y};
}

std::optional<Key> KeyFor(SDL_Keycode code) {
    // SDL's codes for these keys are their ASCII characters, and the cast relies on Key using the
    // same values.
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return static_cast<Key>(code);
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
    }
    return std::nullopt;
}

// Gives a known finger its number and a new one the lowest number not in use. With fingers 1 and 2
// down, lifting 1 makes the next touch 1 again. It adds unknown ids to the map, so move and
// release handlers check the map before calling it.
int FingerFor(SDL_FingerID id) {
    if (const auto found = state.fingers.find(id); found != state.fingers.end()) return found->second;
    int free = 1;
    while (std::any_of(state.fingers.begin(), state.fingers.end(),
                       [&](const auto& pair) { return pair.second == free; })) {
        ++free;
    }
    state.fingers[id] = free;
    return free;
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            const Vec2 size = DrawableSize();
            Renderer::SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
            Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
            break;
        }
        // The releases may never arrive once focus is gone, so every touch is cancelled and
        // forgotten here. A finger still on the glass is then ignored until it is pressed again.
        case SDL_WINDOWEVENT_FOCUS_LOST:
            InputFeed::CancelAll();
            state.mouse_held = false;
            state.fingers.clear();
            Application::SetFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); break;
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
    }
}

void OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;  // SDL turns SIGTERM and SIGINT into this
        case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
            // Touches come as finger events; SDL's mouse copies of them are left out.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            state.mouse_held = true;
            InputFeed::TouchDown(0, FromWindow(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID || !state.mouse_held) break;
            InputFeed::TouchMove(0, FromWindow(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (!state.mouse_held) break;
            state.mouse_held = false;
            InputFeed::TouchUp(0, FromWindow(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            InputFeed::TouchDown(FingerFor(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (!state.fingers.contains(event.tfinger.fingerId)) break;
            InputFeed::TouchMove(FingerFor(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (!state.fingers.contains(event.tfinger.fingerId)) break;
            InputFeed::TouchUp(FingerFor(event.tfinger.fingerId), FromTouch(event.tfinger.x, event.tfinger.y));
            // Only after TouchUp, which still needs the number; erasing it frees the number for
            // the next touch.
            state.fingers.erase(event.tfinger.fingerId);
            break;
        case SDL_KEYDOWN:
            // Holding a key counts as one press. Repeated characters still arrive through
            // SDL_TEXTINPUT.
            if (event.key.repeat) break;
            if (const auto key = KeyFor(event.key.keysym.sym)) InputFeed::KeyDown(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = KeyFor(event.key.keysym.sym)) InputFeed::KeyUp(*key);
            break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            // The pointer's position is asked for here, in window points, so it goes through
            // FromWindow like the mouse events.
            SDL_GetMouseState(&x, &y);
            // With flipped ("natural") scrolling SDL reports the opposite sign; negating it gives
            // the same meaning for both settings.
            const float notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
            InputFeed::Scroll(notches, FromWindow(x, y));
            break;
        }
    }
}

void Swap() {
    if (state.window && Renderer::HasContext()) SDL_GL_SwapWindow(state.window);
}

// After the renderer's own drawing hook.
const PhaseHook kSwap{Phase::Draw, &Swap, 100};

}  // namespace

bool Window::Open(const WindowOptions& options) {
    // An open window is kept as it is, and the new options are not applied.
    if (state.window) return true;
    // A variable set to an empty string counts as unset.
    const auto unset = [](const char* name) { return !std::getenv(name) || !*std::getenv(name); };
    if (!options.offscreen && unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        Log::Error("No window: there is no display (set DISPLAY or WAYLAND_DISPLAY)");
        return false;
    }
    // Over whatever SDL_VIDEODRIVER says, since the caller asked for no display.
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        // Drops the override that an earlier offscreen Open may have left, since Close does not
        // touch it.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("No window: there is no display ({}). Run offscreen to draw without one.", SDL_GetError());
        return false;
    }
    // With no display SDL falls back to drivers that show nothing; a window nobody can see is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        // Balances the SDL_InitSubSystem above. SDL counts these calls, so each way out after it
        // needs one.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Log::Error("No window: there is no display (set DISPLAY or WAYLAND_DISPLAY)");
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer draws into buffers of its own
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!state.window) {
        Log::Error("No window: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) {
        Log::Error("No GL ES 3.0 context: {}", SDL_GetError());
        // Close copes with a half-open state: without a context it skips the renderer and still
        // frees the window and SDL's video.
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(state.window, state.context);
    // Works only once the context exists and is current, because the swap interval belongs to the
    // current context.
    SetVsync(options.vsync);
    const Vec2 size = DrawableSize();
    Renderer::SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    Screen::Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    if (!Renderer::AttachContext()) {
        Close();
        return false;
    }
    return true;
}

void Window::Close() {
    if (!state.window) return;
    // Taken down in the reverse order of Open. The renderer lets go while its context still
    // exists, and the context goes before its window.
    if (state.context) {
        Renderer::DetachContext();
        SDL_GL_DeleteContext(state.context);
    }
    SDL_DestroyWindow(state.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Also forgets held fingers and the mouse button, so the next Open starts with none.
    state = {};
}

bool Window::IsOpen() { return state.window != nullptr; }

void Window::PollEvents() {
    if (!state.window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) OnEvent(event);
}

void Window::SetVsync(bool on) {
    // An interval of 1 makes each swap wait for the display's refresh, 0 swaps at once. Without a
    // context the call does nothing.
    if (state.context) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace engine
