#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Keyframes.h"

namespace Engine {

class Reader;

/// A named piece of motion as it was written: tracks of keys for targets that are known only by name.
struct Clip {
    struct Track {
        /// Whether a name is the target, or starts like a target that ends in '*'.
        static bool Matches(std::string_view pattern, std::string_view name);

        std::string target;
        std::string property;  ///< Without the component: "position" of "position.x".
        int component = -1;    ///< -1 for the whole value.
        Keyframes keys;
    };

    struct Marker {
        std::string name;
        float time = 0.0f;
    };

    /// Reads an object of clips by name.
    static std::vector<Clip> ReadAll(const Reader& reader);

    /// -1 when the clip has no such event.
    float EventTime(std::string_view eventName) const;

    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::string next;
    std::optional<float> mix;  ///< Seconds over which a rig blends into it.
    std::vector<Track> tracks;
    std::vector<Marker> events;  ///< In order of time.
};

/// A clip tied to a pose, which is a flat row of numbers: it knows which of them each track moves.
struct BoundClip {
    /// How a sample combines with the rest value.
    enum class Blend { Replace, Add, Multiply };

    struct Binding {
        const Keyframes* keys = nullptr;
        float delay = 0.0f;
        Blend blend = Blend::Replace;
        std::size_t first = 0;
        std::size_t count = 0;
        float offset = 0.0f;  ///< Added to each sample.
    };

    /// Ties the track's `ordinal`-th target, a value of `width` numbers from `first` on. Throws when the keys do not
    /// fit.
    Binding& Bind(const Clip::Track& track, int ordinal, std::size_t first, int width, Blend blend);
    /// Overwrites the numbers that the clip moves.
    void Sample(double time, bool loop, std::span<const float> rest, std::span<float> pose) const;
    /// Puts the numbers that the clip moves back to rest.
    void Release(std::span<const float> rest, std::span<float> pose) const;

    const Clip* clip = nullptr;
    std::vector<Binding> bindings;
};

/// Null when there is none of that name.
const BoundClip* FindClip(std::span<const BoundClip> clips, std::string_view name);

}
