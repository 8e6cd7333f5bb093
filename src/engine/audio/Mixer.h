#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class MixGraph;
struct MixerLayout;

/// The mixing desk as the game sees it: a tree of groups, named parameters, and a blend between snapshots. It makes no
/// sound by itself; `Apply` copies its state to a `MixGraph`.
class Mixer {
public:
    static constexpr float kSilence = -80;  ///< Decibels at and below which a group is off.

    /// Only an output group.
    Mixer();
    /// Throws when the layout names a group that it lacks, or has more than the graph holds.
    explicit Mixer(const MixerLayout& layout);

    /// Throws for an unknown name. The empty name is the output.
    int FindGroup(std::string_view name) const;
    /// How much faster than normal the sounds of a group run.
    float GetPitch(int group) const;

    /// An unknown name, or a value that is not finite, has no effect.
    void SetParameter(std::string_view name, float value);
    void ClearParameter(std::string_view name);
    std::optional<float> GetParameter(std::string_view name) const;

    /// Blends, from wherever it stands, to the weighted mean of the snapshots. Throws for an unknown one.
    void TransitionToSnapshots(std::span<const std::string> names, std::span<const float> weights, float seconds);

    /// Silences the output, whatever else is set.
    void SetIsMuted(bool muted) { _muted = muted; }

    void Advance(float realSeconds);
    void Apply(MixGraph& graph) const;

private:
    static constexpr int kNone = -1;

    /// What snapshots blend, on the scales on which a straight line sounds even.
    struct Tone {
        float gain = 1;
        float octavesClosed = 0;
    };

    struct Group {
        std::string name;
        int parent = 0;
        int volume = kNone;
        int pitch = kNone;
        int cutoff = kNone;
        Tone from;
        Tone to;
    };

    struct Parameter {
        std::string name;
        std::optional<float> value;
    };

    struct Snapshot {
        std::string name;
        std::vector<Tone> tones;  ///< One for each group.
    };

    int AddParameter(const std::string& name);
    float ValueOr(int parameter, float fallback) const;
    float OwnPitch(const Group& group) const;
    Tone CurrentTone(const Group& group) const;

    std::vector<Group> _groups;
    std::vector<Parameter> _parameters;
    std::vector<Snapshot> _snapshots;
    float _blendTime = 0;
    float _blendElapsed = 0;
    bool _muted = false;
};

}
