/*
 * Builds the whole file in memory, a 44-byte header and then the samples in their stored order,
 * and WriteWav puts it on disk in one write.
 */
#include "engine/audio/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// Writes the low `bytes` bytes of the value: 0x1234 in two bytes becomes 34 12.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));  // little-endian
}

// The array of five fits a four-letter literal; its terminator is not written.
void Put(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> EncodeWav(const Pcm& pcm) {
    const std::uint32_t count = static_cast<std::uint32_t>(pcm.FrameCount() * pcm.channels);
    const std::uint32_t data_bytes = count * 2;
    std::vector<std::uint8_t> out;
    out.reserve(44 + data_bytes);
    Put(out, "RIFF");
    // The RIFF size leaves out the first 8 bytes, the tag and the size itself: 44 - 8 = 36.
    Put(out, 36 + data_bytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, pcm.channels, 2);
    Put(out, pcm.sample_rate, 4);
    // Bytes per second: 48000 Hz in stereo gives 48000 * 2 * 2 = 192000.
    Put(out, pcm.sample_rate * pcm.channels * 2, 4);
    Put(out, pcm.channels * 2, 2);
    Put(out, 16, 2);
    Put(out, "data");
    Put(out, data_bytes, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int16_t sample = 0;
        if (const auto* floats = std::get_if<std::vector<float>>(&pcm.samples)) {
            // Clamped before scaling, or the result might not fit 16 bits. 0.5 becomes 16384 and
            // -1 becomes -32767.
            sample = static_cast<std::int16_t>(std::lround(std::clamp((*floats)[i], -1.f, 1.f) * 32767));
        } else {
            sample = std::get<std::vector<std::int16_t>>(pcm.samples)[i];
        }
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

bool WriteWav(const std::filesystem::path& path, const Pcm& pcm) {
    const std::vector<std::uint8_t> bytes = EncodeWav(pcm);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors in buffered bytes; a failed open or write is caught here too, as
    // the stream stays failed.
    if (!file.flush()) {
        Log::Warning("Cannot write the sound file {}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine
