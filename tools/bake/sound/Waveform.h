#pragma once

#include <cmath>
#include <vector>

namespace Bake::Sound {

inline constexpr float kSilenceDb = -60;  ///< Where a decay counts as over.

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// One or two channels of equal length, full scale at 1.
struct Waveform {
    int rate = 0;
    std::vector<std::vector<float>> channels;

    std::size_t frames() const { return channels.front().size(); }
    std::size_t FramesIn(float seconds) const { return std::lround(static_cast<double>(seconds) * rate); }

    void Resize(std::size_t count) {
        for (auto& channel : channels) channel.resize(count);
    }
};

}
