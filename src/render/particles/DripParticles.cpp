/*
 * Moves and resizes a few metaball circles by hand, with no physics. Setup builds the circles once
 * and restarts the drops on later calls; OnUpdate then ages each drop and sends it back to the
 * blob when its life is over.
 */
#include "render/particles/DripParticles.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"

namespace Pelmo::Game {

ENGINE_REGISTER(DripParticles, "DripParticles");

using Engine::Vec2;
namespace Random = Engine::Random;

namespace {

constexpr float kBlobReach = 2.0f;
constexpr float kDropReach = 3.0f;

}

void DripParticles::Setup() {
    const Vec2 origin = transform().position2D();
    if (_circles.empty()) {
        _drops.resize(static_cast<std::size_t>(_particleCount));
        // OnUpdate pairs circle i with drop i and finds the blob at index _drops.size(), so the
        // drops must be created first.
        for (std::size_t i = 0; i < _drops.size(); ++i) _circles.Create(origin, 0.0f, kDropReach, _color);
        _circles.Create(origin, _radius, kBlobReach, _color);
        _circles.SetActive(_active);
        // OnEnable may have run while the group was still empty. A disabled component leaves this
        // to its next OnEnable.
        if (IsActiveAndEnabled()) _circles.Register();
    }
    for (std::size_t i = 0; i < _circles.size(); ++i) _circles[i].position = origin;
    for (Drop& drop : _drops) {
        drop = {Engine::Time::time(), Random::Range(_minLifetime, _maxLifetime), Random::Range(_minSize, _maxSize)};
    }
}

void DripParticles::setActive(bool active) {
    _active = active;
    _circles.SetActive(active);
}

void DripParticles::OnUpdate() {
    if (_circles.empty()) return;
    const Vec2 origin = transform().position2D();
    const double now = Engine::Time::time();
    _circles[_drops.size()].position = origin;

    for (std::size_t i = 0; i < _drops.size(); ++i) {
        Drop& drop = _drops[i];
        MetaballCircle& circle = _circles[i];
        // A lifetime of 0 or less counts as over, which avoids the division and restarts the drop
        // every frame.
        const float life = drop.lifetime > 0.0f ? static_cast<float>(now - drop.spawnTime) / drop.lifetime : 1.0f;
        circle.position += transform().up() * _speed * _speedCurve.Evaluate(life) * Engine::Time::deltaTime();
        circle.setRadius(drop.size * _sizeCurve.Evaluate(life));
        if (life < 1.0f) continue;

        // The radius set above belongs to the ended life, 0 with the default size curve, so the
        // jump back does not show.
        circle.position = origin + transform().right() * Random::Range(-_width, _width);
        drop.size = Random::Range(_minSize, _maxSize);
        drop.spawnTime = now;
        drop.lifetime = Random::Range(_minLifetime, _maxLifetime);
    }
}

}
