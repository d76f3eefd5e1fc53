/*
 * Opens an OpenAL output, either a sound device or a loopback that renders into memory, and lends
 * out its sources and buffers. One file-level state holds everything, and its default value is the
 * silent state that Close restores. Open closes first, so one output exists at a time. BufferOf
 * turns a ready clip into a device buffer, caches it by clip id and may then let the clip's own
 * samples go. CollectBuffers drops the buffers of clips that have died or been released. A source
 * or buffer name of 0 means there is none to give.
 */
#include "engine/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/audio/mixer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct Buffer {
    // Weak, so that the cache alone does not keep a clip alive.
    std::weak_ptr<AudioClip> clip;
    ALuint name = 0;
};

struct DeviceState {
    AudioOutput output = AudioOutput::Silent;
    int mix_rate = 0;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool has_float = false;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<ALuint> sources;  // every one made, for closing
    // The part of `sources` not lent out, used as a stack: the last one freed goes out first.
    std::vector<ALuint> free_sources;
    std::unordered_map<std::uint64_t, Buffer> buffers;  // by clip id
};

DeviceState state;

// A device usually gives 256; leave some to anything else in the process.
constexpr std::size_t kMaxSources = 128;

// May fail with the device already open or `render` already set; Open then calls Close, which
// copes with a device that has no context.
bool OpenLoopback(int rate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    const auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    state.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !state.render) return false;
    state.device = open(nullptr);
    if (!state.device) return false;
    // Pairs of key and value, ended by 0. Stereo floats must match RenderMix, which gives the
    // renderer two floats for each frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    state.context = alcCreateContext(state.device, attributes);
    return state.context != nullptr;
}

bool OpenDevice() {
    state.device = alcOpenDevice(nullptr);
    if (!state.device) return false;
    state.context = alcCreateContext(state.device, nullptr);
    return state.context != nullptr;
}

void ShutDown() {
    Audio::Close();
    Mixer::Reset();
}

const PhaseHook kCloseAtShutdown{Phase::Shutdown, &ShutDown};

}  // namespace

AudioOutput Audio::Open(const AudioSettings& settings) {
    Close();
    const bool loopback = settings.output == AudioOutput::Loopback;
    if (settings.output == AudioOutput::Silent) return state.output;
    // From here on a failure has to pass through Close, or a device opened without a context would
    // stay open.
    if (loopback ? !OpenLoopback(settings.mix_rate) : !OpenDevice()) {
        Log::Warning("No sound: the {} could not be opened", loopback ? "loopback output" : "sound device");
        Close();
        return state.output;
    }
    alcMakeContextCurrent(state.context);
    state.output = settings.output;
    if (loopback) {
        state.mix_rate = settings.mix_rate;
    } else {
        // The device may run at a rate other than the requested one, so it is asked.
        alcGetIntegerv(state.device, ALC_FREQUENCY, 1, &state.mix_rate);
    }
    // The query needs a current context, so it comes after alcMakeContextCurrent.
    state.has_float = alIsExtensionPresent("AL_EXT_FLOAT32");
    // Sources are placed around the listener by the mixer, which works out distance itself.
    alDistanceModel(AL_NONE);
    // Last, once the output and its rate can be read.
    Mixer::Reopened();
    return state.output;
}

