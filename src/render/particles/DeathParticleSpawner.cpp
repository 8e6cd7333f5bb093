/*
 * Takes droplets from a pool and kicks them outwards from one point at even angles, each with its
 * own size and strength. The pool is kept between bursts so that Cleanup can call back droplets
 * that are still alive; before the first burst Cleanup does nothing.
 */
#include "render/particles/DeathParticleSpawner.h"

#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/physics/RigidBody.h"
#include "model/TemplatePoolManager.h"
#include "render/particles/DeathParticle.h"

namespace Pelmo::Game {

ENGINE_REGISTER(DeathParticleSpawner, "Pelmo.Game.DeathParticleSpawner");

namespace Random = Engine::Random;

namespace {

constexpr float kForce = 0.27f;
constexpr float kWeakestShare = 0.5f;
constexpr float kMinRadius = 0.07f;
constexpr float kMaxRadius = 0.14f;

}

void DeathParticleSpawner::SpawnAt(Engine::Vec3 position, const Engine::Vec4& color, int count) {
    if (!_pool) _pool = &Utils::TemplatePoolManager::instance()->GetPool(_template);

    float angle = Random::Value() * Engine::kRadToDeg;
    for (int i = 0; i < count; ++i) {
        const Engine::Transform& droplet = _pool->Allocate(position, 0.0f, nullptr);
        droplet.RequireComponent<DeathParticle>().Setup(Random::Range(kMinRadius, kMaxRadius), color, *_pool);
        auto& body = droplet.RequireComponent<Engine::RigidBody>();
        // A reused body may still carry speed from its last life, so it is stopped before the
        // impulse.
        body.setVelocity(Engine::Vec2(0.0f));
        body.AddImpulse(Engine::Direction(angle) * Random::Range(kWeakestShare, 1.0f) * kForce);
        // Eight droplets stand 45 degrees apart. A count of 0 skips the loop and with it this
        // division.
        angle += 360.0f / static_cast<float>(count);
    }
}

void DeathParticleSpawner::Cleanup() {
    if (_pool) _pool->ReleaseAll();
}

}
