/*
 * Turns note names and scale degrees into frequencies in equal temperament. NoteHz measures from
 * A4 at 440 Hz, and a Scale keeps the root it returns, from which DegreeHz climbs or descends by
 * semitones.
 */
#include "content/kit/synth/notes.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kit::synth {
namespace {

constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A..G above C

}  // namespace

float SemitonesUp(float hz, float semitones) { return hz * std::pow(2.f, semitones / 12); }

float NoteHz(std::string_view name) {
    const auto fail = [&] { throw std::invalid_argument("Not a note: '" + std::string(name) + "'"); };
    if (name.empty() || name[0] < 'A' || name[0] > 'G') fail();
    int semitone = kLetterSemitones[name[0] - 'A'];
    std::size_t at = 1;
    for (; at < name.size() && (name[at] == '#' || name[at] == 'b'); ++at) semitone += name[at] == '#' ? 1 : -1;
    if (at == name.size() || at + 1 != name.size() || name[at] < '0' || name[at] > '9') fail();
    const int octave = name[at] - '0';
    // MIDI numbers put C4 at 60 and A4 at 69. For "Bb2", B gives 11, the flat makes it 10, and (2
    // + 1) * 12 + 10 is 46.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.f * std::pow(2.f, float(midi - 69) / 12);
}

Scale Scale::Major(std::string_view root) { return {NoteHz(root), {0, 2, 4, 5, 7, 9, 11}}; }

Scale Scale::Pentatonic(std::string_view root) { return {NoteHz(root), {0, 2, 4, 7, 9}}; }

float Scale::DegreeHz(int degree, int sharps, int octaves) const {
    const int count = static_cast<int>(steps.size());
    const int from_root = degree - 1;
    // Floor division, so that degree 0 is the step just below the root.
    const int octave = from_root >= 0 ? from_root / count : -((-from_root + count - 1) / count);
    // Always 0..count - 1: in a major scale degree 0 gives octave -1 and index 6, so 11 - 12 is
    // one semitone below the root.
    const int index = from_root - octave * count;
    return SemitonesUp(root_hz, float(steps[index] + 12 * (octave + octaves) + sharps));
}

}  // namespace kit::synth
