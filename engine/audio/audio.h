#pragma once

#include <vector>

namespace engine {

enum class AudioOutput {
    Silent,    // no device: every call works and nothing is heard
    Device,    // the system's sound device
    Loopback,  // mixed into memory when asked, by RenderMix: for tests and tools
};

struct AudioSettings {
    AudioOutput output = AudioOutput::Device;
    int mix_rate = 44100;  // Hz; the loopback's rate (a device picks its own)
};

// The output that sources are mixed into. Silent until opened; a device that cannot be opened leaves it silent, with
// a warning. Closed at each shutdown, so every launch opens its own. Main thread.
class Audio {
public:
    static AudioOutput Open(const AudioSettings& settings);
    static void Close();
    static AudioOutput Output();
    static int MixRate();  // Hz; 0 when silent

    // For tests and tools, with the loopback output only: mixes the next `frames` sample frames as it stands now,
    // without running a frame, and gives them interleaved stereo in -1..1. Silent output gives silence.
    static std::vector<float> RenderMix(int frames);
};

}  // namespace engine
