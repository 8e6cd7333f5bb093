/*
 * Reduces a view of the mix to single figures for level, offset, clicks and tones, without copying
 * the sound. The averages divide by the number of frames, so they need a sound that is not empty.
 */
#include "support/SoundAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Pelmo::Tests {

float Peak(SoundView sound) {
    float peak = 0;
    for (const auto& frame : sound) peak = std::max(peak, std::abs(frame.left));
    return peak;
}

float Rms(SoundView sound) {
    double sum = 0;
    for (const auto& frame : sound) sum += frame.left * frame.left;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(sound.size())));
}

float Mean(SoundView sound) {
    double sum = 0;
    for (const auto& frame : sound) sum += frame.left;
    return static_cast<float>(sum / static_cast<double>(sound.size()));
}

float LargestStep(SoundView sound) {
    float step = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) step = std::max(step, std::abs(sound[i].left - sound[i - 1].left));
    return step;
}

float ToneLevel(SoundView sound, float frequency) {
    const auto count = static_cast<double>(sound.size());
    std::complex<double> sum;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const double turn = 2 * std::numbers::pi * static_cast<double>(i);
        // Fades both ends to soften the cut, so that other tones leak less into the result. The
        // window averages 1 and leaves the scale alone.
        const double window = 1 - std::cos(turn / count);
        sum += sound[i].left * window * std::polar(1.0, turn * frequency / Engine::kMixRate);
    }
    // A sine puts half its amplitude at this frequency: 0.5 over 1000 frames sums to about 250,
    // and doubling restores 0.5.
    return static_cast<float>(2 * std::abs(sum) / count);
}

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

SoundView Stretch(SoundView sound, double from, double length) {
    const auto frames = [](double seconds) {
        return static_cast<std::size_t>(std::max(0.0, seconds) * Engine::kMixRate);
    };
    // A start past the end gives an empty view.
    sound = sound.subspan(std::min(frames(from), sound.size()));
    return sound.first(std::min(frames(length), sound.size()));
}

}