// The order matters: sources go before buffers, because OpenAL refuses to delete a buffer still
// attached to a source, and the context goes before its device. Mixer::Orphan runs first, while
// the source names are still valid. With nothing open this only resets the state.
void Audio::Close() {
    if (state.context) {
        Mixer::Orphan();
        if (!state.sources.empty()) alDeleteSources(static_cast<ALsizei>(state.sources.size()), state.sources.data());
        for (auto& [id, buffer] : state.buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(state.context);
    }
    if (state.device) alcCloseDevice(state.device);
    state = {};
}

AudioOutput Audio::Output() { return state.output; }

int Audio::MixRate() { return state.mix_rate; }

std::vector<float> Audio::RenderMix(int frames) {
    // Two floats a frame: 512 frames give 1024 values, and a negative count gives an empty vector.
    // The zeros are the silence returned when there is no loopback.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.f);
    if (state.output == AudioOutput::Loopback && frames > 0) state.render(state.device, out.data(), frames);
    return out;
}

bool AudioDevice::IsOpen() { return state.context != nullptr; }

// Reuses a freed source before making a new one. Gives 0 when silent, when all 128 are lent out or
// when OpenAL can make no more.
unsigned AudioDevice::NewSource() {
    if (!state.context) return 0;
    if (state.free_sources.empty()) {
        if (state.sources.size() >= kMaxSources) return 0;
        ALuint source = 0;
        // Clears any earlier error, so that the check below speaks of alGenSources alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) return 0;
        state.sources.push_back(source);
        state.free_sources.push_back(source);
    }
    const ALuint source = state.free_sources.back();
    state.free_sources.pop_back();
    return source;
}

// To be called once for each source lent: a second call would list it as free twice. Gain, pitch
// and position stay as the last user left them.
void AudioDevice::FreeSource(unsigned source) {
    if (!state.context || source == 0) return;
    alSourceStop(source);
    // Detaches the buffer, which could not be deleted while a source still held it.
    alSourcei(source, AL_BUFFER, 0);
    state.free_sources.push_back(source);
}

// A result of 0 can be temporary, while the clip is being made or made again, so a later call may
// succeed. Refusals by the device are not remembered either.
unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    if (!state.context || !clip->IsReady() || clip->Failed()) return 0;
    // Looked up before the samples are checked, since a long clip that was handed over no longer
    // has any.
    if (const auto found = state.buffers.find(clip->Id()); found != state.buffers.end()) return found->second.name;
    // Let go of once an earlier device had them.
    if (!clip->HasSamples()) {
        clip->RemakeSamples();
        return 0;
    }

    const Pcm& pcm = clip->pcm();
    const bool stereo = pcm.channels == 2;
    ALuint name = 0;
    alGetError();
    alGenBuffers(1, &name);
    const auto* floats = std::get_if<std::vector<float>>(&pcm.samples);
    if (floats && state.has_float) {
        alBufferData(name, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, floats->data(),
                     static_cast<ALsizei>(floats->size() * sizeof(float)), pcm.sample_rate);
    } else {
        std::vector<std::int16_t> converted;
        const std::vector<std::int16_t>* ints = std::get_if<std::vector<std::int16_t>>(&pcm.samples);
        // No integers means the samples are floats and the device lacks float buffers, so `floats`
        // is not null here. Each is clamped, scaled and cut towards zero: 0.5 becomes 16383, and
        // 1.7 becomes 32767.
        if (!ints) {
            converted.reserve(floats->size());
            for (float sample : *floats)
                converted.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * 32767));
            ints = &converted;
        }
        alBufferData(name, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, ints->data(),
                     static_cast<ALsizei>(ints->size() * sizeof(std::int16_t)), pcm.sample_rate);
    }
    // One check covers both the making of the buffer and its filling.
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("Sound '{}' could not be handed to the sound device", clip->name());
        alDeleteBuffers(1, &name);
        return 0;
    }
    state.buffers[clip->Id()] = {clip, name};
    // The device keeps its own copy.
    clip->LetSamplesGo();
    return name;
}

void AudioDevice::CollectBuffers() {
    for (auto it = state.buffers.begin(); it != state.buffers.end();) {
        // A released clip's samples go from the device too; it is handed over again once made again.
        const std::shared_ptr<AudioClip> clip = it->second.clip.lock();
        // A clip that only let its samples go is still ready, so its buffer, now the only copy,
        // stays.
        if (!clip || !clip->IsReady()) {
            alDeleteBuffers(1, &it->second.name);
            it = state.buffers.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
