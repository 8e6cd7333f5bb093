/*
 * Keeps a fixed set of metaballs rising and reuses each one when its lifetime ends, so no circle
 * is added after the start. `OnStart` fills `_data` and `_particles` in step, and `OnUpdate`
 * relies on their equal indices to size, move and restart the bubbles.
 */
#include "render/exit/ExitBubbles.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "render/exit/ExitChannel.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ExitBubbles, "ExitBubbles");

using Engine::Vec2;
namespace Random = Engine::Random;

Vec2 ExitBubbles::RandomStart(float size) const {
    return transform().position2D() + Vec2(Random::Range(-0.5f * _width, 0.5f * _width), -size);
}

// Bubbles begin part-way through life so that the column is already filled. One aged 1 second at
// speed 2 starts 2 units up. Ages stay within `_minLifeTime`, so none is overdue at once.
void ExitBubbles::OnStart() {
    for (int i = 0; i < _count; ++i) {
        const float age = Random::Range(0.0f, _minLifeTime);
        ParticleData& data = _data.emplace_back(ParticleData{Engine::Time::time() - age});
        data.lifetime = Random::Range(_minLifeTime, _maxLifeTime);
        data.radius = Random::Range(_minSize, _maxSize);
        data.speed = Random::Range(_minSpeed, _maxSpeed);
        _particles.Create(RandomStart(data.radius) + Vec2(0.0f, age * data.speed), 0.0f, kBubbleReach, kExitChannel);
    }
    _particles.Register();
}

void ExitBubbles::OnUpdate() {
    const double now = Engine::Time::time();
    for (std::size_t i = 0; i < _data.size(); ++i) {
        ParticleData& data = _data[i];
        MetaballCircle& bubble = _particles[i];
        // Times are subtracted as doubles and only then narrowed, which keeps ages precise in a
        // long session.
        const auto age = static_cast<float>(now - data.spawnTime);
        const float life = Engine::InverseLerp(0.0f, data.lifetime, age);
        bubble.setRadius(data.radius * _sizeCurve.Evaluate(life));
        if (age > data.lifetime) {
            data = {now, Random::Range(_minSpeed, _maxSpeed), Random::Range(_minSize, _maxSize),
                    Random::Range(_minLifeTime, _maxLifeTime)};
            bubble.position = RandomStart(data.radius);
        } else {
            bubble.position.y += Engine::Time::deltaTime() * data.speed * _speedCurve.Evaluate(life);
        }
    }
}

}
