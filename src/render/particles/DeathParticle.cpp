/*
 * Sizes a droplet by its age: it eases from the radius given to Setup down to 0.6 of it, holds
 * that, then shrinks to nothing and goes back to its pool. Enabling puts it on the metaball canvas
 * and disabling takes it off. Setup has to follow each taking from the pool, because the end of a
 * life clears _active.
 */
#include "render/particles/DeathParticle.h"

#include "engine/data/Register.h"
#include "model/TemplatePool.h"
#include "render/metaballs/MetaballCanvas.h"

namespace Pelmo::Game {

ENGINE_REGISTER(DeathParticle, "DeathParticle");

namespace {

constexpr float kLifetime = 10.0f;
constexpr float kMidPointScale = 0.6f;
constexpr float kRadiusScale = 3.0f;

}

void DeathParticle::Setup(float radius, const Engine::Vec4& color, Utils::TemplatePool& pool) {
    _active = true;
    _radius = _startRadius = radius;
    _color = color;
    _pool = &pool;
    _spawnTime = Engine::Time::time();
}

Engine::Rect DeathParticle::bounds() const {
    return Engine::Rect::FromCenter(transform().position2D(), Engine::Vec2(2.0f * kRadiusScale * _radius));
}

void DeathParticle::OnEnable() {
    if (const auto canvas = MetaballCanvas::instance()) canvas->Add(*this);
}

void DeathParticle::OnDisable() {
    if (const auto canvas = MetaballCanvas::instance()) canvas->Remove(*this);
}

void DeathParticle::OnUpdate() {
    if (!_active) return;
    const auto age = static_cast<float>(Engine::Time::time() - _spawnTime);
    const float midRadius = kMidPointScale * _startRadius;
    // With the default times, a start radius of 0.1 falls to 0.06 by 0.3 s, holds until 9.7 s and
    // reaches 0 at 10 s. An _initialLifetime of 0 skips this branch, so nothing is divided by it.
    if (age < _initialLifetime) {
        _radius = Engine::Lerp(_startRadius, midRadius, _initialCurve.Evaluate(age / _initialLifetime));
    } else if (age >= kLifetime - _endLifetime) {
        const float progress = Engine::InverseLerp(kLifetime - _endLifetime, kLifetime, age);
        _radius = Engine::Lerp(midRadius, 0.0f, _endCurve.Evaluate(progress));
    } else {
        _radius = midRadius;
    }

    if (age < kLifetime) return;
    _active = false;
    if (_pool) _pool->Release(&transform());
}

}
