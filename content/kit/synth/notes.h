#pragma once

#include <string_view>
#include <vector>

namespace kit::synth {

// "A4" is 440 Hz; "C4" is middle C; sharps and flats as "F#3" and "Bb2". Throws std::invalid_argument on bad text.
float NoteHz(std::string_view name);
float SemitonesUp(float hz, float semitones);

// Degrees counted from 1 at the root, in octaves upwards as they pass the last step.
struct Scale {
    float root_hz = 261.63f;                       // C4
    std::vector<int> steps{0, 2, 4, 5, 7, 9, 11};  // semitones above the root; major by default

    static Scale Major(std::string_view root);
    static Scale Pentatonic(std::string_view root);

    // Degree 1 is the root; 8 is the root an octave up, 0 the step below it. `sharps` raises by semitones.
    float DegreeHz(int degree, int sharps = 0, int octaves = 0) const;
};

}  // namespace kit::synth
