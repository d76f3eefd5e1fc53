#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace engine {

enum class Rolloff { Logarithmic, Linear };

// Plays clips from its object's position, which it follows. Owned by its object; content sets the fields, and
// changes to them are heard from the next frame on (a new clip from the next Play).
//
// With no sound device every call still works: IsPlaying and PlaybackTime advance with real frame time as if the
// sound were heard. The mix pauses with the app. Disabling or destroying the source stops it.
//
// A clip that is not ready yet starts as soon as it is. A one-shot, or a clip that does not loop, that is still not
// ready after kMaxWait is dropped, so that a late tap sound never plays long after the tap; a looping clip waits.
class AudioSource : public Component {
public:
    static constexpr float kMaxWait = 0.25f;  // seconds of real time

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool play_on_enable = true;
    float volume = 1;   // 0..1
    float pitch = 1;    // playback speed, kept within 1/64..8; it changes time as well as frequency
    bool mute = false;  // keeps playing, unheard
    // 0 plays flat, as music and buttons want; 1 places a mono clip in the world at this object's position.
    float spatial_blend = 0;
    float min_distance = 1;    // metres; full volume up to here
    float max_distance = 500;  // metres; the volume falls no further beyond here
    Rolloff rolloff = Rolloff::Logarithmic;

    ~AudioSource() override;

    // From the start, or from where SetPlaybackTime put it. Replaces the clip's earlier play, not the one-shots, and
    // ends a pause.
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // The clip or any one-shot plays, or waits for its clip to be made; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip, or where the next Play starts when the clip is not playing.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    // Plays over whatever already plays, with this source's volume times `volume_scale`; never loops.
    void PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale = 1);

private:
    friend class Mixer;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

    std::uint64_t clip_voice_ = 0;       // 0: none
    std::vector<std::uint64_t> voices_;  // the clip's and the one-shots', as the mixer names them
    float start_time_ = 0;               // set by SetPlaybackTime before Play
    bool paused_ = false;
};

}  // namespace engine
