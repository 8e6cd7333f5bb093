#pragma once

#include <atomic>
#include <span>

#include "engine/audio/Samples.h"

namespace Engine {

class SampleStream;

inline constexpr int kMixRate = 48000;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// A gain that reaches each new target in a straight line, so that a change makes no click.
class GainRamp {
public:
    static constexpr int kFrames = kMixRate / 100;

    void Jump(float value) {
        _value = _target = value;
        _framesLeft = 0;
    }

    void Aim(float target) {
        if (target == _target) return;
        _target = target;
        _framesLeft = kFrames;
        _step = (target - _value) / kFrames;
    }

    float Next() {
        if (_framesLeft > 0) _value = --_framesLeft == 0 ? _target : _value + _step;
        return _value;
    }

    bool IsSilent() const { return _value == 0 && _target == 0; }

private:
    float _value = 0;
    float _target = 0;
    float _step = 0;
    int _framesLeft = 0;
};

/// One sounding waveform. The game thread starts an idle voice and steers it through `controls`; the mixing thread
/// plays it and makes it idle again, after which the game thread may let go of the samples.
class MixVoice {
public:
    static constexpr float kHighestPitch = 8;

    struct Controls {
        std::atomic<float> gain = 1;
        std::atomic<float> pitch = 1;
        std::atomic<int> bus = 0;
        std::atomic<bool> loop = false;
        std::atomic<bool> paused = false;
        std::atomic<bool> stopped = false;
    };

    /// Game thread, on an idle voice whose controls are set. A streamed sound plays from its own `stream`, which the
    /// voice feeds itself unless `live`, as a recording has to.
    void Start(const Samples& samples, double seconds, SampleStream* stream = nullptr);
    void SetLive(bool live) { _live = live; }
    bool IsIdle() const { return !_active.load(std::memory_order_acquire); }

    /// Mixing thread. Adds the next frames to `out`; a voice that cannot be heard only keeps its place.
    void Render(std::span<StereoFrame> out, float busPitch, bool busAudible);

    Controls controls;

private:
    template <int Channels, bool Streamed>
    void Resample(std::span<StereoFrame> out, double step, bool loop);
    void Finish() { _active.store(false, std::memory_order_release); }

    std::atomic<bool> _active = false;
    const Samples* _samples = nullptr;
    SampleStream* _stream = nullptr;
    bool _live = false;
    double _position = 0;  ///< In frames of the waveform.
    GainRamp _gain;
};

}
