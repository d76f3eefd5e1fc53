#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

// The open output's sources and buffers, for the mixer. Main thread. Names are OpenAL's; 0 means none.
class AudioDevice {
public:
    static bool IsOpen();
    // 0 when silent, or when the device has no more to give: the voice then plays unheard.
    static unsigned NewSource();
    static void FreeSource(unsigned source);
    // Uploaded on first use and kept while the clip lives.
    static unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    // Frees the buffers of clips that are gone.
    static void CollectBuffers();
};

}  // namespace engine
