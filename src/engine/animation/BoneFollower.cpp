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
    if (_followRotation) transform().setRotation(AngleOf(-Perpendicular(bone.yAxis)));
}

int BoneFollower::executionOrder() const {
    return Animator::kExecutionOrder + 2;
}

}
