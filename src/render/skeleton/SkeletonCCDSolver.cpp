/*
 * Each world update of the rig finishes the previous solve, resets the chain to its default
 * rotations, applies the finished result and starts the next solve. Two buffers alternate: one
 * holds the solved pose while the other records the rest pose, and after the swap the fresh rest
 * pose becomes the worker's input. Between Schedule and Complete the worker owns _job and the
 * active buffer, so nothing else may touch them.
 */
#include "render/skeleton/SkeletonCCDSolver.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"

namespace Pelmo::Skeleton {

ENGINE_REGISTER(SkeletonCCDSolver, "SkeletonCCDSolver");

using Engine::Vec2;

namespace {

constexpr float kStrongestDamping = 0.99f;

/// 0 when either has no length.
float SignedAngle(Vec2 from, Vec2 to) {
    from = Engine::Normalized(from);
    to = Engine::Normalized(to);
    if (from == Vec2(0.0f) || to == Vec2(0.0f)) return 0.0f;
    return Engine::AngleOf({glm::dot(from, to), Engine::Cross(from, to)});
}

}

Vec2 SkeletonCCDSolver::SolverUpdateJob::RotatePositionFrom(Vec2 position, Vec2 pivot, float degrees) {
    return pivot + Engine::Rotated(position - pivot, degrees);
}

void SkeletonCCDSolver::SolverUpdateJob::Execute() {
    for (int pass = 0; pass < iterations; ++pass) {
        // From the joint nearest the tip to the root, each turns so that the end swings towards
        // the target. A turn moves the joints after it but leaves their solverRotation alone, as
        // ApplySolvedPose expects.
        for (std::size_t joint = solvePoses.size(); joint-- > 0;) {
            const Vec2 pivot = solvePoses[joint].solverPosition;
            const float turn = SignedAngle(endPosition - pivot, targetPosition - pivot) * damping;
            endPosition = RotatePositionFrom(endPosition, pivot, turn);
            solvePoses[joint].solverRotation += turn * handedness;
            for (SolverPose& pose : solvePoses.subspan(joint + 1)) {
                pose.solverPosition = RotatePositionFrom(pose.solverPosition, pivot, turn);
            }
        }
    }
}

void SkeletonCCDSolver::OnEnable() {
    _animation->EventUpdateWorld.Add(this, &SkeletonCCDSolver::HandleUpdateWorld);
}

void SkeletonCCDSolver::OnDisable() {
    if (_animation) _animation->EventUpdateWorld.Remove(this);
    // The old result would otherwise be applied on the first update after enabling again.
    _solved = false;
}

void SkeletonCCDSolver::OnStart() {
    const Engine::Skeleton& skeleton = _animation->skeleton();
    _tipBone = skeleton.RequireBone(_tipBoneName);
    for (const std::string& name : _boneNames) {
        _bones.push_back(skeleton.RequireBone(name));
        _activeBuffer.push_back({.defaultLocalRotation = skeleton.localRotation(_bones.back())});
    }
    // Both buffers need the default rotations, because they swap roles every update.
    _nextBuffer = _activeBuffer;
    _init = true;
}

void SkeletonCCDSolver::HandleUpdateWorld(Engine::SkeletonAnimation& rig) {
    // The event can arrive after OnEnable but before OnStart has found the bones.
    if (_weight <= 0.0f || !_init) return;
    _solverJobHandle.Complete();

    RecordRestPose(rig);
    const Vec2 tip = rig.BoneToWorld(_tipBone).origin;
    // The tip is read before this line, while the chain is at rest, so that it matches the joint
    // positions the worker starts from. The first update after enabling has no result and leaves
    // the chain at its default rotations.
    if (std::exchange(_solved, true)) ApplySolvedPose(rig);
    std::swap(_activeBuffer, _nextBuffer);

    const Engine::Affine& toScene = rig.transform().matrix();
    // The span is taken anew each time because the swap exchanges the vectors' storage. With
    // _damping at 0.8 the job's share is 1 - 0.792 = 0.208, so an error of 90 degrees is turned by
    // about 19.
    _job = {.iterations = _iterations,
            .damping = 1.0f - Engine::Lerp(0.0f, kStrongestDamping, _damping),
            .handedness = Engine::Sign(Engine::Cross(toScene.xAxis, toScene.yAxis)),
            .endPosition = tip,
            .targetPosition = _target->position2D(),
            .solvePoses = _activeBuffer};
    _solverJobHandle = Engine::Jobs::Schedule([job = &_job] { job->Execute(); });
}

void SkeletonCCDSolver::RecordRestPose(Engine::SkeletonAnimation& rig) {
    Engine::Skeleton& skeleton = rig.skeleton();
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        SolverPose& pose = _nextBuffer[i];
        // Root first, so that a bone's parents in the chain are already at rest when its world
        // position is read.
        skeleton.setLocalRotation(_bones[i], pose.defaultLocalRotation);
        pose.solverPosition = rig.BoneToWorld(_bones[i]).origin;
        pose.solverRotation = skeleton.worldRotation(_bones[i]);
    }
}

void SkeletonCCDSolver::ApplySolvedPose(Engine::SkeletonAnimation& rig) const {
    Engine::Skeleton& skeleton = rig.skeleton();
    // A solved rotation holds only the bone's own turn, so it is made local against its parent at rest: the parent's
    // turn then carries it along. Tip first, as a bone set stales only the bones after it and never its parents.
    for (std::size_t i = _bones.size(); i-- > 0;) {
        const float solved = Engine::LerpAngle(_nextBuffer[i].solverRotation, _activeBuffer[i].solverRotation, _weight);
        skeleton.setLocalRotation(_bones[i], skeleton.WorldToLocalRotation(_bones[i], solved));
    }
}

}
