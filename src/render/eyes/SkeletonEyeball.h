#pragma once

#include <string>

#include "engine/scene/Transform.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Skeleton {

/// An eye in the rig on its object: it slides the pupil bone towards where it is told to look, and holds the eyelid
/// bone at a set rotation. A rig without the pupil bone is left alone.
class SkeletonEyeball : public Engine::Component {
public:
    Engine::SkeletonAnimation& skeleton();

    /// `targetDir` is in the scene's space; zero looks straight ahead.
    void Step(Engine::Vec2 targetDir, float deltaTime);
    /// In degrees.
    void SetEyelidRotation(float value);

private:
    void OnStart() override;
    void HandleUpdateLocal(Engine::SkeletonAnimation& rig);

    float _pupilOffset = 0.1f;  ///< How far the pupil goes, in the space of its bone's parent.
    float _blendSpeed = 7.0f;
    std::string _boneName = "Pupil";
    std::string _boneEyelidName = "Eyelid";

    Engine::Handle<Engine::SkeletonAnimation> _animation;
    int _bone = -1;
    int _boneEyelid = -1;
    Engine::Vec2 _targetDir{0.0f};
    float _deltaTime = 0.0f;
    float _eyelidRotation = 0.0f;

    BOOST_DESCRIBE_CLASS(SkeletonEyeball, (Engine::Component), (), (),
                         (_pupilOffset, _blendSpeed, _boneName, _boneEyelidName))
};

}
