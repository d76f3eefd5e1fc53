#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/draw_mesh.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

struct FloatRange {
    float min = 0;
    float max = 0;
};

enum class EmitShape {
    Cone,    // from a disc of `radius` along +z, spreading by up to `cone_angle`
    Sphere,  // from inside a ball of `radius`, outwards
    Box,     // from inside `box_size`, along +z
};

// Camera-facing quads that are born, move and fade. Simulated in its update (headless too), drawn in the
// transparent queue with DefaultParticleMaterial unless given a material.
class ParticleSystem : public Component, private DrawnEffect {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;       // seconds lived
        float lifetime = 1;  // seconds it was born with
        float size = 1;
        float spin = 0;
        Color color;
    };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 10;
    };

    bool play_on_start = true;
    bool looping = true;
    float duration = 5;        // seconds of one cycle
    float emission_rate = 10;  // particles a second
    std::vector<Burst> bursts;
    int max_particles = 400;

    FloatRange lifetime{1, 1.5f};       // seconds
    FloatRange start_speed{1, 2};       // world units a second
    FloatRange start_size{0.2f, 0.3f};  // world units
    FloatRange start_spin{0, 0};        // degrees
    Color start_color_a;                // each particle starts between these two
    Color start_color_b;
    Curve size_over_life = Curve::Constant(1);  // a multiplier over 0..1 of the life
    Gradient color_over_life;                   // multiplies the start colour
    Vec3 gravity{0, 0, 0};                      // world units a second squared
    float drag = 0;                             // fraction of speed lost a second

    EmitShape shape = EmitShape::Cone;
    float cone_angle = 25;  // degrees
    float radius = 0.2f;    // world units
    Vec3 box_size{1, 1, 1};

    bool world_space = true;  // false moves the particles with the object
    bool unscaled_time = false;
    std::shared_ptr<Material> material;
    std::uint64_t seed = 1;

    void Play();
    void Stop();  // no more births; the living ones finish
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Where the living particles are, with their start sizes, in the world; the object's position when none live.
    Bounds WorldBounds() const;

    // The living particles into `buffer`, grown to fit; gives how many. SetParticles writes the first `count` back.
    int GetParticles(std::vector<Particle>& buffer) const;
    void SetParticles(const std::vector<Particle>& buffer, int count);

    // Moves time on by `seconds`; the update does this with the frame's delta.
    void Simulate(float seconds);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void BuildDraw() override;
    void Spawn();

    std::vector<Particle> particles_;
    RandomStream random_{1};
    bool seeded_ = false;
    bool playing_ = false;
    float cycle_time_ = 0;
    float emit_debt_ = 0;
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
