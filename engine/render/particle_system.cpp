/*
 * Runs an emitter from births through motion to the quads that show it. Each update passes the
 * frame's delta to Simulate, which ages and moves the living, drops the expired and, while
 * playing, spawns through Emit. The late update queues the system with DrawEffect, and BuildDraw
 * later turns particles_ into one mesh facing the main camera. Play, Spawn and a non-empty
 * SetParticles wake the system; OnUpdate lets it idle once nothing plays or lives.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/effect_material.h"
#include "engine/render/ribbon.h"

namespace engine {

namespace {

float Pick(RandomStream& random, FloatRange range) { return random.Float(range.min, range.max); }

}  // namespace

void ParticleSystem::Play() {
    if (!playing_) cycle_time_ = 0;
    playing_ = true;
    SetIdle(false);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
    particles_.clear();
    emit_debt_ = 0;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    if (buffer.size() < particles_.size()) buffer.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), buffer.begin());
    return static_cast<int>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
    const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(buffer.size())));
    particles_.assign(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
    if (n > 0) SetIdle(false);
}

void ParticleSystem::Emit(int count) {
    // Births over the limit are dropped, not put off: with 398 of 400 alive, Emit(10) adds 2.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    SetIdle(false);
    // The seed is read at the first birth, so it can be set until then; changing it later has no
    // effect.
    if (!seeded_) {
        random_ = RandomStream(seed);
        seeded_ = true;
    }
    Particle particle;
    Vec3 local_position;
    Vec3 direction = kForward;
    switch (shape) {
        case EmitShape::Cone: {
            const Vec2 disc = random_.InsideUnitCircle() * radius;
            local_position = {disc.x, disc.y, 0};
            const float tilt = random_.Float(0, cone_angle) * kDegToRad;
            const float turn = random_.Float(0, 2 * kPi);
            direction = {std::sin(tilt) * std::cos(turn), std::sin(tilt) * std::sin(turn), std::cos(tilt)};
            break;
        }
        case EmitShape::Sphere:
            local_position = random_.InsideUnitSphere() * radius;
            direction = Normalized(local_position);
            // A point at the very centre, as every one is when radius is 0, has no outward
            // direction, so a random one replaces the zero vector.
            if (direction == Vec3{}) direction = random_.OnUnitSphere();
            break;
        case EmitShape::Box:
            local_position = {random_.Float(-0.5f, 0.5f) * box_size.x, random_.Float(-0.5f, 0.5f) * box_size.y,
                              random_.Float(-0.5f, 0.5f) * box_size.z};
            break;
    }
    const Vec3 velocity = direction * Pick(random_, start_speed);
    if (world_space) {
        particle.position = object().ToWorld(local_position);
        particle.velocity = object().DirectionToWorld(velocity);
    } else {
        particle.position = local_position;
        particle.velocity = velocity;
    }
    // BuildDraw divides by the lifetime, so it must stay above zero.
    particle.lifetime = std::max(Pick(random_, lifetime), 1e-3f);
    particle.size = Pick(random_, start_size);
    particle.spin = Pick(random_, start_spin);
    particle.color = Lerp(start_color_a, start_color_b, random_.Value());
    particles_.push_back(particle);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) return;
    // Local particles feel gravity in the object's frame, so that it still pulls down.
    const Vec3 pull = world_space ? gravity : object().DirectionToLocal(gravity);
    // Clamped so that a long step stops a particle instead of reversing it: a drag of 2 keeps 0.8
    // of the speed over 0.1 s and none over 1 s.
    const float keep = std::max(0.f, 1 - drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * keep;
        particle.position += particle.velocity * seconds;
    }
    // Done before the births, so that the dead free room under max_particles.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!playing_) return;
    const float before = cycle_time_;
    cycle_time_ += seconds;
    for (const Burst& burst : bursts) {
        // The window includes its start but not its end, so a burst on the border of two steps
        // fires once.
        if (burst.time >= before && burst.time < cycle_time_) Emit(burst.count);
    }
    emit_debt_ += emission_rate * seconds;
    // Only whole particles are born and the fraction carries over: at 10 a second, a step of 0.25
    // s owes 2.5 and gives 2, and the next owes 3 and gives 3.
    const int births = static_cast<int>(emit_debt_);
    emit_debt_ -= births;
    Emit(births);
    if (cycle_time_ >= duration) {
        if (looping) {
            // With a duration of 5, a time of 5.02 wraps to 0.02. The next step's window opens
            // there, so bursts before it must fire now. The floor keeps fmod from a zero divisor.
            cycle_time_ = std::fmod(cycle_time_, std::max(duration, 1e-3f));
            // Bursts at the very start of the next cycle.
            for (const Burst& burst : bursts) {
                if (burst.time < cycle_time_) Emit(burst.count);
            }
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::OnStart() {
    if (play_on_start) Play();
}

void ParticleSystem::OnUpdate() {
    Simulate(unscaled_time ? Time::UnscaledDelta() : Time::Delta());
    // Most of a scene's emitters wait spent for their next play; the frame need not visit them meanwhile.
    SetIdle(!IsAlive());
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty()) return {object().Position(), object().Position()};
    const auto world = [&](const Particle& particle) {
        const Vec3 at = world_space ? particle.position : object().ToWorld(particle.position);
        return Bounds::Around(at, Vec3{particle.size});
    };
    Bounds bounds = world(particles_.front());
    for (const Particle& particle : particles_) bounds.Include(world(particle));
    return bounds;
}

void ParticleSystem::OnLateUpdate() {
    if (!particles_.empty()) DrawEffect(*this, *this);
}

void ParticleSystem::BuildDraw() {
    if (particles_.empty()) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Mesh& mesh = ribbon::Begin(mesh_, "Particles");
    // World-space particles are already placed. Local ones get the object's matrix at the draw, so
    // the camera's axes are first turned by the inverse rotation; the two cancel and the quads
    // still face the camera.
    const Mat4 placement = world_space ? Mat4{1} : object().WorldMatrix();
    // The camera's axes in the particles' frame.
    const Quat to_frame = world_space ? Quat{1, 0, 0, 0} : Inverse(object().Rotation());
    const Vec3 right = to_frame * camera->object().Right();
    const Vec3 up = to_frame * camera->object().Up();
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * size_over_life.Evaluate(life);
        const Color color = particle.color * color_over_life.Evaluate(life);
        ribbon::AppendQuad(mesh, particle.position, {size, size}, color, right, up, particle.spin);
    }
    ribbon::Finish(mesh);
    DrawMesh(mesh_, material ? material : DefaultParticleMaterial(), placement, {.layer = object().layer});
}

}  // namespace engine
