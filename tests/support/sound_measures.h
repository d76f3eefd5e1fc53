#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

// What a test can hear of a signal: level, pitch and the strength of one frequency.
namespace tests {

// Every `stride`-th sample from `offset`: one channel of interleaved frames.
inline std::vector<float> Channel(const std::vector<float>& interleaved, int offset, int stride = 2) {
    std::vector<float> out;
    for (std::size_t i = offset; i < interleaved.size(); i += stride) out.push_back(interleaved[i]);
    return out;
}

inline float RmsOf(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / double(to - from)));
}

inline float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Upward zero crossings a second: the frequency of a plain tone.
inline float CrossingHz(const std::vector<float>& samples, int rate) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) crossings += samples[i - 1] < 0 && samples[i] >= 0;
    return samples.empty() ? 0.f : crossings * float(rate) / float(samples.size());
}

// The amplitude of one frequency (Goertzel), 1 for a full-scale sine at exactly that frequency.
inline float ToneLevel(const std::vector<float>& samples, float hz, int rate) {
    const double w = 2 * std::numbers::pi * hz / rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float sample : samples) {
        const double s0 = sample + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return samples.empty() ? 0.f : static_cast<float>(2 * std::sqrt(std::max(power, 0.0)) / double(samples.size()));
}

// The period in samples, from the strongest self-similarity between `min` and `max` samples of lag.
inline float PeriodOf(const std::vector<float>& samples, int min, int max) {
    const auto similarity = [&](int lag) {
        double sum = 0;
        for (std::size_t i = 0; i + lag < samples.size(); ++i) sum += double(samples[i]) * samples[i + lag];
        return sum;
    };
    int best = min;
    for (int lag = min; lag <= max; ++lag) {
        if (similarity(lag) > similarity(best)) best = lag;
    }
    // A parabola through the peak and its neighbours finds the fraction.
    const double a = similarity(best - 1), b = similarity(best), c = similarity(best + 1);
    const double bend = a - 2 * b + c;
    return static_cast<float>(best + (bend != 0 ? 0.5 * (a - c) / bend : 0));
}

}  // namespace tests
