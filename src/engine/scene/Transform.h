#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Where a scene object is, and its place in the tree. The game is flat: rotation is in degrees, anticlockwise about z,
/// and z only orders drawing (smaller is nearer). A child's z is added to its parent's, unscaled.
class Transform final : public Component {
public:
    Vec3 localPosition() const { return _position; }
    void setLocalPosition(Vec3 position);
    /// Keeps z.
    void setLocalPosition(Vec2 position) { setLocalPosition(Vec3(position, _position.z)); }
    float localRotation() const { return _rotation; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return _scale; }
    void setLocalScale(Vec2 scale);
    void setLocalScale(float scale) { setLocalScale(Vec2(scale)); }

    Vec3 position() const { return {matrix().origin, _worldZ}; }
    Vec2 position2D() const { return matrix().origin; }
    void setPosition(Vec3 position);
    /// Keeps z.
    void setPosition(Vec2 position);
    /// The sum of the local rotations from the top down, each reversed under a mirrored parent.
    float rotation() const;
    void setRotation(float degrees);
    /// The product of the local scales from the top down.
    Vec2 worldScale() const;
    Vec2 right() const { return Direction(rotation()); }
    Vec2 up() const { return Perpendicular(right()); }

    /// From local to world space.
    const Affine& matrix() const {
        if (_stale) Recompute();
        return _matrix;
    }
    Vec2 TransformPoint(Vec2 local) const { return matrix().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return matrix().Inverse().Point(world); }
    /// Changes whenever the world pose may have: compare it with a kept one to skip work.
    std::uint32_t version() const {
        matrix();
        return _version;
    }

    /// Null at the top of a scene.
    Transform* parent() const;
    /// It becomes the last child; with null, it goes to the top of its scene.
    void SetParent(Transform* parent, bool keepWorldPose = true);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(object()._children.size()); }
    /// Throws `Error` when out of range.
    Transform& GetChild(int index) const;
    /// By a path such as "Eye/Pupil", "../Body" or "."; null when there is none.
    Transform* Find(std::string_view path) const;

    int GetSiblingIndex() const;
    /// Clamped.
    void SetSiblingIndex(int index);

    void OnFieldsChanged() override { MarkStale(); }

private:
    friend class SceneObject;

    void MarkStale();
    void Recompute() const;

    Vec3 _position{0.0f};
    float _rotation = 0.0f;
    Vec2 _scale{1.0f};

    mutable Affine _matrix;
    mutable float _worldZ = 0.0f;
    mutable std::uint32_t _version = 0;
    mutable bool _stale = true;  ///< If so, every descendant is too.

    BOOST_DESCRIBE_CLASS(Transform, (Component), (), (), (_position, _rotation, _scale))
};

}
