/*
 * Moves particles at each late update while playing, emits a burst at the start and a steady flow
 * after it, and hands them to the draw list. Step does the work in order: start, emit, ease the
 * noise, move, measure the bounds, erase. Simulate clears and runs the same steps ahead in one go.
 * Submit reads what the last step left and applies the noise offset, fades and curves to the drawn
 * copy, without changing the particles.
 */
#include "engine/graphics/particles/ParticleSystem.h"

#include "engine/core/Noise.h"
#include "engine/data/Register.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/particles/ParticleMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine {

ENGINE_REGISTER(ParticleSystem, "ParticleSystem");

namespace {

constexpr int kParticleLimit = 4096;
constexpr float kCatchUpStep = 0.05f;
constexpr float kLongestCatchUp = 30.0f;
/// A change of the noise takes about a second to show, or every particle would jump.
constexpr float kNoiseChangeRate = 2.0f;
constexpr float kSeedRange = 200.0f;
/// Beyond the box a particle fades out over this distance.
constexpr float kBoxFade = 0.4f;

/// 0 inside the object's unit square.
float DistanceOutside(const Affine& box, const Affine& toBox, Vec2 point) {
    // What the clamp cuts off is turned back into world units, so the fade is as wide on a large
    // box as on a small one. A local x of 0.8 in a box scaled by 2 leaves 0.3, which is 0.6 in the
    // world.
    const Vec2 local = toBox.Point(point);
    return glm::length(box.Vector(local - glm::clamp(local, -0.5f, 0.5f)));
}

/// 0 inside a mask, and 1 well clear of them all.
float Unmasked(Vec2 point) {
    // Starting at the fade distance caps the result at 1, which is also the answer when there are
    // no masks. The nearest mask decides: 0.1 away from it gives 0.25.
    float distance = kBoxFade;
    for (const ParticleMask* mask : ParticleMask::All()) {
        if (!mask) continue;
        const Affine& box = mask->transform().matrix();
        distance = std::min(distance, DistanceOutside(box, box.Inverse(), point));
    }
    return distance / kBoxFade;
}

}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Clear();
    // Makes Play see a fresh start, or a system with a positive rate would get no burst.
    _playing = false;
    if (_playOnEnable) Play();
}

void ParticleSystem::Play() {
    // With a positive rate, playing again while already playing adds no second burst. A system
    // that lives by its burst alone fires again at every call, though calls before the next step
    // merge into one.
    _starting = _starting || !_playing || _rate <= 0.0f;
    _playing = true;
}

void ParticleSystem::Clear() {
    _particles.clear();
    _owed = 0.0f;
}

void ParticleSystem::Simulate(double seconds) {
    Clear();
    _playing = _starting = true;
    // What was emitted longer ago than a lifetime has gone.
    const auto needed = static_cast<float>(std::min<double>(seconds, std::min(_lifetime.y, kLongestCatchUp)));
    // Rounds up to whole steps: 0.12 seconds takes 3 steps and so covers 0.15. With zero seconds
    // no step runs, and the burst waits for the next late update.
    for (int step = CeilToInt(needed / kCatchUpStep); step > 0; --step) Step(kCatchUpStep);
}

void ParticleSystem::OnLateUpdate() {
    if (_playing) Step(Time::deltaTime());
}

void ParticleSystem::Step(float deltaTime) {
    if (std::exchange(_starting, false)) {
        // By its place, so that neighbours differ and a run repeats.
        _random.Seed(ToInt(glm::dot(transform().position2D(), Vec2(7919.0f, 613.0f))));
        // A start takes the noise at its full value; later changes are eased in below.
        _shownNoise = _noise;
        // With emission off the burst is lost rather than kept for later, as the flag is already
        // cleared.
        if (_emissionEnabled) Emit(_burst);
    }
    if (_emissionEnabled) {
        // At a rate of 30 and a step of 0.05, 1.5 is owed: one particle goes out and 0.5 is
        // carried over. Whole particles that find no room are not made up for later.
        _owed += std::max(_rate, 0.0f) * deltaTime;
        Emit(FloorToInt(_owed));
        _owed -= std::floor(_owed);
    }
    _shownNoise = Lerp(_shownNoise, _noise, kNoiseChangeRate * deltaTime);

    // Begins as a point at the object, so there are bounds even with no particles out.
    _bounds = Rect::FromCenter(transform().position2D(), Vec2(0.0f));
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.velocity += Physics::kGravity * _gravityModifier * deltaTime;
        // Dividing slows a particle without ever turning it back, however long the step: a drag of
        // 2 over half a second halves the velocity.
        particle.velocity /= 1.0f + std::max(_drag, 0.0f) * deltaTime;
        particle.position += particle.velocity * deltaTime;
        _bounds = _bounds.Including(particle.position);
    }
    const Affine box = _box ? _box->matrix() : Affine();
    // Whatever survives has a lifetime above its age, so Submit can divide by the lifetime.
    std::erase_if(_particles, [&, toBox = box.Inverse()](const Particle& particle) {
        return particle.age >= particle.lifetime || (_box && DistanceOutside(box, toBox, particle.position) > kBoxFade);
    });
}

