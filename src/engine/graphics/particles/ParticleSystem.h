#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

class Sprite;

/// Emits and draws small sprites that drift through the scene on the game clock, free of their object once they are
/// out. It has a random stream of its own, so it never changes what the game draws from the shared one.
/// docs/content/animation.md lists its fields.
class ParticleSystem final : public Renderer {
public:
    enum class Shape { Edge, Circle };
    BOOST_DESCRIBE_NESTED_ENUM(Shape, Edge, Circle)

    /// Starts emitting, with the burst.
    void Play();
    /// Removes the particles that are out.
    void Clear();
    /// Starts afresh, as if it had been playing for so long.
    void Simulate(double seconds);
    int particleCount() const { return static_cast<int>(_particles.size()); }

    /// While off, the particles that are out live on.
    bool emissionEnabled() const { return _emissionEnabled; }
    void setEmissionEnabled(bool enabled) { _emissionEnabled = enabled; }
    /// The least and the most.
    Vec2 startSpeed() const { return _speed; }
    void setRate(float perSecond) { _rate = perSecond; }
    void setMaxParticles(int count) { _maxParticles = count; }
    void setRadius(float radius) { _radius = radius; }
    void setStartLifetime(float seconds) { _lifetime = Vec2(seconds); }
    void setStartColor(const Gradient& colors) { _startColor = colors; }
    void setGravityModifier(float scale) { _gravityModifier = scale; }
    void setNoiseAmount(float distance) { _noise = distance; }

    void Submit(DrawList& list) override;
    std::optional<Rect> WorldBounds() const override;

private:
    struct Particle {
        Vec2 position{0.0f};
        Vec2 velocity{0.0f};
        Color color{1.0f};
        float age = 0.0f;
        float lifetime = 0.0f;
        float size = 1.0f;
        float spin = 0.0f;
        float seed = 0.0f;
    };

    void OnEnable() override;
    void OnLateUpdate() override;
    void Step(float deltaTime);
    void Emit(int count);
    Vec2 Wander(const Particle& particle) const;

    Handle<Sprite> _sprite;
    float _rate = 0.0f;
    int _burst = 0;
    int _maxParticles = 200;
    Shape _shape = Shape::Edge;
    float _radius = 0.0f;
    float _spread = 0.0f;
    Vec2 _speed{1.0f};
    Vec2 _lifetime{1.0f};
    Vec2 _size{1.0f};
    Vec2 _spin{0.0f};
    Gradient _startColor;
    float _gravityModifier = 0.0f;
    float _drag = 0.0f;
    float _noise = 0.0f;
    float _noiseFrequency = 1.0f;
    Curve _sizeOverLife = Curve::Constant(1.0f);
    Curve _alphaOverLife = Curve::Constant(1.0f);
    bool _alignToMotion = false;
    Handle<Transform> _box;
    bool _maskable = false;
    bool _playOnEnable = true;
    bool _emissionEnabled = true;

    RandomGenerator _random;
    std::vector<Particle> _particles;
    Rect _bounds;
    bool _playing = false;
    bool _starting = false;  ///< The burst waits for the frame's end, by when the object is in its place.
    float _owed = 0.0f;      ///< The fraction of a particle that the rate has not yet delivered.
    float _shownNoise = 0.0f;

    BOOST_DESCRIBE_CLASS(ParticleSystem, (Renderer), (), (),
                         (_sprite, _rate, _burst, _maxParticles, _shape, _radius, _spread, _speed, _lifetime, _size,
                          _spin, _startColor, _gravityModifier, _drag, _noise, _noiseFrequency, _sizeOverLife,
                          _alphaOverLife, _alignToMotion, _box, _maskable, _playOnEnable, _emissionEnabled))
};

}
