/*
 * Keeps a list of voices whose time runs on frame time, and mirrors them onto OpenAL sources when
 * the device gives one. Start adds a voice and begins it at once if its clip is ready; otherwise
 * Advance, run from Update, keeps asking. Begin calls Attach, which may leave the voice without a
 * source, and it then runs on unheard. All of this shares the one mix state, and a pointer or
 * reference to a voice holds only until the list is next changed.
 */
#include "engine/audio/mixer.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kMinPitch = 1.f / 64;
constexpr float kMaxPitch = 8;

struct Voice {
    std::uint64_t id = 0;
    std::shared_ptr<AudioClip> clip;
    Ref<AudioSource> source;
    bool one_shot = false;
    float volume_scale = 1;
    double position = 0;  // seconds into the clip
    double waited = 0;    // real seconds spent waiting for the clip to be made
    bool started = false;
    bool paused = false;
    bool awaits_samples = false;   // its clip's samples are being made again for the device
    std::int64_t start_frame = 0;  // a voice does not advance in the frame it starts in
    ALuint al = 0;
};

struct MixerState {
    std::vector<Voice> voices;
    // Starts at 1, so that 0 can mean no voice.
    std::uint64_t next_id = 1;
    std::vector<Ref<AudioListener>> listeners;  // in the order they were enabled
    float listener_volume = 1;
    bool app_paused = false;
};

MixerState mix;

Voice* Find(std::uint64_t id) {
    for (Voice& voice : mix.voices) {
        if (voice.id == id) return &voice;
    }
    return nullptr;
}

// Read from the source each time, so a change of loop takes effect in mid-play.
bool Loops(const Voice& voice) { return !voice.one_shot && voice.source && voice.source->loop; }

float PitchOf(const AudioSource& source) { return std::clamp(source.pitch, kMinPitch, kMaxPitch); }

bool Audible(const Voice& voice) { return voice.started && !voice.paused && !mix.app_paused; }

// Gain and direction as the listener hears the source. OpenAL's own distance model is off: it has no blend of flat
// and placed sound.
void Place(const Voice& voice) {
    // The source must be alive here; Attach and Advance both check it first.
    const AudioSource& source = *voice.source;
    // Only the volume is held to 0..1, not the product: volume 0.5 with a scale of 3 gives 1.5.
    float gain = source.mute ? 0.f : std::clamp(source.volume, 0.f, 1.f) * voice.volume_scale;
    ALfloat direction[3] = {0, 0, 0};
    const float blend = std::clamp(source.spatial_blend, 0.f, 1.f);
    if (blend > 0) {
        Vec3 listener_position;
        Quat listener_rotation;
        if (const Ref<AudioListener> listener = Mixer::CurrentListener()) {
            listener_position = listener->object().Position();
            listener_rotation = listener->object().Rotation();
        }
        const Vec3 relative = Inverse(listener_rotation) * (source.object().Position() - listener_position);
        const float distance = Length(relative);
        // The floor keeps near / clamped from dividing by zero when the minimum distance is 0.
        const float near = std::max(source.min_distance, 0.001f);
        const float far = std::max(source.max_distance, near);
        const float clamped = std::clamp(distance, near, far);
        // With near 1, far 5 and distance 3, linear gives 1 - 2/4 = 0.5 and logarithmic 1/3. When
        // far equals near, linear would divide by zero, so the other formula is used and gives 1.
        const float falloff =
            source.rolloff == Rolloff::Linear && far > near ? 1 - (clamped - near) / (far - near) : near / clamped;
        // Blend moves the gain from flat towards the falloff: falloff 0.5 at blend 0.5 gives 0.75.
        gain *= 1 + (falloff - 1) * blend;
        // A source on top of the listener has no direction, so it is heard from straight ahead.
        const Vec3 toward = distance > 1e-4f ? relative / distance : kForward;
        const Vec3 heard = Normalized(kForward + (toward - kForward) * blend);
        // OpenAL's listener looks down -z and is right-handed.
        direction[0] = heard.x;
        direction[1] = heard.y;
        direction[2] = -heard.z;
    }
    alSourcef(voice.al, AL_GAIN, gain);
    alSourcef(voice.al, AL_PITCH, PitchOf(source));
    alSourcefv(voice.al, AL_POSITION, direction);
    alSourcei(voice.al, AL_LOOPING, Loops(voice) ? AL_TRUE : AL_FALSE);
}

