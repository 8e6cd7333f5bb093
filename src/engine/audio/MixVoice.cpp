/*
 * Plays a waveform into a bus at a variable speed, with cubic interpolation and a ramped gain.
 * Start sets the voice up and publishes it through `_active`; from then on Render moves the
 * position and the ramp until Finish gives the voice back. For each block Render settles whether
 * the voice waits, ends, stands still, moves on unheard or is resampled. Resample does the last of
 * these for mono or stereo, from memory or from a stream.
 */
#include "engine/audio/MixVoice.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/audio/SampleStream.h"

namespace Engine {
namespace {

constexpr float kSampleScale = 1.0f / 32768;
constexpr int kTaps = 4;

/// The weights of four neighbouring samples for a point `t` of the way between the middle two (Catmull-Rom).
std::array<float, kTaps> CubicWeights(float t) {
    // At t = 0 the weights are 0, 1, 0, 0, which is the sample itself; at t = 0.5 they are
    // -0.0625, 0.5625, 0.5625, -0.0625. They add up to 1.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {-0.5f * t3 + t2 - 0.5f * t, 1.5f * t3 - 2.5f * t2 + 1, -1.5f * t3 + 2 * t2 + 0.5f * t, 0.5f * (t3 - t2)};
}

/// The frames around `frame` at either end of a waveform, where they wrap round or run out.
template <int Channels, typename FrameAt>
std::array<std::int16_t, kTaps * Channels> EdgeTaps(int frames, int frame, bool loop, const FrameAt& frameAt) {
    std::array<std::int16_t, kTaps * Channels> taps{};
    for (int tap = 0; tap < kTaps; ++tap) {
        int index = frame - 1 + tap;
        // In a loop of 1000 frames, frame 999 takes 998, 999, 0 and 1. Without the loop the last
        // two stay zero.
        if (loop) index = (index + frames) % frames;
        if (index < 0 || index >= frames) continue;
        const std::int16_t* samples = frameAt(index);
        for (int channel = 0; channel < Channels; ++channel) taps[tap * Channels + channel] = samples[channel];
    }
    return taps;
}

}

void MixVoice::Start(const Samples& samples, double seconds, SampleStream* stream) {
    _samples = &samples;
    _stream = stream;
    _position = seconds * samples.rate;
    // An effect keeps its attack; a start in the middle of a wave has to fade in.
    const bool fadeIn = seconds > 0 || controls.loop || controls.paused;
    _gain.Jump(fadeIn ? 0 : controls.gain.load());
    controls.stopped = false;
    // Comes last: the release makes the fields set above visible to the mixing thread once it sees
    // the voice active.
    _active.store(true, std::memory_order_release);
}

void MixVoice::Render(std::span<StereoFrame> out, float busPitch, bool busAudible) {
    const bool stopped = controls.stopped;
    if (!_samples->ready.load(std::memory_order_acquire)) {
        if (stopped) Finish();
        return;
    }

    const bool held = stopped || controls.paused;
    const float target = held ? 0 : controls.gain.load();
    if (busAudible) {
        _gain.Aim(target);
    } else {
        // Nobody hears the jump, and a stop need not wait for a ramp that is not being played.
        _gain.Jump(target);
    }
    if (_stream) {
        // Comes before the return for held voices, so that the stream of a paused voice is filled
        // too.
        _stream->Follow(_position);
        if (!_live) _stream->Feed();
    }
    const bool failed = _stream ? _stream->failed() : _samples->data.empty();
    // On an audible bus, a stop ends the voice only after its fade to zero has been played.
    if (failed || (stopped && _gain.IsSilent())) {
        Finish();
        return;
    }
    if (held && _gain.IsSilent()) return;

    const bool loop = controls.loop;
    const bool audible = busAudible && !_gain.IsSilent();
    // Waveform frames for each mixed frame: 44100 Hz at a bus pitch of 2 and an own pitch of 1
    // gives 1.8375.
    const double step = static_cast<double>(controls.pitch * busPitch) * _samples->rate / kMixRate;
    if (_stream) {
        // Starved, a voice waits as it does for its first decoding, rather than skip what it was to play.
        if (audible && !_stream->Holds(_position, _position + step * static_cast<double>(out.size()), loop)) return;
    }
    if (!audible) {
        _position += step * static_cast<double>(out.size());
    } else if (_samples->channels == 1) {
        _stream ? Resample<1, true>(out, step, loop) : Resample<1, false>(out, step, loop);
    } else {
        _stream ? Resample<2, true>(out, step, loop) : Resample<2, false>(out, step, loop);
    }

    if (loop) {
        _position = std::fmod(_position, _samples->frames);
    } else if (_position >= _samples->frames) {
        Finish();
    }
}

template <int Channels, bool Streamed>
void MixVoice::Resample(std::span<StereoFrame> out, double step, bool loop) {
    const Samples& samples = *_samples;
    const auto frameAt = [&](int index) {
        if constexpr (Streamed) {
            return _stream->Frame(index);
        } else {
            return samples.data.data() + static_cast<std::ptrdiff_t>(index) * Channels;
        }
    };
    std::array<std::int16_t, kTaps * Channels> edge{};
    GainRamp gain = _gain;
    double position = _position;
    for (StereoFrame& mixed : out) {
        if (position >= samples.frames) {
            // The position stays past the end, which makes Render finish the voice.
            if (!loop) break;
            position = std::fmod(position, samples.frames);
        }
        const int frame = static_cast<int>(position);
        const std::int16_t* taps = edge.data();
        const bool inside = frame >= 1 && frame + 2 < samples.frames;
        // The pointer from a stream runs on only within one block, so four frames that straddle
        // two blocks are gathered one by one.
        if (inside &&
            (!Streamed || (frame - 1) / SampleStream::kBlockFrames == (frame + 2) / SampleStream::kBlockFrames)) {
            taps = frameAt(frame - 1);
        } else {
            edge = EdgeTaps<Channels>(samples.frames, frame, loop, frameAt);
        }

        const auto weights = CubicWeights(static_cast<float>(position - frame));
        std::array<float, Channels> value{};
        for (int tap = 0; tap < kTaps; ++tap) {
            for (int channel = 0; channel < Channels; ++channel) {
                value[channel] += weights[tap] * static_cast<float>(taps[tap * Channels + channel]);
            }
        }
        const float scale = gain.Next() * kSampleScale;
        mixed.left += value.front() * scale;
        // For mono, front and back are the same value.
        mixed.right += value.back() * scale;
        position += step;
    }
    _gain = gain;
    _position = position;
}

}
