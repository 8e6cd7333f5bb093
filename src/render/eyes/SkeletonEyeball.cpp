/*
 * Slides the pupil and holds the eyelid from within the rig's own update. `Step` just stores a
 * unit direction and a time step; the bones move when the rig raises the event that `OnStart`
 * subscribes to. The rig is looked up on first use, so callers may come before `OnStart`.
 */
#include "render/eyes/SkeletonEyeball.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"

namespace Pelmo::Skeleton {

ENGINE_REGISTER(SkeletonEyeball, "SkeletonEyeball");

using Engine::Vec2;

namespace {

constexpr int kNoBone = Engine::Skeleton::kNoBone;

/// Follows the frame's turn and mirroring but not its scale, which a blink takes down to nothing.
Vec2 IntoFrame(Vec2 direction, const Engine::Affine& frame) {
    // A mirrored frame with axes (-1, 0) and (0, 1) has handedness -1, so a look along (0, 1)
    // stays (0, 1) while (1, 0) becomes (-1, 0).
    const Vec2 right = Engine::Normalized(frame.xAxis);
    const float handedness = Engine::Sign(Engine::Cross(frame.xAxis, frame.yAxis));
    return {glm::dot(direction, right), Engine::Cross(right, direction) * handedness};
}

}

Engine::SkeletonAnimation& SkeletonEyeball::skeleton() {
    if (!_animation) _animation = &RequireComponent<Engine::SkeletonAnimation>();
    return *_animation;
}

void SkeletonEyeball::OnStart() {
    const Engine::Skeleton& bones = skeleton().skeleton();
    _bone = bones.FindBone(_boneName);
    _boneEyelid = bones.FindBone(_boneEyelidName);
    if (_bone != kNoBone) skeleton().EventUpdateLocal.Add(this, &SkeletonEyeball::HandleUpdateLocal);
}

void SkeletonEyeball::Step(Vec2 targetDir, float deltaTime) {
    _targetDir = Engine::Normalized(targetDir);
    _deltaTime = deltaTime;
}

void SkeletonEyeball::SetEyelidRotation(float value) {
    _eyelidRotation = value;
    if (_boneEyelid != kNoBone) skeleton().skeleton().setLocalRotation(_boneEyelid, value);
    skeleton().Advance(Engine::Time::deltaTime());
}

void SkeletonEyeball::HandleUpdateLocal(Engine::SkeletonAnimation& rig) {
    if (!IsActiveAndEnabled()) return;
    Engine::Skeleton& bones = rig.skeleton();
    if (_boneEyelid != kNoBone) bones.setLocalRotation(_boneEyelid, _eyelidRotation);
    const Vec2 target = IntoFrame(_targetDir, rig.BoneToWorld(_bone)) * _pupilOffset;
    // Covers a share of the remaining gap: at speed 7 and a step of 1/60 s, about 0.12 of it.
    bones.setLocalPosition(_bone, Engine::Lerp(bones.localPosition(_bone), target, _deltaTime * _blendSpeed));
}

}