// Hands the voice to a device source, from where its time says.
void Attach(Voice& voice) {
    if (voice.al || !voice.started || !voice.source) return;
    const bool had_samples = voice.clip->HasSamples();
    const ALuint buffer = AudioDevice::BufferOf(voice.clip);
    // Advance tries again only while this is set. A clip that had its samples and still got no
    // buffer, or a voice refused a source below, is not retried every frame.
    voice.awaits_samples = !buffer && !had_samples && AudioDevice::IsOpen() && !voice.clip->Failed();
    if (!buffer) return;
    voice.al = AudioDevice::NewSource();
    if (!voice.al) return;
    // Positions are relative to the listener, so Place's direction needs no listener pose in
    // OpenAL, and a zero one is heard flat.
    alSourcei(voice.al, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice.al, AL_BUFFER, static_cast<ALint>(buffer));
    Place(voice);
    alSourcef(voice.al, AL_SEC_OFFSET, static_cast<float>(voice.position));
    // A voice held by its own pause or the app's stays silent here; SetPaused or SetAppPaused
    // plays it later.
    if (Audible(voice)) alSourcePlay(voice.al);
}

void Detach(Voice& voice) {
    AudioDevice::FreeSource(voice.al);
    voice.al = 0;
}

void Begin(Voice& voice) {
    // Set before Attach, which turns away voices that have not started.
    voice.started = true;
    voice.start_frame = engine::Time::FrameCount();
    const double length = voice.clip->Length();
    // The length is known only now. A start time of 7 s in a 3 s clip becomes 1 s when it loops
    // and 0 otherwise.
    if (voice.position >= length) voice.position = Loops(voice) && length > 0 ? std::fmod(voice.position, length) : 0;
    Attach(voice);
    // Without a device nothing reads them; one that opens later has them made again.
    if (!AudioDevice::IsOpen()) voice.clip->LetSamplesGo();
}

// Moves the voice on by one frame; false when it has ended.
bool Advance(Voice& voice, double elapsed) {
    if (!voice.source || !voice.source->IsRunning()) return false;
    if (!voice.started) {
        voice.clip->Prepare();
        if (!voice.clip->IsReady()) {
            voice.waited += elapsed;
            // With frames of 0.1 s, a one-shot survives waits of 0.1 and 0.2 and is dropped at
            // 0.3. The wait counts even while the voice is paused.
            return Loops(voice) || voice.waited <= AudioSource::kMaxWait;
        }
        if (voice.clip->Failed()) return false;
        Begin(voice);
        return true;
    }
    // The elapsed time covers the frame before the voice began: one begun in frame 10 first moves
    // in frame 11.
    if (Audible(voice) && voice.start_frame < engine::Time::FrameCount()) {
        voice.position += elapsed * PitchOf(*voice.source);
        const double length = voice.clip->Length();
        if (voice.position >= length) {
            if (!Loops(voice) || length <= 0) return false;
            // Keeps the overshoot, so the loop stays in time: 3.2 s in a 3 s clip goes on from
            // 0.2.
            voice.position = std::fmod(voice.position, length);
        }
    }
    // After the time has moved, so that a late source joins at the voice's present position.
    if (voice.awaits_samples) Attach(voice);
    if (voice.al) Place(voice);
    return true;
}

void Remove(std::uint64_t id) {
    const auto found = std::find_if(mix.voices.begin(), mix.voices.end(), [&](const Voice& v) { return v.id == id; });
    if (found == mix.voices.end()) return;
    // A voice does not free its source when destroyed, so this must come before the erase.
    Detach(*found);
    mix.voices.erase(found);
}

// After the cameras have moved for the frame, so that the listener is where the picture is.
const PhaseHook kUpdate{Phase::Present, &Mixer::Update, 100};

}  // namespace

// Returns 0, and leaves no voice behind, when the clip is already known to have failed. The clip
// must not be null; AudioSource checks that before calling.
std::uint64_t Mixer::Start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool one_shot, float volume_scale,
                           float start_time) {
    Voice& voice = mix.voices.emplace_back();
    voice.id = mix.next_id++;
    voice.clip = std::move(clip);
    voice.source = source;
    voice.one_shot = one_shot;
    voice.volume_scale = std::max(volume_scale, 0.f);
    voice.position = std::max(start_time, 0.f);
    voice.clip->Prepare();
    if (voice.clip->IsReady()) {
        if (voice.clip->Failed()) {
            mix.voices.pop_back();
            return 0;
        }
        Begin(voice);
    }
    return voice.id;
}

