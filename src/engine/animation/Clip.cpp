/*
 * Reads clips, binds their tracks to ranges of a flat array of floats and samples them into it.
 * Bind settles which numbers a track drives and checks the widths, so that Sample need not; Sample
 * combines the keys with a rest pose, and Release copies that rest pose back. Bindings point at
 * the keys inside the clips, so the clips must outlive them and stay in place.
 */
#include "engine/animation/Clip.h"

#include "engine/data/Codec.h"

namespace Engine {

namespace {

Clip::Track ReadTrack(std::string_view key, const Reader& value, Ease ease) {
    const std::size_t colon = key.find(':');
    if (colon == std::string_view::npos) {
        value.Fail("expected length, loop, next, ease, mix, events or a track such as \"Body:scale\"");
    }
    std::string_view property = key.substr(colon + 1);
    int component = -1;
    // A dot and one letter pick a single number: "Body:scale.y" becomes the property "scale" with
    // component 1.
    if (property.size() > 2 && property[property.size() - 2] == '.') {
        if (const std::size_t at = std::string_view("xyzwrgba").find(property.back()); at != std::string_view::npos) {
            // Positions and colours share the four slots: "g" is found at 5, and 5 % 4 = 1, the
            // same as "y".
            component = static_cast<int>(at % 4);
            property.remove_suffix(2);
        }
    }
    // A bare number becomes text, so that both forms go through one parser.
    const std::string text = value.IsNumber() ? fmt::format("{}", value.AsFloat()) : value.AsString();
    try {
        return {std::string(key.substr(0, colon)), std::string(property), component, Keyframes(text, ease)};
    } catch (const Error& error) {
        value.Fail(error.what());
    }
}

void ReadClip(Clip& clip, const Reader& reader) {
    // Looked up ahead of the loop, because tracks need it wherever it stands among the members.
    const auto ease = reader.Find("ease");
    const Ease defaultEase = ease ? ease->As<Ease>() : Ease::InOutSine;
    reader.ForEachMember([&](const std::string& key, const Reader& value) {
        if (key == "loop") {
            clip.loop = value.AsBool();
        } else if (key == "next") {
            clip.next = value.AsString();
        } else if (key == "mix") {
            clip.mix = value.AsFloat();
        } else if (key == "events") {
            for (const auto& [name, time] : value.As<std::map<std::string, float>>())
                clip.events.push_back({name, time});
        } else if (key != "ease" && key != "length") {
            clip.tracks.push_back(ReadTrack(key, value, defaultEase));
        }
    });
    // The length below relies on the last event being the latest. Events at the same time stay in
    // the order of their names, as the map gives them.
    std::ranges::stable_sort(clip.events, {}, &Clip::Marker::time);

    for (const Clip::Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.lastKeyTime());
    if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
    // A stated length wins even when it is shorter: keys up to 0.8 and an event at 1.2 give 1.2,
    // but a "length" of 1 makes it 1.
    if (const auto length = reader.Find("length")) clip.length = length->AsFloat();

    const bool waves = std::ranges::any_of(clip.tracks, [](const Clip::Track& track) { return track.keys.IsWave(); });
    // A length of zero will do for a clip of plain keys, but not for one with a wave.
    if (clip.length < 0.0f || (waves && clip.length == 0.0f)) reader.Fail("expected a length above zero");
}

}

std::vector<Clip> Clip::ReadAll(const Reader& reader) {
    std::vector<Clip> clips;
    reader.ForEachMember(
        [&](const std::string& name, const Reader& value) { ReadClip(clips.emplace_back(Clip{.name = name}), value); });
    for (const Clip& clip : clips) {
        if (!clip.next.empty() && !reader.Find(clip.next)) reader.Get(clip.name).Fail("\"next\" names no clip");
    }
    return clips;
}

bool Clip::Track::Matches(std::string_view pattern, std::string_view name) {
    // "Arm*" matches "Arm" and "ArmLeft", while "Arm" matches itself alone. A star anywhere but at
    // the end is an ordinary character.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

float Clip::EventTime(std::string_view eventName) const {
    const auto found = std::ranges::find_if(events, [&](const Marker& event) { return event.name == eventName; });
    // The events are sorted, so of several with one name the earliest counts.
    return found == events.end() ? -1.0f : found->time;
}

BoundClip::Binding& BoundClip::Bind(const Clip::Track& track, int ordinal, std::size_t first, int width, Blend blend) {
    // A track for the whole value has component -1 and passes; component 2 of a value of two
    // numbers does not.
    if (track.component >= width) throw Error("the value has only {} numbers", width);
    if (track.component >= 0) {
        // Component 1 of a value that starts at slot 6 is slot 7 alone.
        first += static_cast<std::size_t>(track.component);
        width = 1;
    }
    // Keys of a single number fit a value of any width.
    if (track.keys.width() != 1 && track.keys.width() != width) {
        throw Error("expected values of {} numbers, found {}", width, track.keys.width());
    }
    // With a lag of 0.1, ordinal 0 starts at once and ordinal 3 starts 0.3 seconds late.
    const float delay = track.keys.lag() * static_cast<float>(ordinal);
    bindings.push_back({&track.keys, delay, blend, first, static_cast<std::size_t>(width)});
    // Good only until the next call, since the vector may move its contents as it grows.
    return bindings.back();
}

void BoundClip::Sample(double time, bool loop, std::span<const float> rest, std::span<float> pose) const {
    const float clipTime = loop ? Repeat(time, clip->length) : Clamp(static_cast<float>(time), 0.0f, clip->length);
    for (const Binding& binding : bindings) {
        float keyTime = clipTime - binding.delay;
        // The delay can take the time below zero: 0.1 less a delay of 0.3 wraps to 0.8 in a clip
        // of one second.
        if (loop && binding.delay != 0.0f) keyTime = Repeat(keyTime, clip->length);
        const Vec4 sample = binding.keys->Sample(keyTime, clip->length);
        const bool wave = binding.keys->IsWave();

        for (std::size_t i = 0; i < binding.count; ++i) {
            const float value = sample[static_cast<int>(i)] + binding.offset;
            const float atRest = rest[binding.first + i];
            float& result = pose[binding.first + i];
            if (binding.blend == Blend::Multiply) {
                // A wave swings about the rest value: 0.1 on a rest of 2 gives 2.2, while a key of
                // 0.1 gives 0.2.
                result = atRest * (wave ? 1.0f + value : value);
            } else {
                // Here a wave is added under either remaining blend; a key replaces the rest value
                // unless the blend is Add.
                result = wave || binding.blend == Blend::Add ? atRest + value : value;
            }
        }
    }
}

void BoundClip::Release(std::span<const float> rest, std::span<float> pose) const {
    // Touches only the slots that this clip drives, so the rest of the pose keeps its values.
    for (const Binding& binding : bindings) std::copy_n(&rest[binding.first], binding.count, &pose[binding.first]);
}

const BoundClip* FindClip(std::span<const BoundClip> clips, std::string_view name) {
    const auto found = std::ranges::find_if(clips, [name](const BoundClip& bound) { return bound.clip->name == name; });
    // Points into the caller's span, so it lasts only as long as those elements stay in place.
    return found == clips.end() ? nullptr : &*found;
}

}
