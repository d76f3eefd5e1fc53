/*
 * Checks opening and closing the window, its link to the renderer and the screen size, and how a
 * termination signal becomes a quit request. The fixture supplies an open offscreen window, which
 * a test closes before it opens another. ScopedEnv changes environment variables for one test and
 * puts them back.
 */
#include "engine/platform/window.h"

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/screen.h"
#include "tests/engine/render/render_fixture.h"

namespace tests {
namespace {

// Sets an environment variable for the scope, or unsets it with nullopt.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before setenv runs, since the pointer from getenv may not
        // outlive that call.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            // A variable that was absent is removed again, because an empty value is not the same
            // as none.
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class WindowTest : public OffscreenTest {};

TEST_F(WindowTest, WithoutADisplayOpeningFailsWithOneClearLine) {
    Window::Close();
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", std::nullopt);
    ScopedEnv wayland("WAYLAND_DISPLAY", std::nullopt);
    log.ExpectError("No window: there is no display");
    EXPECT_FALSE(Window::Open({}));
    EXPECT_FALSE(Window::IsOpen());
    EXPECT_FALSE(Renderer::HasContext());
    // The engine goes on headless.
    RunFrames(1);
    EXPECT_EQ(Renderer::LastFrame().draws, 0);
}

TEST_F(WindowTest, OffscreenItHasAContextAndSizesTheScreen) {
    EXPECT_TRUE(Window::IsOpen());
    EXPECT_TRUE(Renderer::HasContext());
    Window::Close();
    EXPECT_FALSE(Renderer::HasContext());
    EXPECT_TRUE(Window::ReadFrame().rgba.empty());
    ASSERT_TRUE(Window::Open({.width = 200, .height = 150, .vsync = false, .offscreen = true}));
    EXPECT_EQ(Screen::Width(), 200);
    EXPECT_EQ(Screen::Height(), 150);
    AddCamera({0, 0, -5}, {0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(Window::ReadFrame().width, 200);
}

TEST_F(WindowTest, SigtermAsksTheAppToQuit) {
    EXPECT_FALSE(Application::QuitRequested());
    // raise returns only after the signal handler has run, so the poll that follows cannot come
    // too early.
    std::raise(SIGTERM);
    Window::PollEvents();
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace tests
