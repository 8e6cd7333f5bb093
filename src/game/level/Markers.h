#pragma once

#include "engine/scene/Component.h"

namespace Pelmo::Game::Level {

/// Marks an area of a scene for tools. It does nothing.
class JumpArea final : public Engine::Component {
    BOOST_DESCRIBE_CLASS(JumpArea, (Engine::Component), (), (), ())
};

/// Tells tools that a picture of the whole level is being taken. The game does not read it.
class LevelPanorama final : public Engine::Component {
public:
    bool IsCapturing() const { return _capturing; }
    void SetIsCapturing(bool capturing) { _capturing = capturing; }

private:
    bool _capturing = false;

    BOOST_DESCRIBE_CLASS(LevelPanorama, (Engine::Component), (), (), ())
};

}
