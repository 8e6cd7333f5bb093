#pragma once

#include <span>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Handle.h"

namespace Engine {

class Component;
class Sprite;
class Transform;

/// The fields of a tree of scene objects that clips move, laid out as the row of numbers that a `ClipMixer` blends.
class FieldPose {
public:
    /// Adds the fields that the clip names. Throws `Error` for a track that fits none.
    BoundClip Bind(const Clip& clip, Transform& root);
    /// Copies the numbers that the clip moves into their fields.
    void Write(const BoundClip& clip) const;

    std::span<const float> rest() const { return _rest; }
    std::span<float> values() { return _values; }

private:
    enum class Kind { Float, Int, Bool, Sprite, Enabled, Active };

    /// One number of the row, or while binding the first of a field's `width`.
    struct Slot {
        Handle<Component> owner;
        Kind kind = Kind::Float;
        void* address = nullptr;
        int width = 1;
    };

    static Slot FindField(Transform& target, const Clip::Track& track);
    void BindTarget(BoundClip& bound, const Clip::Track& track, int ordinal, Transform& target);
    /// Where the field starts in the row.
    std::size_t Include(const Slot& field);
    float Read(const Slot& slot);
    void Write(const Slot& slot, float value) const;

    std::vector<Slot> _slots;
    std::vector<float> _rest;
    std::vector<float> _values;
    std::vector<Handle<Sprite>> _sprites;  ///< The number for a sprite field is an index into this.
};

}
