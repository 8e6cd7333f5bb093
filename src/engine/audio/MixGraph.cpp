/*
 * Mixes the voices into stereo frames in blocks of at most 128. For each block it reads the
 * controls once, lets the voices add to their buses, then adds each active bus to its parent,
 * filtered and scaled, and limits what bus 0 gave. The order rests on a parent having a lower
 * index than its children: controls are read upwards from bus 0, and sums run down towards it.
 */
#include "engine/audio/MixGraph.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kCutoffGlide = 0.15f;  ///< Share of the remaining octaves covered by each block.
constexpr float kCutoffSnap = 0.001f;
constexpr float kInaudible = 1e-7f;  ///< A filter is dropped here, well before its numbers turn denormal and slow.
constexpr float kLimiterRelease = 1 - 1 / (0.3f * kMixRate);

float Glide(float cutoff, float target) {
    const float ratio = target / cutoff;
    // From 22000 Hz towards 5500, two octaves down, the first block covers 0.3 octaves and reaches
    // about 17870 Hz.
    return std::abs(ratio - 1) < kCutoffSnap ? target : cutoff * std::pow(ratio, kCutoffGlide);
}

}

std::span<StereoFrame> MixGraph::Bus::Input(std::size_t count) {
    const auto block = std::span(frames).first(count);
    if (!sounding) std::ranges::fill(block, StereoFrame{});
    sounding = true;
    return block;
}

void MixGraph::Bus::Filter(std::span<StereoFrame> block) {
    if (cutoff >= kOpenCutoff) {
        // Keeps the bypassed filter at the current signal, so that it does not start from a stale
        // state when the cutoff drops.
        left.Settle(block.back().left);
        right.Settle(block.back().right);
        ringing = false;
        return;
    }
    left.Tune(cutoff / kMixRate);
    right.Tune(cutoff / kMixRate);
    for (StereoFrame& frame : block) frame = {left.Process(frame.left).low, right.Process(frame.right).low};
    // A ringing bus is rendered even without input, so that the filter's tail is not cut off.
    ringing = !left.IsBelow(kInaudible) || !right.IsBelow(kInaudible);
    if (!ringing) {
        left.Settle(0);
        right.Settle(0);
    }
}

void MixGraph::Render(std::span<StereoFrame> out) {
    while (!out.empty()) {
        const std::size_t count = std::min(out.size(), kBlockFrames);
        RenderBlock(out.first(count));
        out = out.subspan(count);
    }
}

void MixGraph::ReadControls() {
    for (Bus& bus : _buses) {
        const bool isRoot = &bus == &_buses.front();
        // While nothing passes through, a change cannot click and need not wait.
        if (bus.sounding) {
            bus.gain.Aim(bus.controls.gain);
            bus.cutoff = Glide(bus.cutoff, bus.controls.cutoff);
        } else {
            bus.gain.Jump(bus.controls.gain);
            bus.cutoff = bus.controls.cutoff;
        }
        bus.parent = bus.controls.parent;
        bus.pitch = bus.controls.pitch * (isRoot ? 1 : _buses[bus.parent].pitch);
        bus.audible = !bus.gain.IsSilent() && (isRoot || _buses[bus.parent].audible);
        bus.sounding = false;
    }
}

void MixGraph::RenderBlock(std::span<StereoFrame> out) {
    ReadControls();
    for (MixVoice& voice : _voices) {
        if (voice.IsIdle()) continue;
        Bus& bus = _buses[voice.controls.bus];
        voice.Render(bus.Input(out.size()), bus.pitch, bus.audible);
    }

    std::ranges::fill(out, StereoFrame{});
    for (int index = kBusCount - 1; index >= 0; --index) {
        Bus& bus = _buses[index];
        if (!bus.sounding && !bus.ringing) continue;
        const auto block = bus.Input(out.size());
        bus.Filter(block);
        const auto target = index == 0 ? out : _buses[bus.parent].Input(out.size());
        for (std::size_t i = 0; i < block.size(); ++i) {
            const float gain = bus.gain.Next();
            target[i].left += block[i].left * gain;
            target[i].right += block[i].right * gain;
        }
    }
    Limit(out);
}

void MixGraph::Limit(std::span<StereoFrame> out) {
    for (StereoFrame& frame : out) {
        // The peak rises at once and falls by a factor of e in 0.3 seconds. A sample of 1.9 gives
        // a gain of 0.5 and comes out at 0.95; both channels share the gain, which keeps their
        // balance.
        _peak = std::max({_peak * kLimiterRelease, kCeiling, std::abs(frame.left), std::abs(frame.right)});
        if (_peak == kCeiling) continue;
        const float gain = kCeiling / _peak;
        frame = {frame.left * gain, frame.right * gain};
    }
}

}
