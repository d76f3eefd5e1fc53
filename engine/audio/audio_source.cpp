/*
 * Holds the ids of the voices it starts in Mixer and turns each call into operations on them. The
 * mixer ends voices on its own, so an id kept here may already be dead; it is then simply not
 * found, and Play and PlayOneShot sweep such ids out.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
    if (!IsRunning()) {
        Log::Warning("Cannot play the disabled sound source on '{}'", object().name);
        return;
    }
    std::erase_if(voices_, [](std::uint64_t voice) { return !Mixer::Exists(voice); });
    if (clip_voice_) {
        Mixer::Stop(clip_voice_);
        std::erase(voices_, clip_voice_);
        clip_voice_ = 0;
    }
    // Comes after the old clip voice is gone, so only one-shots that were paused resume here, even
    // when there is no clip to play.
    UnPause();
    if (!clip) return;
    clip_voice_ = Mixer::Start(*this, clip, false, 1, start_time_);
    // Used once: with no clip voice, SetPlaybackTime(3) makes the next Play start at 3 s and the
    // one after it at 0.
    start_time_ = 0;
    if (clip_voice_) voices_.push_back(clip_voice_);
}

void AudioSource::Stop() {
    for (std::uint64_t voice : voices_) Mixer::Stop(voice);
    voices_.clear();
    clip_voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    paused_ = true;
    for (std::uint64_t voice : voices_) Mixer::SetPaused(voice, true);
}

void AudioSource::UnPause() {
    paused_ = false;
    for (std::uint64_t voice : voices_) Mixer::SetPaused(voice, false);
}

bool AudioSource::IsPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](std::uint64_t voice) { return Mixer::IsPlaying(voice); });
}

float AudioSource::PlaybackTime() const {
    return Mixer::Exists(clip_voice_) ? Mixer::Position(clip_voice_) : start_time_;
}

void AudioSource::SetPlaybackTime(float seconds) {
    if (Mixer::Exists(clip_voice_)) {
        Mixer::Seek(clip_voice_, seconds);
    } else {
        start_time_ = std::max(seconds, 0.f);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> one_shot, float volume_scale) {
    if (!one_shot) return;
    if (!IsRunning()) {
        Log::Warning("Cannot play the disabled sound source on '{}'", object().name);
        return;
    }
    std::erase_if(voices_, [](std::uint64_t voice) { return !Mixer::Exists(voice); });
    const std::uint64_t voice = Mixer::Start(*this, std::move(one_shot), true, volume_scale, 0);
    if (!voice) return;
    voices_.push_back(voice);
    // A voice starts unpaused, so on a paused source it has to be held at once, or it would sound
    // alone.
    if (paused_) Mixer::SetPaused(voice, true);
}

void AudioSource::OnEnable() {
    if (play_on_enable && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// Sources and listeners all pass on the same news; the mixer ignores repeats.
void AudioSource::OnAppPause(bool paused) { Mixer::SetAppPaused(paused); }

}  // namespace engine