void Mixer::Stop(std::uint64_t voice) { Remove(voice); }

void Mixer::SetPaused(std::uint64_t id, bool paused) {
    Voice* voice = Find(id);
    if (!voice || voice->paused == paused) return;
    // Changed before Audible is asked, which reads it. Ending a voice's pause while the app is
    // paused keeps the device source paused until SetAppPaused(false).
    voice->paused = paused;
    if (!voice->al) return;
    if (Audible(*voice)) {
        alSourcePlay(voice->al);
    } else {
        alSourcePause(voice->al);
    }
}

bool Mixer::IsPlaying(std::uint64_t id) {
    const Voice* voice = Find(id);
    return voice && !voice->paused;
}

bool Mixer::Exists(std::uint64_t id) { return Find(id) != nullptr; }

float Mixer::Position(std::uint64_t id) {
    const Voice* voice = Find(id);
    return voice ? static_cast<float>(voice->position) : 0.f;
}

void Mixer::Seek(std::uint64_t id, float seconds) {
    Voice* voice = Find(id);
    if (!voice) return;
    // Before the start the length may not be known, so only negative times are cut off, and Begin
    // deals with one past the end. Once started, 10 s in a 4 s clip becomes 4, and the next
    // audible advance ends or wraps the voice.
    const double length = voice->started ? voice->clip->Length() : 0.0;
    voice->position = voice->started ? std::clamp<double>(seconds, 0, length) : std::max(seconds, 0.f);
    if (voice->al) alSourcef(voice->al, AL_SEC_OFFSET, static_cast<float>(voice->position));
}

bool Mixer::Holds(const AudioClip& clip) {
    return std::any_of(mix.voices.begin(), mix.voices.end(),
                       [&](const Voice& voice) { return voice.clip.get() == &clip; });
}

void Mixer::AddListener(AudioListener& listener) {
    // Prevents duplicates, and puts a listener that is enabled again at the back of the queue.
    // Removal also sweeps out entries whose listener is gone.
    RemoveListener(listener);
    mix.listeners.emplace_back(listener);
}

void Mixer::RemoveListener(AudioListener& listener) {
    std::erase_if(mix.listeners, [&](const Ref<AudioListener>& entry) { return !entry || entry.get() == &listener; });
}

Ref<AudioListener> Mixer::CurrentListener() {
    for (const Ref<AudioListener>& listener : mix.listeners) {
        if (listener) return listener;
    }
    return {};
}

float Mixer::ListenerVolume() { return mix.listener_volume; }

void Mixer::SetListenerVolume(float volume) {
    // clamp would let NaN through. The value is kept even with no device open, and Reopened
    // applies it.
    mix.listener_volume = std::isnan(volume) ? 0.f : std::clamp(volume, 0.f, 1.f);
    if (AudioDevice::IsOpen()) alListenerf(AL_GAIN, mix.listener_volume);
}

void Mixer::SetAppPaused(bool paused) {
    if (mix.app_paused == paused) return;
    mix.app_paused = paused;
    for (Voice& voice : mix.voices) {
        // A voice's own pause is left alone, so the app's return does not resume sounds that were
        // paused one by one.
        if (!voice.al || !voice.started || voice.paused) continue;
        if (paused) {
            alSourcePause(voice.al);
        } else {
            alSourcePlay(voice.al);
        }
    }
}

void Mixer::Update() {
    SetAppPaused(Application::IsPaused());
    // The device plays in real time, however long a frame took.
    const double elapsed = engine::Time::RealDelta();
    // Advancing may end voices; their sources are freed as they go.
    std::vector<std::uint64_t> ended;
    // Ids are collected first because erasing inside this loop would invalidate it.
    for (Voice& voice : mix.voices) {
        if (!Advance(voice, elapsed)) ended.push_back(voice.id);
    }
    for (std::uint64_t id : ended) Remove(id);
    // Comes last, since the voices just removed may have been the last to hold their clips or use
    // their buffers.
    AudioDevice::CollectBuffers();
}

void Mixer::Orphan() {
    // Forgets the names without freeing them. Each voice keeps its time, and with 0 here Attach
    // will take it again when Reopened runs.
    for (Voice& voice : mix.voices) voice.al = 0;
}

void Mixer::Reopened() {
    alListenerf(AL_GAIN, mix.listener_volume);
    for (Voice& voice : mix.voices) Attach(voice);
}

void Mixer::Reset() { mix = {}; }

}  // namespace engine
