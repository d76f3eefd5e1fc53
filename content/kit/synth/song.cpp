/*
 * Turns a song's pattern texts into a stereo loop and then into 16-bit samples. RenderSong parses
 * each part into steps, plays them through its instrument into a mono line, and adds that line to
 * the panned mix and to one send shared by all parts. The room runs once over the finished send,
 * then the tail is folded back and the level set.
 */
#include "content/kit/synth/song.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "content/kit/synth/effects.h"

namespace kit::synth {
namespace {

// The tokens are views into `text`, which must outlive them. Bar lines count as spaces, so they
// never take up a step.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t\n|", at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find_first_of(" \t\n|", start), text.size());
        tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

float ParseNote(std::string_view text, const Scale& scale, std::string_view token) {
    const auto fail = [&] { throw std::invalid_argument("Not a step of a pattern: '" + std::string(token) + "'"); };
    if (text.empty()) fail();
    // Capital letters are names and a lower-case b is a flat, so the two cannot be confused. For a
    // degree such as b3', the order is fixed: accidentals, digits, octave marks.
    if (text[0] >= 'A' && text[0] <= 'G') return NoteHz(text);
    std::size_t at = 0;
    int sharps = 0;
    for (; at < text.size() && (text[at] == '#' || text[at] == 'b'); ++at) sharps += text[at] == '#' ? 1 : -1;
    int degree = 0;
    const std::size_t digits = at;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) degree = degree * 10 + (text[at] - '0');
    if (at == digits) fail();
    int octaves = 0;
    for (; at < text.size() && (text[at] == '\'' || text[at] == ','); ++at) octaves += text[at] == '\'' ? 1 : -1;
    if (at != text.size()) fail();
    return scale.DegreeHz(degree, sharps, octaves);
}

}  // namespace

std::vector<Step> ParsePattern(std::string_view pattern, const Scale& scale) {
    std::vector<Step> steps;
    Step* sounding = nullptr;  // stays valid: the vector never grows past its reserve
    const std::vector<std::string_view> tokens = Tokens(pattern);
    steps.reserve(tokens.size());
    for (std::string_view token : tokens) {
        // Every token adds a step, even a hold, so that an index is also a position in time. "5 -
        // - ." gives four steps: the first lasts 3 and the others have no notes. A hold after a
        // rest stays silent.
        Step& step = steps.emplace_back();
        if (token == ".") {
            sounding = nullptr;
        } else if (token == "-") {
            if (sounding) ++sounding->steps;
        } else if (token == "x" || token == "o") {
            step.hz = {0};
            step.velocity = token == "x" ? 1.f : 0.5f;
            sounding = &step;
        } else {
            // The bound includes the token's size so that a trailing '+', as in "1+", yields an
            // empty note, which ParseNote refuses.
            for (std::size_t at = 0; at <= token.size();) {
                const std::size_t plus = std::min(token.find('+', at), token.size());
                step.hz.push_back(ParseNote(token.substr(at, plus - at), scale, token));
                at = plus + 1;
            }
            sounding = &step;
        }
    }
    return steps;
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text + ' ';
    return out;
}

StereoSignal RenderSong(const Song& song) {
    // 16 bars of 4 beats at 112 bpm come to 1512000 samples.
    const int loop = static_cast<int>(std::lround(60.0 * kSampleRate * song.bars * song.beats_per_bar / song.bpm));
    StereoSignal mix;
    Signal send;  // what goes to the room
    for (const Part& part : song.parts) {
        const std::vector<Step> steps = ParsePattern(part.pattern, song.scale);
        if (steps.empty()) continue;
        const int per_beat = std::max(part.steps_per_beat, 1);
        const float step_seconds = 60 / song.bpm / per_beat;
        // In double precision, so that every repeat of a bar lands on the same samples.
        const double step_samples = 60.0 * kSampleRate / (double(song.bpm) * per_beat);
        const int count = song.bars * song.beats_per_bar * per_beat;
        Signal line;
        // Instruments are pure, and songs repeat themselves: each different note is rendered once.
        std::map<std::tuple<float, int, float>, Signal> notes;
        for (int i = 0; i < count; ++i) {
            // A pattern shorter than the song starts over, and one that is longer is cut off at
            // `count` steps.
            const Step& step = steps[i % steps.size()];
            for (float hz : step.hz) {
                auto [note, fresh] = notes.try_emplace({hz, step.steps, step.velocity});
                if (fresh) note->second = part.instrument(hz, step.steps * step_seconds, step.velocity);
                // Rounding from i each time keeps errors from adding up: at 112 bpm an eighth is
                // 11812.5 samples, so the second step starts at 11813 and the third at exactly
                // 23625.
                MixInto(line, note->second, static_cast<int>(std::lround(i * step_samples)));
            }
        }
        // Equal power across the field.
        const float angle = (std::clamp(part.pan, -1.f, 1.f) + 1) * std::numbers::pi_v<float> / 4;
        // The root of 2 makes the centre neutral: there both channels get the part's gain
        // unchanged, while hard left gets 1.41 times it and the right nothing.
        MixInto(mix.left, line, 0, part.gain * std::cos(angle) * std::numbers::sqrt2_v<float>);
        MixInto(mix.right, line, 0, part.gain * std::sin(angle) * std::numbers::sqrt2_v<float>);
        MixInto(send, line, 0, part.gain * part.reverb);
    }

    Room room({.size = song.reverb_size});
    // The room needs silence fed in after the send ends, or its tail would be cut. The loop length
    // is a minimum, so a song with no notes still has its full duration.
    const std::size_t length = std::max({mix.left.size(), send.size() + SampleCount(room.Tail()), std::size_t(loop)});
    mix.left.resize(length, 0.f);
    mix.right.resize(length, 0.f);
    for (std::size_t i = 0; i < length; ++i) {
        float left = 0, right = 0;
        room.Process(i < send.size() ? send[i] : 0.f, left, right);
        mix.left[i] += left;
        mix.right[i] += right;
    }

    // Whatever rings past the end sounds again over the start, as it will when the loop comes round.
    for (Signal* channel : {&mix.left, &mix.right}) {
        // The modulo also wraps a tail longer than the loop itself. Reads lie at or past `loop`
        // and writes before it, so no sample is added twice.
        for (std::size_t i = loop; i < channel->size(); ++i) (*channel)[i % loop] += (*channel)[i];
        channel->resize(loop);
    }
    // Limiting works sample by sample, so it keeps the loop seamless.
    Normalize(mix.left, mix.right, 0);
    // The threshold applies to a mix already brought to 0 dB, so it bites equally on quiet and
    // loud songs. Limiting changes the peak, hence the second Normalize.
    SoftLimit(mix.left, 0.7f);
    SoftLimit(mix.right, 0.7f);
    Normalize(mix.left, mix.right, song.peak_db);
    return mix;
}

engine::Pcm ToPcm(const StereoSignal& stereo) {
    // Clamping comes first, as a sample beyond full scale would not fit in 16 bits. Scaling by
    // 32767 maps -1 and 1 symmetrically.
    const auto quantise = [](float sample) {
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
    };
    std::vector<std::int16_t> interleaved(stereo.left.size() * 2);
    for (std::size_t i = 0; i < stereo.left.size(); ++i) {
        interleaved[2 * i] = quantise(stereo.left[i]);
        // The left channel sets the length, and a shorter right one is filled out with silence.
        interleaved[2 * i + 1] = quantise(i < stereo.right.size() ? stereo.right[i] : 0.f);
    }
    return {.channels = 2, .sample_rate = kSampleRate, .samples = std::move(interleaved)};
}

}  // namespace kit::synth
