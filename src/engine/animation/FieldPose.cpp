/*
 * Resolves the names in a clip's tracks to addresses inside live components and copies blended
 * numbers to them. Bind walks the tree from a root, finds each field and gives it a place in the
 * row, with its value at that moment as the rest value. Clips that name the same field share that
 * place, so the rest value comes from the first bind. The slots, rest values and current values
 * grow together and share one index. After blending, Write copies one clip's part of the row back
 * into the fields.
 */
#include "engine/animation/FieldPose.h"

#include "engine/data/Assets.h"
#include "engine/data/TypeInfo.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

/// Appends the objects at a path, any step of which may end in '*'.
void FindTargets(Transform& from, std::string_view path, std::vector<Transform*>& targets) {
    // The path is used up, so this object is a target; an empty path names the root itself.
    if (path.empty()) {
        targets.push_back(&from);
        return;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    // Also drops the slash, except after the last step, where there is none: "arm/hand" loses four
    // characters and then the remaining four.
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    if (!step.ends_with('*')) {
        if (Transform* found = from.Find(step)) FindTargets(*found, path, targets);
        return;
    }
    // Goes through the children in order, which decides the ordinal that each target gets later.
    for (int i = 0; i < from.childCount(); ++i) {
        Transform& child = from.GetChild(i);
        if (Clip::Track::Matches(step, child.object().name())) FindTargets(child, path, targets);
    }
}

Component& FindComponent(const SceneObject& object, std::string_view key) {
    for (const auto& component : object.components()) {
        if (Types::ShortName(component->componentKey()) == key) return *component;
    }
    throw Error("{} has no component {}", object.path(), key);
}

}

FieldPose::Slot FieldPose::FindField(Transform& target, const Clip::Track& track) {
    // Being active or enabled is set through a call, so for these two kinds the address only tells
    // slots apart and is not read through.
    if (track.property == "active") return {&target, Kind::Active, &target.object()};

    const std::size_t dot = track.property.find('.');
    // A property without a dot belongs to the Transform; "Light.size" means the field "size" of
    // the component with the short name "Light".
    const bool ofTransform = dot == std::string::npos;
    Component& owner = ofTransform ? target : FindComponent(target.object(), track.property.substr(0, dot));
    const std::string name = ofTransform ? track.property : track.property.substr(dot + 1);
    if (name == "enabled" || name == "_enabled") return {&owner, Kind::Enabled, &owner};

    const TypeInfo& type = Types::Of(owner);
    FieldRef field = type.FindField(owner, name);
    // The name as written is tried first, then the same name with a leading underscore.
    if (!field) field = type.FindField(owner, "_" + name);
    if (!field) throw Error("{} has no stored field \"{}\"", type.name, name);

    switch (field.info->kind) {
        case FieldInfo::Kind::Bool: return {&owner, Kind::Bool, field.address};
        case FieldInfo::Kind::Int: return {&owner, Kind::Int, field.address};
        case FieldInfo::Kind::Float: return {&owner, Kind::Float, field.address};
        case FieldInfo::Kind::Vec2: return {&owner, Kind::Float, field.address, 2};
        case FieldInfo::Kind::Vec3: return {&owner, Kind::Float, field.address, 3};
        case FieldInfo::Kind::Vec4: return {&owner, Kind::Float, field.address, 4};
        default: break;
    }
    // Read and Write cast the address of a sprite slot to Handle<Sprite>, so no other type may get
    // past this point.
    if (field.info->type != typeid(Handle<Sprite>)) throw Error("a clip cannot move a field like \"{}\"", name);
    return {&owner, Kind::Sprite, field.address};
}

BoundClip FieldPose::Bind(const Clip& clip, Transform& root) {
    // The result points at the clip, which must stay in place for as long as the result is used.
    BoundClip bound{&clip};
    for (const Clip::Track& track : clip.tracks) {
        try {
            std::vector<Transform*> targets;
            FindTargets(root, track.target, targets);
            if (targets.empty()) throw Error("{} has no such object", root.object().path());
            for (int ordinal = 0; Transform * target : targets) BindTarget(bound, track, ordinal++, *target);
        } catch (const Error& error) {
            throw Error("Clip {}, track \"{}:{}\": {}", clip.name, track.target, track.property, error.what());
        }
    }
    return bound;
}

