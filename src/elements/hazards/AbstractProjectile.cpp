/*
 * Flies a pooled ball from launch to release. Setup records the launch from the ball's transform
 * and the shot, so the ball must be placed and turned beforehand. Each fixed step then drops an
 * orphaned ball, or moves it and checks its range, while a wall trigger can end the flight sooner.
 */
#include "elements/hazards/AbstractProjectile.h"

#include "audio/GameAudioController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Layers.h"
#include "game/GameEngine.h"
#include "game/level/SpawnSettings.h"
#include "model/TemplatePool.h"

namespace Pelmo::Game {
namespace {

/// Seconds in which a new ball passes through walls, since its spitter sits in one.
constexpr float kWallGrace = 0.2f;
constexpr float kHitSoundRange = 2.5f;
constexpr float kHitSoundFallOff = 3.5f;

}

void AbstractProjectile::Setup(Utils::TemplatePool& pool, const Shot& shot, float speed) {
    _rigidBody = &RequireComponent<Engine::RigidBody>();
    _layerWall = Engine::Layers::FromName("Wall");
    _pool = &pool;
    _engine = &shot.engine;
    // Only the addresses of the engine and the placement are kept, so the shot itself may be a
    // temporary.
    _settings = &shot.emitter;
    _spawnCount = shot.emitter.spawnCount();
    _spawnTime = shot.engine.worldTime();
    _maxDistance = shot.distance;
    _velocity = transform().up() * speed;
    _startPosition = transform().position2D();
}

void AbstractProjectile::Release(bool /*forced*/) {
    // Clearing the pool pointer first makes a second release do nothing, as when the range ends
    // and a wall is met together.
    if (Utils::TemplatePool* pool = std::exchange(_pool, nullptr)) pool->Release(&transform());
}

void AbstractProjectile::OnDisable() {
    _engine = nullptr;
    _settings = nullptr;
}

// The engine is tested first, because the placement may be read only while the engine is there. A
// changed spawn count means that the spitter has been spawned anew since the launch.
bool AbstractProjectile::IsOrphaned() const {
    return !_engine || !_settings->IsSpawned() || _settings->spawnCount() != _spawnCount ||
           _spawnTime > _engine->worldTime();
}

void AbstractProjectile::OnFixedUpdate() {
    if (IsOrphaned()) {
        Release(true);
    } else if (_velocity != Engine::Vec2(0.0f)) {
        // A stopped ball skips this branch but is still checked for being orphaned.
        const Engine::Vec2 next = _rigidBody->position() + _velocity * Engine::Time::kFixedDeltaTime;
        _rigidBody->MovePosition(next);
        if (glm::distance(_startPosition, next) > _maxDistance) Release(false);
    }
}

void AbstractProjectile::OnTriggerEnter(Engine::Collider& other) {
    if (other.object().layer() != _layerWall || !_engine || _engine->worldTime() - _spawnTime < kWallGrace) return;
    if (!_audioKey.empty()) {
        Audio::PlaySoundAt(_audioKey, transform().position2D(), kHitSoundRange, kHitSoundFallOff,
                           Audio::SoundGroup::PitchShift);
    }
    Release(false);
}

}
