#pragma once

#include "engine/scene/Transform.h"

namespace Pelmo::LevelSelect {

/// A bud on a completed node that stands for one of the level's challenges, and takes the node's colour once won.
class LevelElementChallengeDot final : public Engine::Component {
public:
    /// `angle` is in radians.
    void Setup(float angle, float radius, Engine::Vec4 channels, float size);
    /// Pops it out of its node, and answers the seconds until that is done.
    float Show(float delay);

private:
    void OnUpdate() override;

    float _angle = 0.0f;
    float _radius = 0.0f;
    float _radiusScale = 1.0f;
    float _offset = 0.0f;

    BOOST_DESCRIBE_CLASS(LevelElementChallengeDot, (Engine::Component), (), (), ())
};

/// A mote that wanders round a node whose collectables are all gathered.
class LevelElementCollectablesDot final : public Engine::Component {
public:
    void Setup();

private:
    void OnUpdate() override;

    Engine::Vec2 _offset{0.0f};

    BOOST_DESCRIBE_CLASS(LevelElementCollectablesDot, (Engine::Component), (), (), ())
};

}
