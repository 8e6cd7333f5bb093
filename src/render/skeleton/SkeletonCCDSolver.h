#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/Jobs.h"
#include "engine/data/Count.h"
#include "engine/scene/Transform.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Pelmo::Skeleton {

/// Bends a chain of bones so that its tip reaches for a target, by cyclic coordinate descent. The solve runs on a
/// worker, so each frame shows the one that was started a frame before.
class SkeletonCCDSolver final : public Engine::Component {
public:
    struct SolverPose {
        Engine::Vec2 solverPosition{0.0f};  ///< In the scene.
        float solverRotation = 0.0f;        ///< In the rig's space.
        float defaultLocalRotation = 0.0f;
    };

    /// All that a worker touches.
    struct SolverUpdateJob {
        static Engine::Vec2 RotatePositionFrom(Engine::Vec2 position, Engine::Vec2 pivot, float degrees);
        void Execute();

        int iterations = 0;
        float damping = 1.0f;     ///< The share of each correction that is applied.
        float handedness = 1.0f;  ///< -1 under a mirrored object, where bones turn the other way.
        Engine::Vec2 endPosition{0.0f};
        Engine::Vec2 targetPosition{0.0f};
        std::span<SolverPose> solvePoses;
    };

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override { _solverJobHandle.Complete(); }
    void HandleUpdateWorld(Engine::SkeletonAnimation& rig);
    void RecordRestPose(Engine::SkeletonAnimation& rig);
    void ApplySolvedPose(Engine::SkeletonAnimation& rig) const;

    Engine::Handle<Engine::SkeletonAnimation> _animation;
    std::vector<std::string> _boneNames;  ///< Root first.
    std::string _tipBoneName;
    float _weight = 1.0f;  ///< 0 or less leaves the chain to the clips.
    Engine::Count _iterations = 10;
    float _damping = 0.8f;  ///< 0 applies each correction in full, 1 hardly at all.
    Engine::Handle<Engine::Transform> _target;

    bool _init = false;
    bool _solved = false;  ///< Whether the active buffer holds a result.
    int _tipBone = 0;
    std::vector<int> _bones;
    std::vector<SolverPose> _activeBuffer;  ///< The job's until it is completed.
    std::vector<SolverPose> _nextBuffer;
    SolverUpdateJob _job;
    Engine::JobHandle _solverJobHandle;

    BOOST_DESCRIBE_CLASS(SkeletonCCDSolver, (Engine::Component), (), (),
                         (_animation, _boneNames, _tipBoneName, _weight, _iterations, _damping, _target))
};

}
