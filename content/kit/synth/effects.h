#pragma once

#include <vector>

#include "content/kit/synth/signal.h"

namespace kit::synth {

// A short, soft room: parallel damped combs into all-passes, a little wider on the right than on the left.
struct RoomSettings {
    float size = 0.5f;     // 0..1; larger rooms ring longer
    float damping = 0.5f;  // 0..1; more damping rings darker
};

class Room {
public:
    explicit Room(RoomSettings settings = {});

    // The room's answer only, without the dry input.
    void Process(float in, float& left, float& right);
    // How long its answer stays above -60 dB, in seconds.
    float Tail() const;

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float low = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    static float Run(Comb& comb, float in, float feedback, float damping);
    static float Run(AllPass& pass, float in);

    RoomSettings settings_;
    float feedback_;
    std::vector<Comb> left_combs_, right_combs_;
    std::vector<AllPass> left_passes_, right_passes_;
};

// Mono in place: repeats of the signal `delay` seconds apart, each `feedback` as loud and a little darker.
void Echo(Signal& signal, float delay, float feedback, float mix);
// Mono in place, through a Room mixed in at `mix`; the signal grows by the room's tail.
void Reverb(Signal& signal, float mix, RoomSettings room = {});
// Leaves quiet samples alone and bends loud ones smoothly towards 1, so nothing clips.
float SoftLimit(float sample, float knee = 0.8f);
void SoftLimit(Signal& signal, float knee = 0.8f);
// Short ramps at both ends so that the first and last samples are silent.
void FadeEdges(Signal& signal, float fade_in = 0.003f, float fade_out = 0.006f);
// Cuts the end where it stays below `floor_db` under the peak, which nobody hears on a small speaker.
void TrimTail(Signal& signal, float floor_db = -60);
// Scales so that the peak is `peak_db` (about -3 dBFS by default); silence stays silent.
void Normalize(Signal& signal, float peak_db = -3);
void Normalize(Signal& left, Signal& right, float peak_db = -3);

}  // namespace kit::synth
