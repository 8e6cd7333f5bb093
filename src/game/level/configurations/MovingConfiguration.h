#pragma once

#include "engine/core/Ease.h"
#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game::Configurations {

enum class Movement { Line, Circle, Arc };
BOOST_DESCRIBE_ENUM(Movement, Line, Circle, Arc)

/// The path of a moving element, in the element's own space.
class MovingConfiguration final : public ElementConfiguration {
public:
    Movement type() const { return _type; }
    float speed() const { return _speed; }
    float radius() const { return _radius; }
    float arcSize() const { return _arcSize; }
    Engine::Ease ease() const { return _ease; }

private:
    Movement _type = Movement::Line;
    float _speed = 0.4f;      ///< Radians a second on a circle; otherwise a full swing there and back takes 4 / speed.
    float _radius = 3.0f;     ///< Half the length of a line.
    float _arcSize = 180.0f;  ///< Degrees.
    Engine::Ease _ease = Engine::Ease::Linear;

    BOOST_DESCRIBE_CLASS(MovingConfiguration, (ElementConfiguration), (), (), (_type, _speed, _radius, _arcSize, _ease))
};

}
