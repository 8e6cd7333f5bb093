#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo::Game {

class GameDisplay;
class Player;

/// A sprite that circles the player while it holds a double-jump token, and is drawn in as the jump is aimed.
class PlayerTokenDisplay final : public Engine::Component {
public:
    bool IsDisplayActive() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Handle<Player> _player;
    float _spinRadius = 0.3f;
    float _spinSpeed = 0.1f;  ///< Radians a game second.
    bool _isDoubleJump = false;
    float _timeOffset = 0.0f;  ///< Radians.
    Engine::Handle<GameDisplay> _display;

    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer;

    BOOST_DESCRIBE_CLASS(PlayerTokenDisplay, (Component), (), (),
                         (_player, _spinRadius, _spinSpeed, _isDoubleJump, _timeOffset, _display))
};

}
