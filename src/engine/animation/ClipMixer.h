#pragma once

#include <span>
#include <vector>

#include "engine/animation/Clip.h"

namespace Engine {

/// One playing of a clip on a track.
struct TrackEntry {
    /// "<empty>" for the empty clip.
    std::string_view name() const { return clip ? std::string_view(clip->clip->name) : "<empty>"; }
    float length() const { return clip ? clip->clip->length : 0.0f; }

    const BoundClip* clip = nullptr;  ///< Null for the empty clip, which lets the tracks below show.
    bool loop = false;
    float mixDuration = 0.0f;
    float delay = 0.0f;  ///< While queued: the track time of the entry before at which this one takes over.
    double trackTime = 0.0;
    float timeScale = 1.0f;  ///< Of the track time only; a held clip still blends in.
    float mixTime = 0.0f;
};

/// Plays clips on numbered tracks, with queues and cross-fades, and blends them into one pose. Keeping time is apart
/// from posing, and the pose depends on the time alone, so an owner that nobody looks at need only keep time.
class ClipMixer {
public:
    /// Fades in over what the track plays, and empties its queue. Entries stay in place until the next change.
    TrackEntry& Set(int track, const TrackEntry& entry);
    /// Waits its turn, unless the track is idle. A delay that is not above zero waits for the entry before to end.
    TrackEntry& Queue(int track, TrackEntry entry);
    /// Null for an idle track.
    TrackEntry* Current(int track);
    const TrackEntry* Current(int track) const;
    void Clear();

    /// Returns whether the pose may have changed. The events that were passed are appended to `events`.
    bool Advance(float deltaTime, std::vector<const Clip::Marker*>& events);
    /// Changes only the numbers that a clip moves now or moved at the last call, so code may keep others.
    void Apply(std::span<const float> rest, std::span<float> pose);
    /// The clips whose numbers the last `Apply` wrote.
    std::span<const BoundClip* const> written() const { return _written; }

private:
    struct Track {
        std::vector<TrackEntry> playing;  ///< The last is current; those before it are fading out.
        std::vector<TrackEntry> queue;
    };

    Track& TrackAt(int index);
    void ApplyTrack(const Track& track, std::span<const float> rest, std::span<float> pose);

    std::vector<Track> _tracks;
    std::vector<const BoundClip*> _applied;
    std::vector<const BoundClip*> _written;
    std::vector<float> _below;
    std::vector<float> _blended;
};

}
