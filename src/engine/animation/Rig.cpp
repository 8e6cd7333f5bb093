/*
 * Builds a skeleton as flat arrays: a list of bones, a block of kChannelCount rest numbers for
 * each, sprites attached to bones, and clips bound to those numbers. Read loads the clips, then
 * expands each entry of "bones" into one or more bones, and only then sorts, binds and measures. A
 * parent stands before its children, so one forward pass can visit the tree. The index of a bone
 * also finds its rest block, so whatever adds a bone must add a block as well.
 */
#include "engine/animation/Rig.h"

#include "engine/data/Register.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

ENGINE_REGISTER(Rig, "Rig");

namespace {

constexpr int kMaxCopies = 64;
constexpr float kFullTurn = 360.0f;

/// Two factors, or one for both axes.
struct Factors {
    void Read(const Reader& reader) { value = reader.IsNumber() ? Vec2(reader.AsFloat()) : reader.As<Vec2>(); }

    Vec2 value{1.0f};
};

// Where a property lies within a bone's block. Samples add to or multiply the rest value, so a
// position of 0 or a scale of 1 leaves the bone at rest.
struct Property {
    std::string_view name;
    std::size_t channel;
    int width;
    BoundClip::Blend blend;
};

constexpr Property kProperties[] = {
    {"position", Rig::kPosition, 2, BoundClip::Blend::Add}, {"rotation", Rig::kRotation, 1, BoundClip::Blend::Add},
    {"scale", Rig::kScale, 2, BoundClip::Blend::Multiply},  {"alpha", Rig::kAlpha, 1, BoundClip::Blend::Multiply},
    {"color", Rig::kColor, 4, BoundClip::Blend::Multiply},
};

}

/// One entry of "bones", which may stand for many.
struct Rig::BoneSource {
    std::string parent;
    Vec2 at{0.0f};
    float rotation = 0.0f;
    Factors scale;
    Handle<Sprite> sprite;
    Factors size;
    Vec2 offset{0.0f};
    float turn = 0.0f;
    int order = 0;
    Color color{1.0f};
    float alpha = 1.0f;
    Handle<Material> material;
    int chain = 1;
    // Of the whole chain, shared out evenly among its links.
    float length = 0.0f;
    // Rotations of the links after the first, repeated when there are more links than values.
    std::vector<float> bend;
    int ring = 1;
    float spread = kFullTurn;
    bool mirror = false;
    Handle<Rig> rig;

    BOOST_DESCRIBE_CLASS(BoneSource, (),
                         (parent, at, rotation, scale, sprite, size, offset, turn, order, color, alpha, material, chain,
                          length, bend, ring, spread, mirror, rig),
                         (), ())
};

void Rig::Read(const Reader& reader) {
    reader.ForEachMember([](const std::string& key, const Reader& value) {
        if (key != "bones" && key != "clips") value.Fail("expected \"bones\" or \"clips\"");
    });
    // Comes before the bones, so that a clip of this rig wins over one of the same name from a rig
    // that a bone brings in.
    if (const auto clips = reader.Find("clips")) _clips = Clip::ReadAll(*clips);
    reader.Get("bones").ForEachMember([this](const std::string& name, const Reader& bone) { ReadBone(name, bone); });
    // Entries of equal order stay in the order in which the bones were listed.
    std::ranges::stable_sort(_attachments, {}, &Attachment::order);

    for (const Clip& clip : _clips) {
        // Keeps a pointer into `_clips`, so binding waits until the bones have added their clips;
        // growing the list afterwards could leave the pointer dangling.
        BoundClip& bound = _boundClips.emplace_back(BoundClip{&clip});
        for (const Clip::Track& track : clip.tracks) {
            try {
                BindTrack(bound, track);
            } catch (const Error& error) {
                reader.Fail(
                    fmt::format("clip {}, \"{}:{}\": {}", clip.name, track.target, track.property, error.what()));
            }
        }
    }
    MeasureReach();
}

