#pragma once

namespace kit::synth {

// Loudness over a note's life, 0..1: attack, hold, decay to the sustain level, and after the note's length a release
// to silence. With sustain 0 it is a pluck or a ping. Decay and release fall exponentially and still land exactly on
// their level, so nothing ends on a step. All times in seconds.
struct Envelope {
    float attack = 0.004f;  // kept at 1 ms at least, and decay and release at 5 ms, so that nothing clicks
    float hold = 0;
    float decay = 0.2f;
    float sustain = 0;  // 0..1
    float release = 0.05f;
    float curve = 4;  // how fast decay and release fall at first; near 0 is straight

    // `length` is how long the note is held; the sound lasts until length + release.
    float At(float time, float length) const;
    float End(float length) const;
};

}  // namespace kit::synth
