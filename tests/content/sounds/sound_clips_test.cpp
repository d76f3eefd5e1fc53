// Every clip that the game can play, heard as a listener would: none silent, none clipped, none a copy of another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "content/kit/synth/sound_library.h"
#include "tests/support/sound_measures.h"

namespace content::sounds {
namespace {

using kit::synth::SoundLibrary;

struct Heard {
    std::string name;
    std::vector<float> mono;  // the channels averaged
    float peak = 0;
    int longest_run_at_peak = 0;
    int channels = 1;
};

std::vector<float> Mono(const engine::Pcm& pcm) {
    std::vector<float> mono(pcm.FrameCount());
    for (std::size_t frame = 0; frame < mono.size(); ++frame) {
        float sum = 0;
        for (int channel = 0; channel < pcm.channels; ++channel) sum += pcm.At(frame * pcm.channels + channel);
        mono[frame] = sum / float(pcm.channels);
    }
    return mono;
}

// The longest run of samples of any one channel that sit at its loudest level: a wave flattened against a ceiling
// stays there, while even the lowest tone passes its crest within three samples.
int LongestRunAtPeak(const engine::Pcm& pcm) {
    int longest = 0;
    for (int channel = 0; channel < pcm.channels; ++channel) {
        float peak = 0;
        for (std::size_t frame = 0; frame < pcm.FrameCount(); ++frame)
            peak = std::max(peak, std::abs(pcm.At(frame * pcm.channels + channel)));
        int run = 0;
        for (std::size_t frame = 0; frame < pcm.FrameCount(); ++frame) {
            run = std::abs(pcm.At(frame * pcm.channels + channel)) >= peak * (1 - 1e-5f) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Every named clip, made once for all the tests here.
const std::vector<Heard>& Everything() {
    static const std::vector<Heard> everything = [] {
        std::vector<Heard> heard;
        for (const std::string& name : SoundLibrary::Names()) {
            const auto clip = SoundLibrary::Clip(name);
            clip->Wait();
            EXPECT_FALSE(clip->Failed()) << name;
            const engine::Pcm& pcm = clip->pcm();
            Heard one{.name = name,
                      .mono = Mono(pcm),
                      .longest_run_at_peak = LongestRunAtPeak(pcm),
                      .channels = pcm.channels};
            for (std::size_t i = 0; i < pcm.FrameCount() * pcm.channels; ++i)
                one.peak = std::max(one.peak, std::abs(pcm.At(i)));
            heard.push_back(std::move(one));
        }
        return heard;
    }();
    return everything;
}

// Log-spaced bands of short frames, in dB under the clip's loudest band: what an ear follows of a sound over time.
using Spectrogram = std::vector<std::vector<float>>;

void Fft(std::vector<std::complex<float>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<float> w = std::polar(1.f, -2 * std::numbers::pi_v<float> / float(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<float> turn = 1;
            for (std::size_t k = 0; k < len / 2; ++k, turn *= w) {
                const auto even = x[i + k], odd = x[i + k + len / 2] * turn;
                x[i + k] = even + odd;
                x[i + k + len / 2] = even - odd;
            }
        }
    }
}

constexpr int kFrame = 1024;
constexpr int kBands = 24;
constexpr float kFloorDb = -60;
// What is compared of each: the start, where a copy shows soonest.
constexpr std::size_t kSpan = 3 * 44100;

Spectrogram SpectrogramOf(const std::vector<float>& mono) {
    Spectrogram out;
    const std::size_t end = std::min(mono.size(), kSpan);
    for (std::size_t from = 0; from + kFrame <= end; from += kFrame / 2) {
        std::vector<std::complex<float>> x(kFrame);
        for (int i = 0; i < kFrame; ++i)
            x[i] = mono[from + i] * (0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / kFrame));
        Fft(x);
        std::vector<float> bands(kBands, 0);
        for (int bin = 1; bin < kFrame / 2; ++bin) {
            const float hz = bin * 44100.f / kFrame;
            const int band = static_cast<int>(std::floor(std::log2(hz / 80.f) * 3));
            if (band >= 0 && band < kBands) bands[band] += std::norm(x[bin]);
        }
        out.push_back(bands);
    }
    float loudest = 1e-12f;
    for (const auto& frame : out)
        for (float power : frame) loudest = std::max(loudest, power);
    for (auto& frame : out)
        for (float& power : frame) power = std::max(kFloorDb, 10 * std::log10(std::max(power, 1e-20f) / loudest));
    return out;
}

// The correlation of two spectrograms laid from their starts, the shorter padded with silence: 1 for a copy. The
// first `cut_a` frames of `a` and `cut_b` of `b` are left out.
float Sameness(const Spectrogram& a, const Spectrogram& b, std::size_t cut_a = 0, std::size_t cut_b = 0) {
    const std::size_t size_a = a.size() - std::min(cut_a, a.size()), size_b = b.size() - std::min(cut_b, b.size());
    const std::size_t frames = std::max(size_a, size_b);
    double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
    const double n = double(frames) * kBands;
    for (std::size_t f = 0; f < frames; ++f) {
        for (int band = 0; band < kBands; ++band) {
            const double x = f < size_a ? a[cut_a + f][band] : kFloorDb;
            const double y = f < size_b ? b[cut_b + f][band] : kFloorDb;
            sa += x, sb += y, saa += x * x, sbb += y * y, sab += x * y;
        }
    }
    const double cov = sab - sa * sb / n, va = saa - sa * sa / n, vb = sbb - sb * sb / n;
    return va > 0 && vb > 0 ? static_cast<float>(cov / std::sqrt(va * vb)) : 1.f;
}

// The most alike two spectrograms are with either one's start cut by up to a tenth of a second: a copy behind a
// lead-in, or with a note put before it, is still a copy.
constexpr std::size_t kMostLeadIn = 9;  // frames of half a window: 105 ms

float BestSameness(const Spectrogram& a, const Spectrogram& b) {
    float best = Sameness(a, b);
    for (std::size_t cut = 1; cut <= kMostLeadIn; ++cut) {
        if (a.size() > cut) best = std::max(best, Sameness(a, b, cut, 0));
        if (b.size() > cut) best = std::max(best, Sameness(a, b, 0, cut));
    }
    return best;
}

// A family's members (footstep_wood_1, footstep_wood_2) are meant to sound alike, but not the same.
std::string Family(const std::string& name) {
    const std::size_t cut = name.find_last_not_of("0123456789");
    return cut + 1 < name.size() && name[cut] == '_' ? name.substr(0, cut) : name;
}

constexpr float kMostAlike = 0.92f;          // between two different sounds
constexpr float kMostAlikeInFamily = 0.96f;  // between two takes of one sound

TEST(SoundClipsTest, TheMeasuresCatchWhatTheyLookFor) {
    std::vector<float> tone(8000), clipped(8000), shifted(8000);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        const float env = std::exp(-float(i) / 3000.f);
        tone[i] = 0.7f * env * std::sin(float(i) * 0.05f);
        clipped[i] = std::clamp(2 * tone[i], -0.7f, 0.7f);
        shifted[i] = 0.5f * env * std::sin(float(i) * 0.09f);
    }
    EXPECT_LE(LongestRunAtPeak({.samples = tone}), 3);
    EXPECT_GT(LongestRunAtPeak({.samples = clipped}), 3);
    const Spectrogram gram = SpectrogramOf(tone);
    std::vector<float> quieter = tone;
    for (float& sample : quieter) sample *= 0.3f;
    EXPECT_GT(Sameness(gram, SpectrogramOf(quieter)), 0.999f);
    EXPECT_LT(Sameness(gram, SpectrogramOf(shifted)), kMostAlike);
    std::vector<float> late(4000, 0.f);  // the same tone a tenth of a second later
    late.insert(late.end(), tone.begin(), tone.end());
    EXPECT_LT(Sameness(gram, SpectrogramOf(late)), kMostAlike);
    EXPECT_GT(BestSameness(gram, SpectrogramOf(late)), 0.99f);
    EXPECT_EQ(Family("footstep_wood_2"), "footstep_wood");
    EXPECT_EQ(Family("footstep_grass"), "footstep_grass");
    EXPECT_EQ(Family("music_2x"), "music_2x");
}

TEST(SoundClipsTest, EveryClipIsHeardAtOnceAndNeverClips) {
    for (const Heard& one : Everything()) {
        SCOPED_TRACE(one.name);
        EXPECT_LT(one.peak, 0.99f);
        EXPECT_GT(one.peak, 0.1f);
        float loudest = 0;
        const std::size_t window = 2205;  // 50 ms
        for (std::size_t from = 0; from < one.mono.size(); from += window / 2)
            loudest = std::max(loudest, tests::RmsOf(one.mono, from, from + window));
        EXPECT_GT(loudest, 0.05f);
        EXPECT_LE(one.longest_run_at_peak, 3);
        // An effect answers its action: it is heard within a tenth of a second. Songs and beds (stereo) loop, and
        // may come in softly.
        if (one.channels > 1) continue;
        const auto onset = std::find_if(one.mono.begin(), one.mono.end(),
                                        [&](float sample) { return std::abs(sample) > 0.1f * one.peak; });
        EXPECT_LT(onset - one.mono.begin(), 4410);
    }
}

// A clip that starts (or, played once, stops) away from silence clicks as it does. A loop's first sample holds what
// rings over from its end, so each loop is made to fall quiet at its seam.
TEST(SoundClipsTest, EveryClipStartsFromSilenceAndAOneShotEndsInIt) {
    Everything();  // made and waited for
    for (const std::string& name : SoundLibrary::Names()) {
        SCOPED_TRACE(name);
        const engine::Pcm& pcm = SoundLibrary::Clip(name)->pcm();
        ASSERT_GT(pcm.FrameCount(), 0u);
        const std::size_t last = (pcm.FrameCount() - 1) * pcm.channels;
        for (int channel = 0; channel < pcm.channels; ++channel) {
            EXPECT_LT(std::abs(pcm.At(channel)), 0.02f) << "channel " << channel;
            if (pcm.channels == 1) {
                EXPECT_LT(std::abs(pcm.At(last + channel)), 0.02f) << "at the end";
            }
        }
    }
}

// The share of a clip's energy above `hz`, over its start in Hann-windowed frames.
float ShareAbove(const std::vector<float>& mono, float hz) {
    double above = 0, all = 0;
    for (std::size_t from = 0; from + kFrame <= std::min(mono.size(), kSpan); from += kFrame) {
        std::vector<std::complex<float>> x(kFrame);
        for (int i = 0; i < kFrame; ++i)
            x[i] = mono[from + i] * (0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * i / kFrame));
        Fft(x);
        for (int bin = 1; bin < kFrame / 2; ++bin) {
            const double power = std::norm(x[bin]);
            all += power;
            if (bin * 44100.f / kFrame >= hz) above += power;
        }
    }
    return all > 0 ? static_cast<float>(above / all) : 0.f;
}

// A hiss is felt as shrill before it is heard as loud: no clip keeps most of its energy in the top octaves, where a
// sizzle or a shutter made of bare high-passed noise would.
TEST(SoundClipsTest, NothingShrieks) {
    std::vector<float> hiss(8192), tone(8192);
    std::uint32_t state = 1;
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        hiss[i] = static_cast<float>(state >> 8) / 8388608.f - 1;  // white: nearly two thirds of it above 8 kHz
        tone[i] = std::sin(float(i) * 2 * std::numbers::pi_v<float> * 1000 / 44100);
    }
    EXPECT_GT(ShareAbove(hiss, 8000), 0.5f);
    EXPECT_LT(ShareAbove(tone, 8000), 0.01f);
    for (const Heard& one : Everything()) EXPECT_LT(ShareAbove(one.mono, 8000), 0.35f) << one.name;
}

TEST(SoundClipsTest, NoClipIsACopyOfAnother) {
    const auto& all = Everything();
    std::vector<Spectrogram> grams;
    for (const Heard& one : all) grams.push_back(SpectrogramOf(one.mono));
    for (std::size_t a = 0; a < all.size(); ++a) {
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            const bool family = Family(all[a].name) == Family(all[b].name);
            EXPECT_LT(BestSameness(grams[a], grams[b]), family ? kMostAlikeInFamily : kMostAlike)
                << all[a].name << " and " << all[b].name;
        }
    }
}

}  // namespace
}  // namespace content::sounds
