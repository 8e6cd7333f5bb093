#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/data/Asset.h"

namespace Engine {

class Material;
class Sprite;

/// A creature as content describes it: a tree of bones at rest, the art that they carry, and their clips.
class Rig final : public Asset {
public:
    /// Where each of a bone's numbers lies within its stretch of the pose.
    enum Channel : std::size_t { kPosition = 0, kRotation = 2, kScale = 3, kAlpha = 5, kColor = 6, kChannelCount = 10 };

    struct Bone {
        std::string name;  ///< Empty for the pivot that turns or mirrors one of several copies.
        int parent = -1;   ///< Always an earlier bone.
    };

    struct Attachment {
        Handle<Sprite> sprite;
        Handle<Material> material;  ///< Null for the renderer's.
        Affine placement;           ///< In the bone's space.
        int bone = 0;
        int order = 0;
        int links = 1;  ///< With more, it bends along that many consecutive bones.
        float linkLength = 0.0f;
    };

    const std::vector<Bone>& bones() const { return _bones; }
    std::span<const float> restPose() const { return _restPose; }
    /// From back to front.
    const std::vector<Attachment>& attachments() const { return _attachments; }
    /// Null when there is none.
    const BoundClip* FindClip(std::string_view name) const { return Engine::FindClip(_boundClips, name); }
    /// How far from the origin its art can be with every joint straight.
    float reach() const { return _reach; }

    void Read(const Reader& reader);

private:
    struct BoneSource;

    void ReadBone(const std::string& name, const Reader& reader);
    int AddBone(std::string name, int parent, Vec2 position, float rotation, Vec2 scale);
    void AddCopy(const BoneSource& source, const std::string& name, int parent);
    void Graft(const Rig& other, int parent, const BoneSource& source);
    void BindTrack(BoundClip& bound, const Clip::Track& track) const;
    void MeasureReach();

    std::vector<Bone> _bones;
    std::vector<float> _restPose;
    std::vector<Attachment> _attachments;
    std::vector<Clip> _clips;
    std::vector<BoundClip> _boundClips;
    float _reach = 0.0f;

    BOOST_DESCRIBE_CLASS(Rig, (Asset), (), (), ())
};

}
