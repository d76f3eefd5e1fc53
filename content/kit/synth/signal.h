#pragma once

#include <cmath>
#include <vector>

namespace kit::synth {

// Everything the synthesiser makes runs at one rate, mono unless it says otherwise.
inline constexpr int kSampleRate = 44100;  // Hz
using Signal = std::vector<float>;

inline int SampleCount(float seconds) { return seconds > 0 ? static_cast<int>(std::lround(seconds * kSampleRate)) : 0; }

// Adds `from` into `into` starting at sample `at`, growing `into` as needed.
void MixInto(Signal& into, const Signal& from, int at = 0, float gain = 1);
float Peak(const Signal& signal);
inline float DbToGain(float db) { return std::pow(10.f, db / 20); }

}  // namespace kit::synth
