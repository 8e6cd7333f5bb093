#pragma once

#include <vector>

#include "game/level/configurations/ElementConfiguration.h"

namespace Pelmo::Game::Configurations {

/// The shape of a free-standing wall: its outline and the triangles that fill it.
class FloatingWallConfiguration final : public ElementConfiguration {
public:
    const std::vector<Engine::Vec3>& vertices() const { return _vertices; }
    const std::vector<int>& triangles() const { return _triangles; }

    void Check() const override;

private:
    std::vector<Engine::Vec3> _vertices;
    std::vector<int> _triangles;

    BOOST_DESCRIBE_CLASS(FloatingWallConfiguration, (ElementConfiguration), (), (), (_vertices, _triangles))
};

}
