#pragma once

#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {
class EdgeCollider;
class SkeletonAnimation;
}

namespace Pelmo::Game {

/// Keeps the edge collider of its object on a line through some bones. The object sits at its parent's origin.
class BoneCollider final : public Engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<std::string> _boneNames;
    Engine::Handle<Engine::SkeletonAnimation> _animation;
    float _clampY = 0.0f;  ///< No point goes lower, in the parent's space.

    std::vector<Engine::Vec2> _points;
    std::vector<int> _bones;
    Engine::Handle<Engine::EdgeCollider> _edgeCollider;

    BOOST_DESCRIBE_CLASS(BoneCollider, (Engine::Component), (), (), (_boneNames, _animation, _clampY))
};

}
