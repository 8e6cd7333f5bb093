/*
 * Turns snapshots and named parameters into a parent, gain, pitch and cutoff for the bus of each
 * group. The constructor resolves the layout's names to indices, and a group's index is also that
 * of its bus. TransitionToSnapshots sets the two ends of a blend, Advance moves its clock, and
 * CurrentTone works out the point between them when Apply or a new transition asks. Parameters
 * stay apart from the blend until Apply combines the two.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/MixerLayout.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Engine {
namespace {

constexpr float kLoudest = 20;  ///< Decibels.
constexpr float kLowestCutoff = 10;

float ToGain(float decibels) {
    // Exactly 0 from -80 decibels down, because GainRamp::IsSilent compares with 0. At the other
    // end 20 decibels is a gain of 10, and louder values give no more.
    return decibels <= Mixer::kSilence ? 0 : std::pow(10.0f, std::min(decibels, kLoudest) / 20);
}

float ClampCutoff(float cutoff) {
    return Clamp(cutoff, kLowestCutoff, MixGraph::kOpenCutoff);
}

/// Null when none of the items has the name.
template <class Items>
auto* Named(Items& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

}

Mixer::Mixer() : _groups(1) {}

Mixer::Mixer(const MixerLayout& layout) {
    if (layout.groups.empty() || std::ssize(layout.groups) > MixGraph::kBusCount) {
        throw Error("A mixer has from 1 to {} groups", MixGraph::kBusCount);
    }
    for (const MixerLayout::Group& group : layout.groups) {
        if (Named(_groups, group.name)) throw Error("The mixer has two groups \"{}\"", group.name);
        // FindGroup runs before the group is added, so a parent is an earlier group, or for the
        // first group itself. MixGraph relies on this order.
        _groups.push_back({.name = group.name,
                           .parent = FindGroup(group.parent),
                           .volume = AddParameter(group.volume),
                           .pitch = AddParameter(group.pitch),
                           .cutoff = AddParameter(group.cutoff)});
    }
    for (const MixerLayout::Snapshot& snapshot : layout.snapshots) {
        std::vector<Tone> tones(_groups.size());
        for (const MixerLayout::Setting& setting : snapshot.settings) {
            // A cutoff of 5500 Hz is stored as 2 octaves closed.
            tones[FindGroup(setting.group)] = {ToGain(setting.volume),
                                               std::log2(MixGraph::kOpenCutoff / ClampCutoff(setting.cutoff))};
        }
        _snapshots.push_back({snapshot.name, std::move(tones)});
    }
}

int Mixer::AddParameter(const std::string& name) {
    if (name.empty()) return kNone;
    if (!Named(_parameters, name)) _parameters.push_back({name, std::nullopt});
    // Looked up again, since adding may have moved the vector's items. A known name gives the
    // index it already has, which is how groups share a parameter.
    return static_cast<int>(Named(_parameters, name) - _parameters.data());
}

int Mixer::FindGroup(std::string_view name) const {
    if (name.empty()) return 0;
    const Group* group = Named(_groups, name);
    if (!group) throw Error("The mixer has no group \"{}\"", name);
    return static_cast<int>(group - _groups.data());
}

float Mixer::ValueOr(int parameter, float fallback) const {
    return parameter == kNone ? fallback : _parameters[parameter].value.value_or(fallback);
}

float Mixer::OwnPitch(const Group& group) const {
    return Clamp(ValueOr(group.pitch, 1), 0.0f, MixVoice::kHighestPitch);
}

float Mixer::GetPitch(int group) const {
    if (group >= std::ssize(_groups)) return 1;
    // Each group's own pitch is limited to 8, but the product is not: 2 under a parent of 1.5
    // gives 3.
    return OwnPitch(_groups[group]) * (group == 0 ? 1 : GetPitch(_groups[group].parent));
}

void Mixer::SetParameter(std::string_view name, float value) {
    Parameter* parameter = Named(_parameters, name);
    if (parameter && std::isfinite(value)) parameter->value = value;
}

void Mixer::ClearParameter(std::string_view name) {
    // The parameter itself stays, so the indices in the groups hold, and ValueOr returns to its
    // fallback.
    if (Parameter* parameter = Named(_parameters, name)) parameter->value.reset();
}

std::optional<float> Mixer::GetParameter(std::string_view name) const {
    const Parameter* parameter = Named(_parameters, name);
    return parameter ? parameter->value : std::nullopt;
}

void Mixer::TransitionToSnapshots(std::span<const std::string> names, std::span<const float> weights, float seconds) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // Without weights the total is 0, which ends the test before `min` would see an empty range.
    if (names.size() != weights.size() || !std::isnormal(total) || std::ranges::min(weights) < 0) {
        throw Error("A blend needs a weight for each snapshot, none below zero and one above");
    }
    // Summed apart from the groups, so that an unknown snapshot throws while the running blend is
    // still whole. Weights of 1 and 3 count as 0.25 and 0.75.
    std::vector<Tone> tones(_groups.size(), Tone{.gain = 0});
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Snapshot* snapshot = Named(_snapshots, names[i]);
        if (!snapshot) throw Error("The mixer has no snapshot \"{}\"", names[i]);
        for (std::size_t group = 0; group < tones.size(); ++group) {
            tones[group].gain += snapshot->tones[group].gain * weights[i] / total;
            tones[group].octavesClosed += snapshot->tones[group].octavesClosed * weights[i] / total;
        }
    }
    for (std::size_t group = 0; group < tones.size(); ++group) {
        // Taken before the blend's clock is reset below, because CurrentTone reads it.
        _groups[group].from = CurrentTone(_groups[group]);
        _groups[group].to = tones[group];
    }
    _blendTime = seconds;
    _blendElapsed = 0;
}

Mixer::Tone Mixer::CurrentTone(const Group& group) const {
    // Also keeps a blend of 0 seconds from dividing by zero.
    if (_blendElapsed >= _blendTime) return group.to;
    const float blend = _blendElapsed / _blendTime;
    return {Lerp(group.from.gain, group.to.gain, blend), Lerp(group.from.octavesClosed, group.to.octavesClosed, blend)};
}

void Mixer::Advance(float realSeconds) {
    _blendElapsed = std::min(_blendElapsed + realSeconds, _blendTime);
}

void Mixer::Apply(MixGraph& graph) const {
    for (int index = 0; index < std::ssize(_groups); ++index) {
        const Group& group = _groups[index];
        const Tone tone = CurrentTone(group);
        MixGraph::BusControls& bus = graph.bus(index);
        bus.parent = group.parent;
        // Decibels add where gains multiply: 0.5 from the snapshots and -20 decibels from the
        // parameter give 0.05.
        bus.gain = _muted ? 0 : tone.gain * ToGain(ValueOr(group.volume, 0));
        bus.pitch = OwnPitch(group);
        // The lower of the two cutoffs wins.
        bus.cutoff = std::min(MixGraph::kOpenCutoff / std::exp2(tone.octavesClosed),
                              ClampCutoff(ValueOr(group.cutoff, MixGraph::kOpenCutoff)));
    }
}

}
