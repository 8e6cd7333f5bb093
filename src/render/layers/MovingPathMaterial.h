#pragma once

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/scene/Transform.h"
#include "game/level/configurations/MovingConfiguration.h"

namespace Pelmo::Game {

/// Gives the line along a mover's path a material of its own, so that its pattern fits the path's length and no two
/// paths look alike.
class MovingPathMaterial final : public Engine::Component {
public:
    void SetType(Configurations::Movement type, float distance);
    /// Starts the pattern at a random place.
    void Randomise();

private:
    void OnWake() override;

    Configurations::Movement _type = Configurations::Movement::Line;

    std::unique_ptr<Engine::Material> _materialInstance;

    BOOST_DESCRIBE_CLASS(MovingPathMaterial, (Component), (), (), (_type))
};

}
