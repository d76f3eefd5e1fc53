#pragma once

// What the tools share: an offscreen window, the game started on a fixed clock, and pictures written to files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tools {

struct ToolSize {
    int width = 1280;
    int height = 720;
};

// A scratch data folder that is removed with the tool's end.
class ScratchData {
public:
    ScratchData();
    ~ScratchData();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// False, with the reason on standard error, when no GL context can be had.
bool OpenOffscreen(ToolSize size);
void CloseOffscreen();

// The game on a fixed clock and seed with its first scene, or an empty world for -1.
void StartAt(const std::filesystem::path& data_folder, int first_scene, std::uint64_t seed = 1);
void Stop();

// Runs frames of 1/60 s.
void RunFrames(int count);

// The last drawn frame as a PNG. False, with the reason on standard error, when it could not be written.
bool WriteFramePng(const std::filesystem::path& file);

// "WxH" into a size; false when malformed.
bool ParseSize(std::string_view text, ToolSize& size);
// A name against a pattern: '*' matches any run of characters; without one, a part of the name is enough.
bool MatchesPattern(std::string_view name, std::string_view pattern);

}  // namespace tools
