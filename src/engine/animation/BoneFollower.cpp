/*
 * Copies a bone's world position, and on request its rotation and stretch, to the object once the
 * Animator has run.
 */
#include "engine/animation/BoneFollower.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"

namespace Engine {

ENGINE_REGISTER(BoneFollower, "BoneFollower");

void BoneFollower::OnLateUpdate() {
    if (_bone == Skeleton::kNoBone) _bone = _animation->skeleton().RequireBone(_boneName);
    const Affine bone = _animation->BoneToWorld(_bone);
    transform().setPosition(bone.origin);
    // Taken from the y axis, so a bone mirrored along x does not turn the object round.
    if (_followRotation) transform().setRotation(AngleOf(-Perpendicular(bone.yAxis)));
    if (!_followScale) return;
    const Transform* parent = transform().parent();
    const Vec2 above = parent ? parent->worldScale() : Vec2(1.0f);
    // The lengths are in world terms: 3 under a parent scaled by 2 becomes 1.5. A parent scale of
    // zero cannot be divided out, so the old scale stays.
    if (above.x != 0.0f && above.y != 0.0f)
        transform().setLocalScale(Vec2(glm::length(bone.xAxis), glm::length(bone.yAxis)) / above);
}

int BoneFollower::executionOrder() const {
    return Animator::kExecutionOrder + 2;
}

}
