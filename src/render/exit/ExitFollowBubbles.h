#pragma once

#include <vector>

#include "engine/data/Count.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/MetaballGroup.h"

namespace Pelmo::Game {

class Player;

/// The trail of bubbles that the creature leaves while it moves fast inside the exit.
class ExitFollowBubbles final : public Engine::Component {
public:
    /// Clears the old trail. With no player there is none.
    void Setup(Player* player);
    void Step(float deltaTime);

    void AddToRenderer() { _particles.Register(); }
    void RemoveFromRenderer() { _particles.Unregister(); }

private:
    void OnEnable() override { AddToRenderer(); }
    void OnDisable() override;
    void LeaveBubbles(Engine::Vec2 position);

    float _width = 10.0f;  ///< How far to either side of the path a bubble may start.
    Engine::Count _count = 10;
    float _minSize = 0.1f;
    float _maxSize = 0.2f;
    float _fadeSpeed = 1.5f;

    MetaballGroup _particles;
    std::vector<float> _sinkSpeeds;
    Engine::Vec2 _playerLastPosition{0.0f};
    Engine::Handle<Player> _player;
    std::size_t _particleIndex = 0;

    BOOST_DESCRIBE_CLASS(ExitFollowBubbles, (Engine::Component), (), (),
                         (_width, _count, _minSize, _maxSize, _fadeSpeed))
};

}
