#pragma once

#include <string>

#include "engine/scene/Transform.h"

namespace Engine {

class SkeletonAnimation;

/// Keeps its object on a bone of a rig, at its own depth. With `_followScale` the object also stretches as the bone
/// does, so that art drawn apart from the rig squashes with it.
class BoneFollower final : public Component {
private:
    void OnLateUpdate() override;
    int executionOrder() const override;

    Handle<SkeletonAnimation> _animation;
    std::string _boneName;
    bool _followRotation = true;
    bool _followScale = false;

    int _bone = -1;

    BOOST_DESCRIBE_CLASS(BoneFollower, (Component), (), (), (_animation, _boneName, _followRotation, _followScale))
};

}
