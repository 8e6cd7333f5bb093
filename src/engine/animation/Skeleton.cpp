/*
 * Holds one creature's pose as a flat run of numbers, ten to a bone, and turns it into rig-space
 * matrices only when they are asked for. The setters and `EditPose` cut back the list of placed
 * bones, and `world` and `Draw` go through `Place`, which extends it again from the front. This
 * relies on parents standing before their children in the rig. `Reset` must come first, since the
 * other methods read the rig that it stores.
 */
#include "engine/animation/Skeleton.h"

#include <array>

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

namespace {

constexpr int kSlicesPerLink = 4;

/// Where a point of a chain's art goes. It follows a link at that link's middle and both neighbours in between.
Vec2 Bend(const Skeleton& skeleton, const Rig::Attachment& attachment, Vec2 point) {
    // A link's joint lies `linkLength * link` up the straight chain, so taking it away puts the
    // point in that link's own space.
    const auto carriedBy = [&](int link) {
        const Vec2 joint(0.0f, attachment.linkLength * static_cast<float>(link));
        return skeleton.world(attachment.bone + link).Point(point - joint);
    };
    const float place = point.y / attachment.linkLength - 0.5f;
    // With three links of length 10, y = 10 gives place 0.5, an even blend of links 0 and 1. At y
    // = 25 place is 2, and the clamp to 1 keeps `link + 1` on the last link, which then has full
    // weight.
    const int link = Clamp(FloorToInt(place), 0, attachment.links - 2);
    return Lerp(carriedBy(link), carriedBy(link + 1), place - static_cast<float>(link));
}

void DrawBent(const Skeleton& skeleton, const Rig::Attachment& attachment, DrawList& list, const Paint& paint,
              const Affine& toView, const Color& color) {
    const Rect art = attachment.sprite->bounds();
    const Rect uv = attachment.sprite->uvRect();
    const auto vertexAt = [&](Vec2 fraction) {
        const Vec2 point = attachment.placement.Point(art.min() + art.size() * fraction);
        return Vertex{toView.Point(Bend(skeleton, attachment, point)), uv.min() + uv.size() * fraction, color};
    };

    const int slices = attachment.links * kSlicesPerLink;
    // Each slice's far edge becomes the next one's near edge, so neighbours share their vertices
    // and leave no gap. Slots 2 and 3 start as the edge at height 0, which the first pass moves to
    // 1 and 0.
    std::array<Vertex, 4> quad{Vertex(), Vertex(), vertexAt({1.0f, 0.0f}), vertexAt({0.0f, 0.0f})};
    for (int slice = 1; slice <= slices; ++slice) {
        const float height = static_cast<float>(slice) / static_cast<float>(slices);
        quad = {quad[3], quad[2], vertexAt({1.0f, height}), vertexAt({0.0f, height})};
        list.AddQuads(paint, quad);
    }
}

}

void Skeleton::Reset(const Rig& rig) {
    _rig = &rig;
    _pose.assign(rig.restPose().begin(), rig.restPose().end());
    _placed.clear();
    _placed.reserve(rig.bones().size());  // So that what `world` returns stays in place.
}

int Skeleton::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(_rig->bones(), name, &Rig::Bone::name);
    // An empty name finds nothing, although pivots bear one.
    return name.empty() || found == _rig->bones().end() ? kNoBone : static_cast<int>(found - _rig->bones().begin());
}

int Skeleton::RequireBone(std::string_view name) const {
    const int bone = FindBone(name);
    if (bone == kNoBone) throw Error("The rig {} has no bone \"{}\"", _rig->name(), name);
    return bone;
}

std::size_t Skeleton::Offset(int bone) const {
    if (bone < 0 || bone >= std::ssize(_rig->bones())) throw Error("The rig {} has no bone {}", _rig->name(), bone);
    return static_cast<std::size_t>(bone) * Rig::kChannelCount;
}

void Skeleton::MarkStale(int bone) {
    // Descendants have higher indices, so dropping this bone and those after it covers each matrix
    // that depends on it. With 12 placed, a change to bone 5 keeps 0 to 4. The `min` stops
    // `resize` from adding entries that were never placed.
    _placed.resize(std::min(_placed.size(), static_cast<std::size_t>(bone)));
}

Vec2 Skeleton::localPosition(int bone) const {
    const float* local = &_pose[Offset(bone)];
    return {local[Rig::kPosition], local[Rig::kPosition + 1]};
}

void Skeleton::setLocalPosition(int bone, Vec2 position) {
    float* local = &_pose[Offset(bone)];
    local[Rig::kPosition] = position.x;
    local[Rig::kPosition + 1] = position.y;
    MarkStale(bone);
}

float Skeleton::localRotation(int bone) const {
    return _pose[Offset(bone) + Rig::kRotation];
}

void Skeleton::setLocalRotation(int bone, float degrees) {
    _pose[Offset(bone) + Rig::kRotation] = degrees;
    MarkStale(bone);
}

std::span<float> Skeleton::EditPose() {
    // The caller may write to any bone, so nothing placed is kept. Writes must come before the
    // next call that places bones, as later ones through the same span go unnoticed.
    _placed.clear();
    return _pose;
}

const Skeleton::Placed& Skeleton::Place(int bone) const {
    const std::size_t wanted = Offset(bone) / Rig::kChannelCount;
    while (_placed.size() <= wanted) {
        const float* local = &_pose[_placed.size() * Rig::kChannelCount];
        const int parent = _rig->bones()[_placed.size()].parent;
        // The parent is already in the list, its index being lower. Alpha multiplies down the tree
        // as the matrices do, while the colour channels stay the bone's own.
        const Placed above = parent < 0 ? Placed() : _placed[static_cast<std::size_t>(parent)];
        const Affine matrix = Affine::From({local[Rig::kPosition], local[Rig::kPosition + 1]}, local[Rig::kRotation],
                                           {local[Rig::kScale], local[Rig::kScale + 1]});
        _placed.push_back({above.matrix * matrix, above.alpha * local[Rig::kAlpha]});
    }
    return _placed[wanted];
}

const Affine& Skeleton::world(int bone) const {
    return Place(bone).matrix;
}

float Skeleton::WorldToLocalRotation(int bone, float degrees) const {
    const int parent = _rig->bones()[Offset(bone) / Rig::kChannelCount].parent;
    // Turning the direction through the parent's inverse also copes with mirroring, where
    // subtracting angles would not: under a parent flipped in x, 30 degrees becomes 150.
    return parent < 0 ? degrees : AngleOf(world(parent).Inverse().Vector(Direction(degrees)));
}

void Skeleton::Draw(DrawList& list, const Paint& paint, const Affine& toView) const {
    for (const Rig::Attachment& attachment : _rig->attachments()) {
        const Placed& bone = Place(attachment.bone);
        const float* tint = &_pose[Offset(attachment.bone) + Rig::kColor];
        // An inherited alpha of 0.5 and a tint alpha of 0.8 give 0.4. At zero the art is skipped,
        // but its bone has been placed all the same.
        const Color color(tint[0], tint[1], tint[2], tint[3] * bone.alpha);
        if (!attachment.sprite || color.a <= 0.0f) continue;

        const Material* material = attachment.material ? attachment.material.get() : paint.material;
        const Paint own{material, attachment.sprite->texture(), paint.properties};
        if (attachment.links == 1) {
            list.AddSprite(own, *attachment.sprite, toView * bone.matrix * attachment.placement, color);
        } else if (own.texture) {
            DrawBent(*this, attachment, list, own, toView, color);
        }
    }
}

}
