/*
 * Holds for each track a list of playing entries and a queue, moves their clocks, and layers their
 * clips into a row of numbers. Advance does all the timekeeping: it runs the entries, starts
 * queued ones, collects passed events and drops entries that can no longer show. Apply only reads
 * the clocks, so it may run less often than Advance. It puts the numbers back to rest first and
 * then goes through the tracks by rising index, so a higher track covers a lower one.
 */
#include "engine/animation/ClipMixer.h"

#include <utility>

#include "engine/core/Log.h"

namespace Engine {

namespace {

constexpr int kMaxTracks = 8;
/// Clips set while time stands still would otherwise pile up.
constexpr std::size_t kMaxFading = 6;

// An entry with no mix time and no duration counts as fully in, and so never reaches the division.
float Weight(const TrackEntry& entry) {
    return entry.mixTime >= entry.mixDuration ? 1.0f : entry.mixTime / entry.mixDuration;
}

/// Those at `from` count and those at `to` do not, so that each is met once.
void CollectEvents(const TrackEntry& entry, double from, double to, std::vector<const Clip::Marker*>& events) {
    if (!entry.clip) return;
    const double length = entry.length();
    for (const Clip::Marker& event : entry.clip->clip->events) {
        double time = event.time;
        // Moves the event to its first repeat at or after `from`: with a length of 1, an event at
        // .2 and `from` at 2.5, ceil(2.3) is 3 and the time becomes 3.2.
        if (entry.loop && length > 0.0) time += std::ceil((from - time) / length) * length;
        if (time >= from && time < to) events.push_back(&event);
    }
}

/// Returns whether that shows in the pose.
bool Run(TrackEntry& entry, float deltaTime) {
    const double before = entry.trackTime;
    // Taken before the clocks move, so the step that completes a fade still reports a change: .15
    // of .2 s plus .1 s ends at full weight, yet the pose differs.
    const bool fading = Weight(entry) < 1.0f;
    entry.trackTime += static_cast<double>(deltaTime * entry.timeScale);
    entry.mixTime += std::abs(deltaTime);
    // A clip that does not loop holds its last frame while its clock runs on, so past the end it
    // stops reporting changes.
    const auto shown = [&](double time) { return entry.loop ? time : Clamp<double>(time, 0.0, entry.length()); };
    return fading || shown(before) != shown(entry.trackTime);
}

}

ClipMixer::Track& ClipMixer::TrackAt(int index) {
    if (index < 0 || index >= kMaxTracks) throw Error("There is no animation track {}", index);
    const auto at = static_cast<std::size_t>(index);
    if (at >= _tracks.size()) _tracks.resize(at + 1);
    return _tracks[at];
}

TrackEntry& ClipMixer::Set(int track, const TrackEntry& entry) {
    auto& [playing, queue] = TrackAt(track);
    queue.clear();
    // Without a fade nothing below the new entry can show.
    if (entry.mixDuration <= 0.0f) playing.clear();
    // Seven entries become six here, so the new one fades in over six at most.
    if (playing.size() > kMaxFading) playing.erase(playing.begin());
    return playing.emplace_back(entry);
}

TrackEntry& ClipMixer::Queue(int track, TrackEntry entry) {
    auto& [playing, queue] = TrackAt(track);
    if (playing.empty()) return playing.emplace_back(entry);
    // The delay is on the clock of the entry it will follow, which is the last one waiting or else
    // the current one.
    if (entry.delay <= 0.0f) entry.delay = (queue.empty() ? playing : queue).back().length();
    return queue.emplace_back(entry);
}

const TrackEntry* ClipMixer::Current(int track) const {
    // A negative index turns into a huge one and fails the size test, so it gives null instead of
    // an error.
    const auto at = static_cast<std::size_t>(track);
    return at < _tracks.size() && !_tracks[at].playing.empty() ? &_tracks[at].playing.back() : nullptr;
}

TrackEntry* ClipMixer::Current(int track) {
    return std::as_const(*this).Current(track) ? &TrackAt(track).playing.back() : nullptr;
}

void ClipMixer::Clear() {
    for (auto& [playing, queue] : _tracks) {
        playing.clear();
        queue.clear();
    }
}

bool ClipMixer::Advance(float deltaTime, std::vector<const Clip::Marker*>& events) {
    bool changed = false;
    for (auto& [playing, queue] : _tracks) {
        if (playing.empty()) continue;
        double from = playing.back().trackTime;
        for (TrackEntry& entry : playing) changed |= Run(entry, deltaTime);

        // One long step may start several entries. If the clock reads 1.3 and the delay is 1, the
        // old entry reports events up to 1, and the new one is run for the remaining .3 s.
        while (!queue.empty() && playing.back().trackTime >= queue.front().delay) {
            TrackEntry next = queue.front();
            queue.erase(queue.begin());
            CollectEvents(playing.back(), from, next.delay, events);
            from = next.trackTime;
            Run(next, static_cast<float>(playing.back().trackTime - next.delay));
            playing.push_back(next);
            changed = true;
        }
        CollectEvents(playing.back(), from, playing.back().trackTime, events);

        // Goes down from the newest entry to the first at full weight, which hides all below it.
        // Weights of 1, 1 and .4 lose the first entry; if none is full, all stay.
        auto opaque = std::prev(playing.end());
        while (opaque != playing.begin() && Weight(*opaque) < 1.0f) --opaque;
        playing.erase(playing.begin(), opaque);
    }
    return changed;
}

void ClipMixer::Apply(std::span<const float> rest, std::span<float> pose) {
    _written = _applied;
    _applied.clear();
    for (const Track& track : _tracks) {
        for (const TrackEntry& entry : track.playing) {
            if (!entry.clip) continue;
            _applied.push_back(entry.clip);
            if (std::ranges::find(_written, entry.clip) == _written.end()) _written.push_back(entry.clip);
        }
    }
    // All clips are released before any is sampled, since two may move the same number and a late
    // release would wipe out a sample.
    for (const BoundClip* clip : _written) clip->Release(rest, pose);
    for (const Track& track : _tracks) ApplyTrack(track, rest, pose);
}

void ClipMixer::ApplyTrack(const Track& track, std::span<const float> rest, std::span<float> pose) {
    const auto sample = [rest](const TrackEntry& entry, std::span<float> into) {
        if (entry.clip) entry.clip->Sample(entry.trackTime, entry.loop, rest, into);
    };
    if (track.playing.empty()) return;
    if (Weight(track.playing.back()) >= 1.0f) {
        sample(track.playing.back(), pose);
        return;
    }

    _below.assign(pose.begin(), pose.end());
    for (const TrackEntry& entry : track.playing) {
        // Each entry is sampled over what the lower tracks left, not over the entry before it.
        // From 0, entries of 10 at full weight and 20 at .25 give 10 and then 12.5. An entry
        // without a clip leads back to the lower tracks.
        _blended = _below;
        sample(entry, _blended);
        const float weight = Weight(entry);
        for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = LerpUnclamped(pose[i], _blended[i], weight);
    }
}

}
