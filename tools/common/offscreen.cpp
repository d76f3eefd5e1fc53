/*
 * Runs the game for tools and tests without a visible window: it opens the GL surface, starts the
 * game on a set date and seed, steps it frame by frame and saves what was drawn. A caller that
 * draws opens the surface before StartAt and calls Stop before closing it.
 */
#include "tools/common/offscreen.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <stdlib.h>

#include <chrono>

#include "app/startup.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/image.h"
#include "engine/platform/window.h"

namespace tools {

namespace fs = std::filesystem;

ScratchData::ScratchData() {
    std::string pattern = fs::temp_directory_path() / "pebblebrook-tool-XXXXXX";
    // mkdtemp replaces the X's in place, so path_ is taken from the pattern only afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path_ = pattern;
}

ScratchData::~ScratchData() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

bool OpenOffscreen(ToolSize size) {
    if (engine::Window::Open({.width = size.width, .height = size.height, .vsync = false, .offscreen = true})) {
        engine::Screen::Resize(size.width, size.height);
        return true;
    }
    fmt::print(stderr, "No GL context could be made offscreen\n");
    return false;
}

void CloseOffscreen() { engine::Window::Close(); }

void StartAt(const fs::path& data_folder, int first_scene, std::uint64_t seed) {
    using namespace std::chrono;
    app::Options options;
    options.data_dir = data_folder.string();
    // Only -2 turns editor mode off; -1 and real scene indices keep it on.
    engine::Device::SetEditor(first_scene != -2);
    app::StartGame(options,
                   {.seed = seed, .wall_start = sys_days{2026y / June / 20} + 10h, .first_scene = first_scene});
}

void Stop() { engine::Application::Shutdown(); }

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine::Application::Frame(1.0 / 60);
}

bool WriteFramePng(const fs::path& file) {
    const engine::FrameImage frame = engine::Window::ReadFrame();
    engine::Bitmap image{frame.width, frame.height, frame.rgba};
    image.FlipRows();
    const auto png = engine::EncodePng(image);
    std::string error;
    // With no PNG the write is skipped and error stays empty, hence the separate message.
    if (!png || !engine::Files::WriteBytes(file, *png, &error)) {
        fmt::print(stderr, "Cannot write {}: {}\n", file.string(), png ? error : "nothing was drawn");
        return false;
    }
    return true;
}

// "1920X1080" passes, "1280x720x2" has three parts and fails; size is untouched on failure.
bool ParseSize(std::string_view text, ToolSize& size) {
    const auto parts = engine::Split(engine::ToLower(text), 'x');
    if (parts.size() != 2) return false;
    const auto width = engine::ParseInt(parts[0]);
    const auto height = engine::ParseInt(parts[1]);
    if (!width || !height || *width < 64 || *height < 64 || *width > 7680 || *height > 4320) return false;
    size = {*width, *height};
    return true;
}

// With a '*' the whole name must match: "Main*" takes "MainMap", "Map*" does not.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return true;
    if (pattern.find('*') == std::string_view::npos) return name.find(pattern) != std::string_view::npos;
    return fnmatch(std::string(pattern).c_str(), std::string(name).c_str(), 0) == 0;
}

}  // namespace tools
