#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

/// A two-pole filter of one channel that stays stable and quiet while its frequency is swept.
class StateVariableFilter {
public:
    static constexpr float kFlatQ = std::numbers::sqrt2_v<float> / 2;  ///< No bump at the cutoff.

    struct Output {
        float low;
        float band;  ///< Unity gain at the centre.
    };

    /// `frequency` is a fraction of the sample rate.
    void Tune(float frequency, float q = kFlatQ) {
        constexpr float kHighest = 0.49f;
        _g = std::tan(std::numbers::pi_v<float> * std::min(frequency, kHighest));
        _damping = 1 / q;
        _scale = 1 / (1 + _g * (_g + _damping));
    }

    Output Process(float input) {
        const float band = _scale * (_bandState + _g * (input - _lowState));
        const float low = _lowState + _g * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
        return {low, band * _damping};
    }

    /// Puts the filter where a long run of `value` would leave it.
    void Settle(float value) {
        _bandState = 0;
        _lowState = value;
    }

    bool IsBelow(float level) const { return std::abs(_bandState) + std::abs(_lowState) < level; }

private:
    float _g = 0;
    float _damping = 0;
    float _scale = 0;
    float _bandState = 0;
    float _lowState = 0;
};

}
