/*
 * Turns a note into samples and mixes them into a waveform. `Strike` makes one `Contour` for the
 * note and calls `AddPartial` for each partial of each detuned copy; there an `Oscillator`
 * supplies blocks of `kStep` frames whose pitch and loudness follow the contour. Output is added
 * to what the waveform already holds, so notes may overlap. The random generator is shared: the
 * contour draws its phase first and noise then draws sample by sample, so a change in the order of
 * calls changes the sound that a seed gives.
 */
#include "bake/sound/Instrument.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/audio/StateVariableFilter.h"

namespace Bake::Sound {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr std::size_t kStep = 16;       ///< Frames between the points at which pitch and level are worked out.
constexpr float kHighestPitch = 0.45f;  ///< Of the sample rate; anything above would fold back as a wrong note.
constexpr float kFinalFade = 0.01f;     ///< Seconds.
constexpr float kDetuneWidth = 0.6f;

/// The sine of a whole number of turns plus a fraction, good to -100 dB and several times quicker than `std::sin`.
float Sine(float turns) {
    const float folded = turns - static_cast<float>(static_cast<int>(turns + (turns < 0 ? -0.5f : 0.5f)));
    // Mirrors the outer quarters onto the inner ones, since the series below is accurate only up
    // to a quarter turn: 0.3 becomes 0.2, which has the same sine.
    const float x = kTurn * std::copysign(0.25f - std::abs(0.25f - std::abs(folded)), folded);
    const float x2 = x * x;
    return x * (1 + x2 * (-1.0f / 6 + x2 * (1.0f / 120 + x2 * (-1.0f / 5040 + x2 / 362880))));
}

// `decay` is the time taken to reach `kSilenceDb`, falling evenly in decibels. At 0 the level
// holds, and the test keeps 0 from being a divisor.
float Decayed(float time, float decay) {
    return decay > 0 ? FromDecibels(kSilenceDb * time / decay) : 1;
}

/// Rises so that a fade-in overlapping a fade-out keeps the power even.
float Fade(float progress) {
    return Sine(std::clamp(progress, 0.0f, 1.0f) / 4);
}

/// The pitch and level of one note from moment to moment, shared by its partials.
class Contour {
public:
    Contour(const Track& track, const Stroke& stroke, Engine::RandomGenerator& random)
        : _track(track), _length(stroke.length), _wobblePhase(random.Value()) {
        const float rung = track.attack + track.decay;
        const float released = stroke.length + track.release;
        // Ends at the decay or the release, whichever is first, leaving out one that is 0. With
        // attack 0.004, decay 2, length 0.5 and release 0.3, the note could ring for 2.004 s but
        // is released by 0.8 s, so it lasts 0.8 s.
        _duration = track.release == 0 ? rung : track.decay == 0 ? released : std::min(rung, released);
    }

    float duration() const { return _duration; }

    // A factor for the stroke's frequency: bend and vibrato add up in semitones, and 12 of them
    // double it.
    float Pitch(float time) const {
        return std::exp2((Bend(time) + _track.vibrato * Sine(time * _track.vibratoRate + _wobblePhase)) / 12);
    }

    // A product, so any factor at 0 silences the note. `ring` stretches the decay alone. The
    // attack is a divisor and must be above 0, which recipe validation ensures.
    float Level(float time, float ring) const {
        const float swell = 0.5f + 0.5f * Sine(time * _track.tremoloRate + _wobblePhase);
        // Before `_length` the progress is above 1 and `Fade` clamps it, so the release has no
        // effect until then.
        const float release = _track.release > 0 ? Fade(1 - (time - _length) / _track.release) : 1;
        return Fade(time / _track.attack) * Decayed(std::max(0.0f, time - _track.attack), _track.decay * ring) *
               release * (1 - _track.tremolo * swell) * Fade((_duration - time) / kFinalFade);
    }

private:
    float Bend(float time) const {
        const auto& points = _track.bend;
        if (points.empty()) return 0;
        const float progress = time / (_track.bendTime > 0 ? _track.bendTime : _duration);
        // With points 0, 12, 7 and a `bendTime` of 0.4, time 0.1 is a quarter of the way: place
        // 0.5, halfway from 0 to 12, so 6 semitones.
        const float place = std::min(progress, 1.0f) * static_cast<float>(points.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], place - std::floor(place));
    }

    const Track& _track;
    float _length;
    float _wobblePhase;
    float _duration = 0;
};

/// A sine, perhaps frequency-modulated, or a band of noise.
class Oscillator {
public:
    using Block = std::array<float, kStep>;

    Oscillator(const Track& track, Engine::RandomGenerator& random) : _track(track), _random(random) {}

