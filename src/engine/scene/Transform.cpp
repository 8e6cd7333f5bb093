/*
 * Stores the local pose and derives the world pose from it on demand. Setters mark the transform
 * and its descendants stale, and the next read of `matrix()` recomputes from the nearest ancestor
 * that is up to date. World setters convert into the parent's space and go through the local ones.
 * `SetParent` and the sibling methods change the tree itself.
 */
#include "engine/scene/Transform.h"

#include "engine/data/Register.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// -1 where the scale mirrors, which reverses the sense of the rotations below it.
float Handedness(Vec2 scale) {
    // Two negative signs give 1, since mirroring both axes is a half turn.
    return Sign(scale.x) * Sign(scale.y);
}

}

ENGINE_REGISTER(Transform, "Transform");

void Transform::setLocalPosition(Vec3 position) {
    // Storing an equal value leaves the tree and its version untouched.
    if (std::exchange(_position, position) != position) MarkStale();
}

void Transform::setLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) MarkStale();
}

void Transform::setLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) MarkStale();
}

void Transform::setPosition(Vec3 position) {
    const Transform* above = parent();
    // x and y go through the parent's inverse matrix, z by difference: world z 5 under a parent at
    // 3 is stored as 2.
    setLocalPosition(above ? Vec3(above->InverseTransformPoint(position), position.z - above->position().z) : position);
}

void Transform::setPosition(Vec2 position) {
    const Transform* above = parent();
    setLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

float Transform::rotation() const {
    const Transform* above = parent();
    // Under a parent at 30 degrees with scale (-1, 1), a local 20 gives 30 - 20 = 10.
    return above ? above->rotation() + Handedness(above->worldScale()) * _rotation : _rotation;
}

void Transform::setRotation(float degrees) {
    const Transform* above = parent();
    // The reverse of `rotation()`: for a world angle of 10 in that case, -1 * (10 - 30) = 20.
    setLocalRotation(above ? Handedness(above->worldScale()) * (degrees - above->rotation()) : degrees);
}

Vec2 Transform::worldScale() const {
    const Transform* above = parent();
    return above ? above->worldScale() * _scale : _scale;
}

Transform* Transform::parent() const {
    const SceneObject* above = object()._parent;
    // The hidden root counts as no parent, so top objects have equal local and world poses. A
    // template's root does count.
    return above && !above->_scene ? above->_transform : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
    SceneObject& self = object();
    // Refuses templates, which have no scene, and hidden roots, which have no parent.
    if (!self.scene() || !self._parent) throw Error("{} is not in a scene and cannot be moved", self.path());
    if (parent && parent->IsChildOf(*this)) throw Error("{} cannot be put under itself", self.path());
    // Its components are already gone, so there is nothing left to rescue.
    if (self._retired) return;

    // Read before the move, as all three are worked out through the old parent.
    const Vec3 oldPosition = position();
    const float oldRotation = rotation();
    const Vec2 oldScale = worldScale();
    SceneObject& under = parent ? parent->object() : *self.scene()->_root;
    // Ownership passes directly from the old parent to the new one, at the end of its children.
    under.Adopt(self.Detach());
    if (keepWorldPose) {
        setPosition(oldPosition);
        setRotation(oldRotation);
        const Vec2 inherited = under.transform().worldScale();
        // A world scale of 2 under a parent of 4 becomes 0.5. Where the parent is flattened to
        // zero no scale can restore it, so the local one stays.
        if (inherited.x != 0.0f && inherited.y != 0.0f) setLocalScale(oldScale / inherited);
    }
    // Comes last, so that components woken or disabled by the new parent's state see the final
    // pose.
    self.RefreshActive();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* above = parent();
    return this == &ancestor || (above && above->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw Error("{} has no child {}", object().path(), index);
    return object()._children[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    const SceneObject* at = &object();
    while (at && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // The `min` covers the last step, which has no slash after it: "../Body" leaves "Body",
        // then nothing.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            // From a top object this reaches the hidden root, so "../Body" finds a sibling there
            // too. One step further gives null.
            at = at->_parent;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(at->_children, step, &SceneObject::name);
            at = child == at->_children.end() ? nullptr : child->get();
        }
    }
    return at ? at->_transform : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!object()._parent) return 0;
    const auto& siblings = object()._parent->_children;
    return static_cast<int>(std::ranges::find(siblings, &object(), &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!object()._parent) return;
    auto& siblings = object()._parent->_children;
    const auto from = siblings.begin() + GetSiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating moves one child and keeps the order of the rest: in A B C D, A moved to 2 gives B C
    // A D, and D moved to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void Transform::MarkStale() {
    // Whatever is below a stale transform is stale already, so repeated changes cost nothing more.
    // `Recompute` keeps this true by bringing the parents up to date first.
    if (std::exchange(_stale, true)) return;
    for (const auto& child : object()._children) child->_transform->MarkStale();
}

void Transform::Recompute() const {
    _matrix = Affine::From(_position, _rotation, _scale);
    _worldZ = _position.z;
    if (const Transform* above = parent()) {
        // The call to `matrix()` also refreshes the parent's `_worldZ`, so it must come before the
        // next line.
        _matrix = above->matrix() * _matrix;
        _worldZ += above->_worldZ;
    }
    // Counts recomputations, so several changes between two reads raise it once.
    ++_version;
    _stale = false;
}

}
