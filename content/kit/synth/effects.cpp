/*
 * Works on whole signals after they are rendered: echo and reverb lengthen them, the rest shape
 * level and ends. Room is the one part with memory; it takes a sample at a time, and Reverb runs a
 * fresh one over the signal and its tail. The order of calls matters: fading before TrimTail, for
 * example, lets the trim cut into the faded end.
 */
#include "content/kit/synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kit::synth {
namespace {

// Mutually prime lengths at 44.1 kHz, so the combs never ring together.
constexpr std::array kCombLengths{1116, 1188, 1277, 1356, 1422, 1557};
constexpr std::array kPassLengths{556, 441, 341};
constexpr int kRightSpread = 23;    // samples
constexpr float kInputGain = 0.2f;  // keeps the room about as loud as what goes in

}  // namespace

Room::Room(RoomSettings settings) : settings_(settings) {
    const float size = std::clamp(settings_.size, 0.f, 1.f);
    // Stays within 0.7 to 0.97: below 1 so that the combs die away, and so that Tail can divide by
    // its logarithm.
    feedback_ = 0.7f + 0.27f * size;
    const float scale = 0.55f + 0.45f * size;
    // The spread is added after scaling, so the right lines stay 23 samples longer at any size. At
    // size 0.5 the scale is 0.775, and 1116 becomes 864 on the left and 887 on the right.
    const auto length = [&](int samples, int spread) { return std::max(8, int(samples * scale) + spread); };
    for (int samples : kCombLengths) {
        left_combs_.push_back({std::vector<float>(length(samples, 0), 0.f)});
        right_combs_.push_back({std::vector<float>(length(samples, kRightSpread), 0.f)});
    }
    for (int samples : kPassLengths) {
        left_passes_.push_back({std::vector<float>(length(samples, 0), 0.f)});
        right_passes_.push_back({std::vector<float>(length(samples, kRightSpread), 0.f)});
    }
}

// Reads the oldest sample before overwriting it, which makes the delay exactly the line's length.
// The low pass sits inside the loop, so highs lose more on each round than lows do.
float Room::Run(Comb& comb, float in, float feedback, float damping) {
    const float out = comb.line[comb.at];
    comb.low = out * (1 - damping) + comb.low * damping;
    comb.line[comb.at] = in + comb.low * feedback;
    comb.at = (comb.at + 1) % comb.line.size();
    return out;
}

// A single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one line length apart.
float Room::Run(AllPass& pass, float in) {
    const float held = pass.line[pass.at];
    pass.line[pass.at] = in + held * 0.5f;
    pass.at = (pass.at + 1) % pass.line.size();
    return held - in;
}

// Moves the room on by one sample, so call it once per sample, in order. The combs run side by
// side and are summed; the all-passes follow in series, each fed by the one before.
void Room::Process(float in, float& left, float& right) {
    const float damping = std::clamp(settings_.damping, 0.f, 1.f) * 0.4f;
    const float fed = in * kInputGain;
    left = right = 0;
    for (Comb& comb : left_combs_) left += Run(comb, fed, feedback_, damping);
    for (Comb& comb : right_combs_) right += Run(comb, fed, feedback_, damping);
    for (AllPass& pass : left_passes_) left = Run(pass, left);
    for (AllPass& pass : right_passes_) right = Run(pass, right);
}

float Room::Tail() const {
    const float longest = static_cast<float>(right_combs_.back().line.size());
    return longest * std::log(0.001f) / std::log(feedback_) / kSampleRate;
}

void Echo(Signal& signal, float delay, float feedback, float mix) {
    const int gap = SampleCount(delay);
    if (gap <= 0 || signal.empty()) return;
    feedback = std::clamp(feedback, 0.f, 0.9f);
    // Feedback 0.5 needs 10 repeats to fall below 0.001. Zero is handled apart, since its formula
    // would give no repeats and leave no space for the single echo.
    const int repeats = feedback > 0 ? static_cast<int>(std::ceil(std::log(0.001f) / std::log(feedback))) : 1;
    const std::size_t dry_length = signal.size();
    signal.resize(dry_length + static_cast<std::size_t>(gap) * repeats, 0.f);
    Signal wet(signal.size(), 0.f);
    float low = 0;
    for (std::size_t i = gap; i < signal.size(); ++i) {
        const float dry = i - gap < dry_length ? signal[i - gap] : 0.f;
        // Each repeat a little darker, as a far wall would give it back.
        low += (dry + wet[i - gap] * feedback - low) * 0.5f;
        wet[i] = low;
    }
    // Mixed in only now, because the loop above still reads the dry signal; mixing there would
    // feed the echoes in twice.
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] += wet[i] * mix;
}

void Reverb(Signal& signal, float mix, RoomSettings settings) {
    if (mix <= 0 || signal.empty()) return;
    Room room(settings);
    const std::size_t dry_length = signal.size();
    signal.resize(dry_length + SampleCount(room.Tail()), 0.f);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        float left = 0, right = 0;
        // Past the dry end the room is fed silence, so that it can ring out.
        room.Process(i < dry_length ? signal[i] : 0.f, left, right);
        signal[i] += mix * 0.5f * (left + right);
    }
}

float SoftLimit(float sample, float knee) {
    const float magnitude = std::abs(sample);
    if (magnitude <= knee) return sample;
    const float room = 1 - knee;
    // The curve leaves the knee with slope 1, so there is no kink. With a knee of 0.8, a sample of
    // 1 becomes 0.8 + 0.2 * tanh(1), about 0.95.
    return std::copysign(knee + room * std::tanh((magnitude - knee) / room), sample);
}

void SoftLimit(Signal& signal, float knee) {
    for (float& sample : signal) sample = SoftLimit(sample, knee);
}

void FadeEdges(Signal& signal, float fade_in, float fade_out) {
    const auto ramp = [](int i, int length) {
        return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * float(i) / float(length));
    };
    const int size = static_cast<int>(signal.size());
    // At most half the signal each, so the two ramps never overlap on a short sound.
    const int in = std::min(SampleCount(fade_in), size / 2);
    const int out = std::min(SampleCount(fade_out), size / 2);
    for (int i = 0; i < in; ++i) signal[i] *= ramp(i, in);
    for (int i = 0; i < out; ++i) signal[size - 1 - i] *= ramp(i, out);
}

void TrimTail(Signal& signal, float floor_db) {
    // Relative to the peak: -60 dB keeps the end down to a thousandth of it. In a silent signal
    // the floor is 0 and every sample counts as below it, so the result is empty.
    const float floor = Peak(signal) * DbToGain(floor_db);
    std::size_t end = signal.size();
    while (end > 0 && std::abs(signal[end - 1]) <= floor) --end;
    signal.resize(end);
}

void Normalize(Signal& signal, float peak_db) {
    const float peak = Peak(signal);
    if (peak <= 0) return;
    const float gain = DbToGain(peak_db) / peak;
    for (float& sample : signal) sample *= gain;
}

// One gain for both sides keeps the stereo balance: peaks of 0.5 and 0.25 at -3 dB become about
// 0.71 and 0.35.
void Normalize(Signal& left, Signal& right, float peak_db) {
    const float peak = std::max(Peak(left), Peak(right));
    if (peak <= 0) return;
    const float gain = DbToGain(peak_db) / peak;
    for (float& sample : left) sample *= gain;
    for (float& sample : right) sample *= gain;
}

}  // namespace kit::synth
