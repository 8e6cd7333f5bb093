#pragma once

#include <array>
#include <atomic>
#include <span>

#include "engine/audio/MixVoice.h"
#include "engine/audio/StateVariableFilter.h"

namespace Engine {

/// The part of the mixer that runs on the mixing thread: voices summed through a tree of buses into a limiter. Its
/// size is fixed and the game thread steers it through atomics, so rendering neither locks nor allocates.
class MixGraph {
public:
    static constexpr int kVoiceCount = 96;
    static constexpr int kBusCount = 32;
    static constexpr float kOpenCutoff = 22000;  ///< Hz. A bus this open is not filtered at all.
    static constexpr float kCeiling = 0.95f;     ///< No sample of the output is larger.

    struct BusControls {
        std::atomic<int> parent = 0;  ///< Lower than the bus's own index. Bus 0 is the output.
        std::atomic<float> gain = 1;
        std::atomic<float> pitch = 1;  ///< Speeds up every voice below the bus.
        std::atomic<float> cutoff = kOpenCutoff;
    };

    MixVoice& voice(int index) { return _voices.at(index); }
    BusControls& bus(int index) { return _buses.at(index).controls; }

    /// Overwrites `out` with the next frames of the mix. One thread at a time.
    void Render(std::span<StereoFrame> out);

private:
    static constexpr std::size_t kBlockFrames = 128;

    struct Bus {
        /// The block's frames, cleared at their first use.
        std::span<StereoFrame> Input(std::size_t count);
        void Filter(std::span<StereoFrame> block);

        BusControls controls;
        std::array<StereoFrame, kBlockFrames> frames;
        GainRamp gain;
        StateVariableFilter left;
        StateVariableFilter right;
        float cutoff = kOpenCutoff;  ///< Glides after the control.
        float pitch = 1;             ///< With that of all its ancestors.
        int parent = 0;
        bool audible = false;
        bool sounding = false;  ///< The block is in use.
        bool ringing = false;
    };

    void RenderBlock(std::span<StereoFrame> out);
    void ReadControls();
    void Limit(std::span<StereoFrame> out);

    std::array<MixVoice, kVoiceCount> _voices;
    std::array<Bus, kBusCount> _buses;
    float _peak = 0;
};

}