void Rig::ReadBone(const std::string& name, const Reader& reader) {
    const auto source = reader.As<BoneSource>();
    if (std::min(source.chain, source.ring) < 1 || std::max(source.chain, source.ring) > kMaxCopies) {
        reader.Fail(fmt::format("expected a chain and a ring of 1 to {}", kMaxCopies));
    }
    if (source.chain > 1 && source.length <= 0.0f) reader.Fail("a chain needs a length above zero");
    if (source.mirror && source.ring > 1) reader.Fail("expected either a ring or a mirror");
    // The reach is measured at the end of Read, so a rig that is still being read has none yet.
    // That also stops rigs that hold each other in a circle.
    if (source.rig && (source.rig == this || source.rig->_reach == 0.0f))
        reader.Fail("that rig is empty, or holds this");

    int parent = -1;
    if (!source.parent.empty()) {
        // Only bones added so far can be found, which keeps each parent's index below its child's.
        const auto found = std::ranges::find(_bones, source.parent, &Bone::name);
        if (found == _bones.end()) reader.Fail(fmt::format("no earlier bone is named \"{}\"", source.parent));
        parent = static_cast<int>(found - _bones.begin());
    }

    const int copies = source.mirror ? 2 : source.ring;
    if (copies == 1) {
        AddCopy(source, name, parent);
        return;
    }
    for (int copy = 0; copy < copies; ++copy) {
        const auto place = static_cast<float>(copy);
        // An open fan reaches both edges: three copies over 90 degrees stand at 45, 0 and -45.
        // There are at least two copies here, so the divisor is not zero.
        const float fanned = source.spread * (0.5f - place / static_cast<float>(copies - 1));
        // A full circle divides by the number of copies, since its two ends meet: four copies
        // stand at 0, -90, -180 and -270.
        const float turn = source.spread < kFullTurn ? fanned : -kFullTurn * place / static_cast<float>(copies);
        // The pivot has no name, so BindTrack passes over it and clips cannot disturb the turn or
        // the flip.
        const int pivot = source.mirror ? AddBone("", parent, Vec2(0.0f), 0.0f, {copy == 0 ? 1.0f : -1.0f, 1.0f})
                                        : AddBone("", parent, Vec2(0.0f), turn, Vec2(1.0f));
        // A ring of two named "leg" gives "leg1" and "leg2"; if each is a chain, its links are
        // "leg1_1", "leg1_2" and so on.
        AddCopy(source, fmt::format("{}{}{}", name, copy + 1, source.chain > 1 ? "_" : ""), pivot);
    }
}

int Rig::AddBone(std::string name, int parent, Vec2 position, float rotation, Vec2 scale) {
    _bones.push_back({std::move(name), parent});
    // These five numbers must match the order of the first channels. The resize then fills the
    // rest of the block, alpha and color included, with 1.
    _restPose.insert(_restPose.end(), {position.x, position.y, rotation, scale.x, scale.y});
    _restPose.resize(_bones.size() * kChannelCount, 1.0f);
    return static_cast<int>(_bones.size()) - 1;
}

void Rig::AddCopy(const BoneSource& source, const std::string& name, int parent) {
    const int first =
        AddBone(source.chain > 1 ? name + "1" : name, parent, source.at, source.rotation, source.scale.value);
    // Points at the block just added. The next AddBone may move the array, so the pointer must not
    // be used after that.
    float* rest = &_restPose[_restPose.size() - kChannelCount];
    rest[kAlpha] = source.alpha;
    for (int i = 0; i < 4; ++i) rest[kColor + static_cast<std::size_t>(i)] = source.color[i];

    const float linkLength = source.length / static_cast<float>(source.chain);
    for (int link = 1; link < source.chain; ++link) {
        // With four links and a bend of 10 and -5, the links after the first turn by 10, -5 and
        // 10.
        const float bend =
            source.bend.empty() ? 0.0f : source.bend[static_cast<std::size_t>(link - 1) % source.bend.size()];
        // Links are added one after the other, so each one's parent is the index just before it.
        // Nothing else may add bones during this loop.
        AddBone(name + std::to_string(link + 1), first + link - 1, {0.0f, linkLength}, bend, Vec2(1.0f));
    }
    if (source.sprite) {
        const Affine placement = Affine::From(source.offset, source.turn, source.size.value);
        // The whole chain shares one attachment, which names its first bone, the number of links
        // and their length.
        _attachments.push_back(
            {source.sprite, source.material, placement, first, source.order, source.chain, linkLength});
    }
    if (source.rig) Graft(*source.rig, first, source);
}

