#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/synth/notes.h"
#include "content/kit/synth/signal.h"
#include "engine/audio/audio_clip.h"

namespace kit::synth {

// Plays one note of `seconds` at `hz` (0 for drums), loudness 0..1, into a signal that starts with the note and ends
// when its sound does.
using Instrument = std::function<Signal(float hz, float seconds, float velocity)>;

// One step of a pattern: the notes that start there and for how many steps they sound.
struct Step {
    std::vector<float> hz;  // empty for a rest; one 0 for a drum hit
    int steps = 1;
    float velocity = 1;
};

// Patterns are text, one token a step, separated by spaces; bar lines '|' may stand between tokens for the reader.
//   .          a rest
//   -          holds the note before for one more step
//   5  b3  #4  a degree of the song's scale, flat or sharp; ' after it goes up an octave and , down, as in 5' or 1,
//   C4  F#3    a note by name
//   1+3+5      notes together
//   x  o       a drum hit, full or soft
// Throws std::invalid_argument, naming the token, on anything else.
std::vector<Step> ParsePattern(std::string_view pattern, const Scale& scale);

// `text` written `times` over, for a pattern that changes only in its last bars.
std::string Repeat(const std::string& text, int times);

// One instrument's line, repeated to fill the song.
struct Part {
    std::string name;
    Instrument instrument;
    std::string pattern;
    int steps_per_beat = 2;  // 2 gives eighth notes
    float gain = 1;          // linear
    float pan = 0;           // -1 left .. 1 right
    float reverb = 0.2f;     // how much of it goes to the room, 0..1
};

struct Song {
    float bpm = 100;
    int beats_per_bar = 4;
    int bars = 16;
    Scale scale;
    std::vector<Part> parts;
    float reverb_size = 0.6f;  // 0..1
    float peak_db = -3;

    float Seconds() const { return bars * beats_per_bar * 60 / bpm; }
};

struct StereoSignal {
    Signal left, right;
};

// Exactly the song's length, as a loop: whatever rings past the end is folded back into the start, so the loop point
// has no seam.
StereoSignal RenderSong(const Song& song);
// In 16 bits: half the memory of floats for a long track, and half the copying when it first plays.
engine::Pcm ToPcm(const StereoSignal& stereo);

}  // namespace kit::synth