void ParticleSystem::Emit(int count) {
    // A negative maximum counts as zero, which also keeps the cast valid.
    const int room = Clamp(_maxParticles, 0, kParticleLimit);
    _particles.reserve(static_cast<std::size_t>(room));
    const auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };

    for (; count > 0 && particleCount() < room; --count) {
        Particle& particle = _particles.emplace_back();
        Vec2 heading = transform().up();
        // Drawn for a circle too, where it is then replaced. The seeded stream repeats only while
        // the order of draws stays the same.
        Vec2 offset = transform().right() * within({-_radius, _radius});
        if (_shape == Shape::Circle) {
            heading = Direction(within({0.0f, 360.0f}));
            // The root spreads particles evenly over the area: a draw of 0.25 lands at half the
            // radius, which encloses a quarter of the disc.
            offset = heading * _radius * std::sqrt(_random.Value());
        }
        particle.position = transform().position2D() + offset;
        particle.velocity = Rotated(heading, within(Vec2(-0.5f, 0.5f) * _spread));
        particle.velocity *= within(_speed);
        particle.color = _startColor.Evaluate(_random.Value());
        particle.lifetime = within(_lifetime);
        particle.size = within(_size);
        particle.spin = within(_spin);
        particle.seed = within({0.0f, kSeedRange});
    }
}

Vec2 ParticleSystem::Wander(const Particle& particle) const {
    if (_shownNoise == 0.0f) return Vec2(0.0f);
    const float time = particle.age * _noiseFrequency;
    // The second sample swaps the axes and shifts the seed past the first one's range, so that x
    // and y wander independently.
    const Vec2 noise(PerlinNoise(time, particle.seed), PerlinNoise(particle.seed + kSeedRange, time));
    // Maps 0 to 1 onto -1 to 1, and grows from nothing at birth so that a particle starts where it
    // was emitted. At a frequency of 0.5 that takes two seconds.
    return (2.0f * noise - 1.0f) * _shownNoise * Clamp01(time);
}

std::optional<Rect> ParticleSystem::WorldBounds() const {
    // The diagonal is used because a sprite may be turned. The noise is added here since it shifts
    // the drawn position and not the stored one.
    const float extent = _sprite ? glm::length(_sprite->bounds().size()) * _size.y : 0.0f;
    return _bounds.Expanded(std::abs(_shownNoise) + extent);
}

void ParticleSystem::Submit(DrawList& list) {
    if (!_sprite) return;
    const Affine box = _box ? _box->matrix() : Affine();
    const Affine toBox = box.Inverse();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        Color color = particle.color;
        color.a *= _alphaOverLife.Evaluate(life);
        if (_box) color.a *= 1.0f - DistanceOutside(box, toBox, particle.position) / kBoxFade;
        if (_maskable) color.a *= Unmasked(particle.position);

        // Sprites are taken to point up, so motion straight up needs no turn.
        const float heading = _alignToMotion ? AngleOf(particle.velocity) - 90.0f : 0.0f;
        // Without alignment the seed acts as a head start in time, so that spinning particles
        // differ in angle from birth.
        const float turn = particle.spin * (particle.age + (_alignToMotion ? 0.0f : particle.seed));
        const Vec2 size(particle.size * _sizeOverLife.Evaluate(life));
        list.AddSprite(paint(), *_sprite, Affine::From(particle.position + Wander(particle), heading + turn, size),
                       color);
    }
}

}
