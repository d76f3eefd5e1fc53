#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// A RIFF/WAVE file of 16-bit PCM, with floats rounded and held within range. For the gallery and other tools.
std::vector<std::uint8_t> EncodeWav(const Pcm& pcm);
// False, with a warning, when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Pcm& pcm);

}  // namespace engine
