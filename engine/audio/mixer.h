#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSource;
class AudioListener;

// Every sound that plays: one voice for each clip of a source and each of its one-shots. It keeps each voice's time
// itself from real frame time, whether or not a device hears it, and brings the device's sources in line once a
// frame. Main thread; voices are named by ids that are never reused.
class Mixer {
public:
    static std::uint64_t Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool one_shot, float volume_scale,
                               float start_time);
    static void Stop(std::uint64_t voice);
    static void SetPaused(std::uint64_t voice, bool paused);
    static bool IsPlaying(std::uint64_t voice);  // and not paused
    static bool Exists(std::uint64_t voice);
    static float Position(std::uint64_t voice);  // seconds into its clip
    // Some voice plays the clip, waits for it or is paused in it.
    static bool Holds(const AudioClip& clip);
    static void Seek(std::uint64_t voice, float seconds);

    static void AddListener(AudioListener& listener);
    static void RemoveListener(AudioListener& listener);
    static Ref<AudioListener> CurrentListener();
    static float ListenerVolume();
    static void SetListenerVolume(float volume);

    // The app's pause holds every voice; harmless when told twice.
    static void SetAppPaused(bool paused);

    // Once a frame.
    static void Update();
    // Around a change of output: voices let go of the device's sources, and then take new ones.
    static void Orphan();
    static void Reopened();
    // At shutdown: every voice and listener goes.
    static void Reset();
};

}  // namespace engine