void Rig::Graft(const Rig& other, int parent, const BoneSource& source) {
    // Taken before any bone is added. With 10 bones here, a grafted bone whose parent was 2 gets
    // 12, and one without a parent hangs from `parent`.
    const int shift = static_cast<int>(_bones.size());
    for (const Bone& bone : other._bones) _bones.push_back({bone.name, bone.parent < 0 ? parent : bone.parent + shift});
    _restPose.insert(_restPose.end(), other._restPose.begin(), other._restPose.end());
    for (Attachment attachment : other._attachments) {
        attachment.bone += shift;
        // All the grafted art takes the order of this bone. Its own layering survives, because it
        // was sorted in its own rig and the later sort is stable.
        attachment.order = source.order;
        if (source.material) attachment.material = source.material;
        _attachments.push_back(attachment);
    }
    for (const Clip& clip : other._clips) {
        // Tracks name their bones, so a copied clip can be bound afresh to the bones of this rig.
        if (std::ranges::find(_clips, clip.name, &Clip::name) == _clips.end()) _clips.push_back(clip);
    }
}

void Rig::BindTrack(BoundClip& bound, const Clip::Track& track) const {
    const auto* property = std::find_if(std::begin(kProperties), std::end(kProperties),
                                        [&](const Property& known) { return known.name == track.property; });
    if (property == std::end(kProperties)) throw Error("expected position, rotation, scale, alpha or color");
    if (!track.keys.names().empty()) throw Error("expected numbers");

    int matches = 0;
    for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
        if (_bones[bone].name.empty() || !Clip::Track::Matches(track.target, _bones[bone].name)) continue;
        // Each matching bone gets the next ordinal, in the order of the bones. The position in the
        // row is the start of the bone's block plus the property's channel.
        bound.Bind(track, matches++, bone * kChannelCount + property->channel, property->width, property->blend);
    }
    if (matches == 0) throw Error("there is no such bone");
}

// Gives an upper bound for the rest pose: rotation is ignored, and each bone is taken to point
// straight away from the root.
void Rig::MeasureReach() {
    struct Extent {
        float distance = 0.0f;
        float scale = 1.0f;
    };
    std::vector<Extent> extents;
    for (const Bone& bone : _bones) {
        const float* rest = &_restPose[extents.size() * kChannelCount];
        // The parent's extent is already there, because parents come first.
        const Extent above = bone.parent < 0 ? Extent() : extents[static_cast<std::size_t>(bone.parent)];
        // For a parent at distance 2 with scale 3, a child offset by (3, 4) lies at 2 + 3 * 5 =
        // 17. The larger scale of the two axes is passed on.
        extents.push_back({above.distance + above.scale * std::hypot(rest[kPosition], rest[kPosition + 1]),
                           above.scale * std::max(std::abs(rest[kScale]), std::abs(rest[kScale + 1]))});
        _reach = std::max(_reach, extents.back().distance);
    }
    for (const Attachment& attachment : _attachments) {
        const Rect art = attachment.placement.Bounds(attachment.sprite->bounds());
        const Extent& bone = extents[static_cast<std::size_t>(attachment.bone)];
        // Takes the farther side on each axis, which gives a corner no nearer than any real one:
        // art from (-1, -2) to (3, 1) counts as (3, 2).
        _reach = std::max(_reach, bone.distance + bone.scale * glm::length(glm::max(-art.min(), art.max())));
    }
}

}