void FieldPose::BindTarget(BoundClip& bound, const Clip::Track& track, int ordinal, Transform& target) {
    const Slot field = FindField(target, track);
    // Refuses both mismatches: a sprite field with numbers, and any other field with names.
    if ((field.kind == Kind::Sprite) == track.keys.names().empty()) throw Error("only a sprite takes names as values");

    // Depth belongs to the render layers, so a position moves it only when asked to.
    const bool flat = field.width == 3 && track.component < 0 && track.keys.width() < 3;
    // Keys such as "1 2" on a field of three numbers move the first two. All three still get
    // slots, so another track can move the third.
    auto& binding = bound.Bind(track, ordinal, Include(field), flat ? 2 : field.width, BoundClip::Blend::Replace);
    if (field.kind != Kind::Sprite) return;
    // A sample counts from the track's first name, so this shifts it to where those names start in
    // `_sprites`: with three sprites held, samples 0 and 1 become 3 and 4. It must come after
    // Include, which may append the rest sprite, and before the loop that appends the names.
    binding.offset = static_cast<float>(_sprites.size());
    for (const std::string& name : track.keys.names()) _sprites.emplace_back(&Assets::Get<Sprite>(name));
}

std::size_t FieldPose::Include(const Slot& field) {
    // Finds a field by its first slot, which keeps the field's own address. The kind is compared
    // too, since some slots hold the address of an object and not of a field.
    const auto isField = [&](const Slot& slot) { return slot.address == field.address && slot.kind == field.kind; };
    const auto first = static_cast<std::size_t>(std::ranges::find_if(_slots, isField) - _slots.begin());
    if (first < _slots.size()) return first;

    // A Vec3 becomes three slots, one float apart. The rows may move in memory as they grow, so
    // spans taken from them before a bind must be fetched again.
    for (int i = 0; i < field.width; ++i) {
        Slot& slot = _slots.emplace_back(field);
        if (field.kind == Kind::Float) slot.address = static_cast<float*>(field.address) + i;
        _rest.push_back(Read(slot));
        _values.push_back(_rest.back());
    }
    return first;
}

float FieldPose::Read(const Slot& slot) {
    switch (slot.kind) {
        case Kind::Float: return *static_cast<float*>(slot.address);
        case Kind::Int: return static_cast<float>(*static_cast<int*>(slot.address));
        case Kind::Bool: return *static_cast<bool*>(slot.address) ? 1.0f : 0.0f;
        case Kind::Enabled: return slot.owner->enabled() ? 1.0f : 0.0f;
        case Kind::Active: return slot.owner->object().activeSelf() ? 1.0f : 0.0f;
        case Kind::Sprite: break;
    }
    // The rest sprite gets an index of its own. Each read of a sprite slot appends an entry, so it
    // is done once, when the slot is added.
    _sprites.push_back(*static_cast<Handle<Sprite>*>(slot.address));
    return static_cast<float>(_sprites.size() - 1);
}

void FieldPose::Write(const Slot& slot, float value) const {
    // A blend between off and on switches at the halfway point.
    const bool on = value >= 0.5f;
    switch (slot.kind) {
        case Kind::Float: *static_cast<float*>(slot.address) = value; break;
        case Kind::Int: *static_cast<int*>(slot.address) = RoundToInt(value); break;
        case Kind::Bool: *static_cast<bool*>(slot.address) = on; break;
        case Kind::Enabled: slot.owner->setEnabled(on); break;
        case Kind::Active: slot.owner->object().SetActive(on); break;
        case Kind::Sprite:
            *static_cast<Handle<Sprite>*>(slot.address) = _sprites.at(static_cast<std::size_t>(RoundToInt(value)));
            break;
    }
}

void FieldPose::Write(const BoundClip& clip) const {
    for (const BoundClip::Binding& binding : clip.bindings) {
        // The slots of one binding belong to one field, so the first one's owner stands for all of
        // them.
        Component* owner = _slots[binding.first].owner;
        if (!owner) continue;
        for (std::size_t i = binding.first; i < binding.first + binding.count; ++i) Write(_slots[i], _values[i]);
        // The values went straight into memory, so the component is told once the whole field is
        // written.
        owner->OnFieldsChanged();
    }
}

}
