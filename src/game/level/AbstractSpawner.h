#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Pelmo::Game {

class AbstractElement;
class IGameEnvironment;

/// Keeps the elements that are in the scene, and steps them.
class AbstractSpawner : public Engine::Component {
public:
    /// In the order in which they were spawned.
    const std::vector<Engine::Handle<AbstractElement>>& spawned() const { return _spawned; }

    virtual void Setup(IGameEnvironment* environment) = 0;
    virtual void Clear(bool clearState, bool clearSpawnCount, bool clearSpawned) = 0;
    /// Brings in what is near a camera at that height, and takes away what is not.
    virtual void Spawn(float targetY) = 0;
    /// Elements that are spawned meanwhile wait for the next frame.
    virtual void Step(float deltaTime, float maxY);

protected:
    std::vector<Engine::Handle<AbstractElement>> _spawned;

    BOOST_DESCRIBE_CLASS(AbstractSpawner, (Engine::Component), (), (), ())
};

}