    /// `pitch` is in turns a frame.
    Block Next(float pitch, float time) { return _track.noise > 0 ? Noise(pitch) : Tone(pitch, time); }

private:
    Block Tone(float pitch, float time) {
        Block block{};
        const float depth = _track.fm * Decayed(time, _track.fmDecay) / kTurn;
        const float modulatorPitch = pitch * _track.fmRatio;
        for (std::size_t i = 0; i < kStep; ++i) {
            const auto frame = static_cast<float>(i);
            block[i] = Sine(_phase + pitch * frame + depth * Sine(_modulatorPhase + modulatorPitch * frame));
        }
        // Only the fraction of a turn is carried over, because a phase that kept growing through a
        // long note would lose float precision.
        _phase = std::fmod(_phase + pitch * kStep, 1.0f);
        _modulatorPhase = std::fmod(_modulatorPhase + modulatorPitch * kStep, 1.0f);
        return block;
    }

    Block Noise(float pitch) {
        Block block{};
        // Two filters in a row keep hiss out of a low band; the scale makes any band about as strong as a sine.
        for (auto& filter : _filters) filter.Tune(pitch, _track.noise);
        const float scale = std::sqrt(_track.noise / pitch);
        for (float& sample : block)
            sample = scale * _filters[1].Process(_filters[0].Process(_random.Range(-1.0f, 1.0f)).band).band;
        return block;
    }

    const Track& _track;
    Engine::RandomGenerator& _random;
    std::array<Engine::StateVariableFilter, 2> _filters;
    float _phase = 0;
    float _modulatorPhase = 0;
};

void AddPartial(const Track& track, const Contour& contour, const Stroke& stroke, float ring,
                Engine::RandomGenerator& random, Waveform& wave) {
    // A partial whose `ring` is below 1 stops once its own decay has run out; one above 1 is still
    // cut at the contour's end.
    const float audible = track.decay > 0 ? track.attack + track.decay * ring : contour.duration();
    const std::size_t first = wave.FramesIn(stroke.start);
    const std::size_t frames = wave.FramesIn(std::min(audible, contour.duration()));
    // Blocks are written whole, so the last can pass `frames`: 20 frames take two blocks, or 32,
    // which the extra `kStep` covers.
    wave.Resize(std::max(wave.frames(), first + frames + kStep));

    // Keeps the power even across the stereo field: pan 0 gives an eighth of a turn and 0.707 on
    // both sides, -1 gives 1 and 0. The clamp matters because detuning and spread can push `pan`
    // past the ends.
    const float angle = (std::clamp(stroke.pan, -1.0f, 1.0f) + 1) * kTurn / 8;
    const std::array sides = {wave.channels.size() == 1 ? 1.0f : std::cos(angle), std::sin(angle)};
    const auto rate = static_cast<float>(wave.rate);
    Oscillator oscillator(track, random);
    float level = 0;
    for (std::size_t frame = 0; frame < frames; frame += kStep) {
        // The time is that of the block's end. The level ramps there from the previous block's,
        // beginning at 0, so that it never jumps and clicks.
        const float time = static_cast<float>(frame + kStep) / rate;
        const float pitch = stroke.frequency * contour.Pitch(time) / rate;
        // A partial that bends too high fades out over one block, while the oscillator runs on at
        // the highest pitch.
        const float next = pitch < kHighestPitch ? stroke.gain * contour.Level(time, ring) : 0;
        const auto block = oscillator.Next(std::min(pitch, kHighestPitch), time);
        for (std::size_t side = 0; side < wave.channels.size(); ++side) {
            float* out = &wave.channels[side][first + frame];
            for (std::size_t i = 0; i < kStep; ++i) {
                out[i] += block[i] * sides[side] * (level + (next - level) * static_cast<float>(i) / kStep);
            }
        }
        level = next;
    }
}

}

void Strike(const Track& track, const Stroke& stroke, Engine::RandomGenerator& random, Waveform& wave) {
    const Contour contour(track, stroke, random);
    const std::vector<float> sides = track.detune > 0 ? std::vector{-1.0f, 1.0f} : std::vector{0.0f};
    for (const float side : sides) {
        for (const auto& partial : track.partials) {
            Stroke voice = stroke;
            voice.frequency *= partial[0] * std::exp2(side * track.detune / 12);
            // Two copies of differing pitch add in power, not in amplitude, so each is divided by
            // the square root of 2.
            voice.gain *= partial[1] / std::sqrt(static_cast<float>(sides.size()));
            voice.pan += side * kDetuneWidth;
            AddPartial(track, contour, voice, partial[2], random, wave);
        }
    }
}

}
