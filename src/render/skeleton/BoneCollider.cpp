/*
 * Looks up the named bones once, then each frame turns their world positions into points of an
 * edge collider, in the order of the names.
 */
#include "render/skeleton/BoneCollider.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/data/Register.h"
#include "engine/physics/Collider.h"

namespace Pelmo::Game {

ENGINE_REGISTER(BoneCollider, "BoneCollider");

void BoneCollider::OnStart() {
    _edgeCollider = &RequireComponent<Engine::EdgeCollider>();
    for (const std::string& name : _boneNames) _bones.push_back(_animation->skeleton().RequireBone(name));
}

void BoneCollider::OnUpdate() {
    const Engine::Transform* parent = transform().parent();
    const Engine::Affine toParent = parent ? parent->matrix().Inverse() : Engine::Affine();
    _points.clear();
    for (const int bone : _bones) {
        const Engine::Vec2 point = toParent.Point(_animation->BoneToWorld(bone).origin);
        // With _clampY at 0, a bone at (0.5, -0.2) in the parent's space gives the point (0.5, 0).
        _points.emplace_back(point.x, std::max(_clampY, point.y));
    }
    _edgeCollider->setPoints(_points);
}

}
