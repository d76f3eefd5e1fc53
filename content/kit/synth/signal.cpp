/*
 * Adds one signal into another and measures the largest absolute sample.
 */
#include "content/kit/synth/signal.h"

#include <algorithm>

namespace kit::synth {

void MixInto(Signal& into, const Signal& from, int at, float gain) {
    // A negative start drops the whole signal, not just the part before zero.
    if (at < 0 || from.empty()) return;
    const std::size_t end = static_cast<std::size_t>(at) + from.size();
    if (into.size() < end) into.resize(end, 0.f);
    for (std::size_t i = 0; i < from.size(); ++i) into[at + i] += from[i] * gain;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace kit::synth
