#pragma once

#include <string>

#include "engine/scene/Transform.h"

namespace Engine {

class SkeletonAnimation;

/// Keeps its object on a bone of a rig, at its own depth.
class BoneFollower final : public Component {
private:
    void OnLateUpdate() override;
    int executionOrder() const override;

    Handle<SkeletonAnimation> _animation;
    std::string _boneName;
    bool _followRotation = true;

    int _bone = -1;

    BOOST_DESCRIBE_CLASS(BoneFollower, (Component), (), (), (_animation, _boneName, _followRotation))
};

}
