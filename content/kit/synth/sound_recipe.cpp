/*
 * Renders a recipe into mono samples, layer by layer. Each layer runs its source one sample at a
 * time at the frequency of its pitch path, then through the filter and the envelope; the layers
 * are summed at their start times, and the whole mix passes through the effects. Clips and library
 * entries only store a callback that does this work, so nothing is rendered until it is called.
 */
#include "content/kit/synth/sound_recipe.h"

#include "content/kit/synth/sound_library.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kit::synth {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kVibratoFadeIn = 0.1f;  // seconds

// Moves by equal ratios in equal times: 440 to 880 at x = 0.5 gives about 622, not 660. An end of
// zero or less returns `from`, which is how a `to_hz` of 0 keeps the start.
float Slide(float from, float to, float x) {
    return to > 0 && from > 0 ? from * std::pow(to / from, std::clamp(x, 0.f, 1.f)) : from;
}

// Makes the raw source, one sample at a time, at the frequency it is given.
class Voice {
public:
    // Keeps a reference to the source, which must outlive the voice. Only a pluck uses `start_hz`.
    Voice(const Source& source, float start_hz) : source_(source) {
        if (const auto* tone = std::get_if<Tone>(&source)) {
            main_ = Oscillator(tone->wave, tone->pulse_width);
            second_ = Oscillator(tone->wave, tone->pulse_width);
            // 1200 cents make an octave, so 12 cents give a ratio of about 1.007: 443 Hz beside
            // 440.
            detune_ = std::pow(2.f, tone->detune / 1200);
        } else if (const auto* noise = std::get_if<NoiseBurst>(&source)) {
            noise_ = Noise(noise->color, noise->seed);
        } else if (const auto* pluck = std::get_if<Pluck>(&source)) {
            string_.emplace(start_hz, pluck->brightness, pluck->decay, pluck->seed);
        }
    }

    float Next(float hz, float time) {
        return std::visit(
            [&](const auto& kind) -> float {
                using Kind = std::decay_t<decltype(kind)>;
                if constexpr (std::is_same_v<Kind, Tone>) {
                    if (kind.detune == 0) return main_.Next(hz);
                    return 0.5f * (main_.Next(hz) + second_.Next(hz * detune_));
                } else if constexpr (std::is_same_v<Kind, NoiseBurst>) {
                    return noise_.Next();
                } else if constexpr (std::is_same_v<Kind, Fm>) {
                    // With the defaults the index falls from 3 to about 1.1 after 0.3 s. The floor
                    // keeps a zero decay from dividing by zero.
                    const float index = kind.index * std::exp(-time / std::max(kind.index_decay, 0.001f));
                    const float out = std::sin(kTwoPi * carrier_ + index * std::sin(kTwoPi * modulator_));
                    // Phases are counted in turns and carried from sample to sample, so the wave
                    // stays continuous while `hz` slides.
                    carrier_ = std::fmod(carrier_ + hz / kSampleRate, 1.f);
                    modulator_ = std::fmod(modulator_ + hz * kind.ratio / kSampleRate, 1.f);
                    return out;
                } else {
                    return string_->Next();
                }
            },
            source_);
    }

private:
    const Source& source_;
    Oscillator main_, second_;
    float detune_ = 1;
    Noise noise_;
    std::optional<PluckedString> string_;
    float carrier_ = 0, modulator_ = 0;
};

Signal RenderLayer(const Layer& layer) {
    const float duration = layer.envelope.End(layer.length);
    const int count = SampleCount(duration);
    Signal out(count, 0.f);
    Voice voice(layer.source, layer.pitch.hz);
    Biquad filter(layer.filter.type, layer.filter.hz, layer.filter.q);
    for (int i = 0; i < count; ++i) {
        const float time = float(i) / kSampleRate;
        const float level = layer.envelope.At(time, layer.length) * layer.gain;
        float sample = voice.Next(layer.pitch.At(time, duration), time);
        // The cutoff is set anew for each sample. The level is applied after the filter, so the
        // envelope shapes the filter's ringing too.
        if (layer.filter.type != FilterType::None) {
            filter.SetCutoff(Slide(layer.filter.hz, layer.filter.to_hz, time / duration));
            sample = filter.Process(sample);
        }
        out[i] = sample * level;
    }
    return out;
}

}  // namespace

float Pitch::At(float time, float duration) const {
    const float span = glide > 0 ? glide : duration;
    float out = Slide(hz, to_hz, span > 0 ? time / span : 1.f);
    // Timed from the end of the delay, so both the sine and its depth start at zero and the pitch
    // does not jump. A depth of 50 cents swings it up by about 2.9 %.
    if (vibrato_hz > 0 && vibrato_cents != 0 && time > vibrato_delay) {
        const float since = time - vibrato_delay;
        const float depth = vibrato_cents * std::min(since / kVibratoFadeIn, 1.f);
        out *= std::pow(2.f, depth * std::sin(kTwoPi * vibrato_hz * since) / 1200);
    }
    return out;
}

Signal RenderLayers(const std::vector<Layer>& layers) {
    Signal mix;
    for (const Layer& layer : layers) MixInto(mix, RenderLayer(layer), SampleCount(layer.start));
    return mix;
}

Signal Render(const SoundRecipe& recipe) {
    Signal out = RenderLayers(recipe.layers);
    Echo(out, recipe.echo_delay, recipe.echo_feedback, recipe.echo_mix);
    Reverb(out, recipe.reverb, recipe.room);
    // The fades follow the trim because they belong on the final ends; normalising last keeps the
    // earlier steps from shifting the peak.
    TrimTail(out);
    FadeEdges(out);
    Normalize(out, recipe.peak_db);
    return out;
}

engine::Pcm ToPcm(Signal mono) { return {.channels = 1, .sample_rate = kSampleRate, .samples = std::move(mono)}; }

std::shared_ptr<engine::AudioClip> MakeClip(std::string name, SoundRecipe recipe) {
    return engine::AudioClip::Generated(std::move(name),
                                        [recipe = std::move(recipe)] { return ToPcm(Render(recipe)); });
}

// Captures only the function pointer, so the recipe itself is also built inside the callback.
void AddToLibrary(const NamedRecipe& recipe) {
    SoundLibrary::Add(recipe.name, [make = recipe.make] { return ToPcm(Render(make())); });
}

}  // namespace kit::synth
