#pragma once

#include <string>

#include "engine/scene/Transform.h"

namespace Engine {
class RigidBody;
}

namespace Pelmo::Utils {
class TemplatePool;
}

namespace Pelmo::Game {

class GameEngine;

namespace Level {
class LevelTheme;
class SpawnSettings;
}

/// What a spitter says of a ball that it sends off.
struct Shot {
    Engine::Vec3 position;
    float rotation;  ///< The ball flies along its own y axis.
    const Level::LevelTheme& theme;
    float distance;
    GameEngine& engine;
    const Level::SpawnSettings& emitter;
};

/// A pooled ball that flies straight on until its range ends or it meets a wall. It vanishes when its spitter leaves
/// the level or the clock is wound back past its launch.
class AbstractProjectile : public Engine::Component {
public:
    virtual void Setup(Utils::TemplatePool& pool, const Shot& shot, float speed);
    /// Back to the pool; `forced` asks for that at once and without a burst.
    virtual void Release(bool forced);

    /// Zero once it has stopped.
    Engine::Vec2 velocity() const { return _velocity; }

protected:
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::RigidBody* body() const { return _rigidBody; }
    void StopMoving() { _velocity = Engine::Vec2(0.0f); }

private:
    void OnFixedUpdate() override;
    bool IsOrphaned() const;

    std::string _audioKey;  ///< The sound of hitting a wall, if any.

    Engine::Handle<Engine::RigidBody> _rigidBody;
    Engine::Handle<Utils::TemplatePool> _pool;
    Engine::Handle<GameEngine> _engine;
    const Level::SpawnSettings* _settings = nullptr;  ///< The spitter's placement; valid while the engine is.
    int _spawnCount = 0;
    int _layerWall = 0;
    float _spawnTime = 0.0f;  ///< On the world clock.
    float _maxDistance = 0.0f;
    Engine::Vec2 _velocity{0.0f};
    Engine::Vec2 _startPosition{0.0f};

    BOOST_DESCRIBE_CLASS(AbstractProjectile, (Engine::Component), (), (), (_audioKey))
};

}
