#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class DrawList;
class Rig;
struct Paint;

/// The pose of one creature's bones, which are known by their index. "Local" is in the space of a bone's parent and
/// "world" in that of the rig. An index out of range throws.
class Skeleton {
public:
    static constexpr int kNoBone = -1;

    /// At rest. The rig must outlive every further call.
    void Reset(const Rig& rig);

    /// The first of that name, or `kNoBone`.
    int FindBone(std::string_view name) const;
    /// Throws `Error` when there is none.
    int RequireBone(std::string_view name) const;

    Vec2 localPosition(int bone) const;
    void setLocalPosition(int bone, Vec2 position);
    float localRotation(int bone) const;
    void setLocalRotation(int bone, float degrees);

    const Affine& world(int bone) const;
    float worldRotation(int bone) const { return AngleOf(world(bone).xAxis); }
    /// The local rotation that gives the bone this world rotation.
    float WorldToLocalRotation(int bone, float degrees) const;

    /// All the local values, for clips to write.
    std::span<float> EditPose();
    void Draw(DrawList& list, const Paint& paint, const Affine& toView) const;

private:
    struct Placed {
        Affine matrix;
        float alpha = 1.0f;
    };

    std::size_t Offset(int bone) const;
    void MarkStale(int bone);
    /// Parents come first, so bringing the bones up to one into line is enough for it.
    const Placed& Place(int bone) const;

    const Rig* _rig = nullptr;
    std::vector<float> _pose;
    mutable std::vector<Placed> _placed;  ///< Those of the first bones, as far as they are up to date.
};

}
