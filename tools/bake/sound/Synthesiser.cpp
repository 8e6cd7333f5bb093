/*
 * Renders a recipe to a finished waveform. `Synthesise` validates it, plays the tracks on top of
 * each other, adds echo and room, removes rumble, and then either folds the end into the start for
 * a loop or trims the tail of an effect. The effects lengthen the waveform, so they come before
 * the folding, which carries their tails round. The level is set last because the earlier steps
 * change the loudness.
 */
#include "bake/sound/Synthesiser.h"

#include <algorithm>

#include "bake/sound/Instrument.h"
#include "bake/sound/Room.h"
#include "bake/sound/Score.h"
#include "engine/audio/StateVariableFilter.h"
#include "engine/core/Log.h"

namespace Bake::Sound {
namespace {

constexpr float kLongestScore = 120;     ///< Seconds.
constexpr float kRumbleCutoff = 30;      ///< Hz.
constexpr float kRumbleTail = 0.2f;      ///< Seconds that the rumble filter rings on.
constexpr float kMoment = 0.05f;         ///< Seconds over which the ear sums the loudness of an effect.
constexpr float kTailDb = -54;           ///< Below an effect's peak, where it is cut.
constexpr float kTailFade = 0.04f;       ///< Seconds.
constexpr float kHighestPeakDb = -1.5f;  ///< Leaves room for the overshoot of lossy coding.
constexpr float kScatterRangeDb = -12;

/// Strews notes over `span` beats, one in each equal stretch so that they neither bunch nor leave holes.
std::vector<Note> Scatter(const std::vector<Note>& choices, int count, float span, Engine::RandomGenerator& random) {
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) {
        // `choices` must not be empty; `PlayTrack` checks that first.
        Note note = choices[random.Range(0, static_cast<int>(choices.size()))];
        // With 4 notes over 8 beats, the first starts within beats 0 to 2, the second within 2 to
        // 4, and so on.
        note.start = (static_cast<float>(i) + random.Value()) * span / static_cast<float>(count);
        note.strength *= FromDecibels(kScatterRangeDb * random.Value());
        notes.push_back(note);
    }
    return notes;
}

void PlayTrack(const Recipe& recipe, const Track& track, Engine::RandomGenerator& random, Waveform& wave) {
    std::vector<Note> notes = ParseScore(track.notes);
    if (notes.empty()) throw Engine::Error("a track has no notes");
    if (track.scatter > 0) {
        // The span is in seconds but note starts are in beats, and are multiplied by the beat
        // again below: 30 s at a beat of 0.5 is 60 beats.
        notes = Scatter(notes, track.scatter, (track.span > 0 ? track.span : recipe.loop) / track.beat, random);
    }
    for (const Note& note : notes) {
        // Checked before `Strike`, which would otherwise lengthen the waveform to fit a note
        // however far off it lies.
        if ((note.start + note.length) * track.beat > kLongestScore) throw Engine::Error("a track is too long");
        const Stroke stroke{.frequency = note.frequency * std::exp2((recipe.transpose + track.transpose) / 12),
                            .start = track.at + note.start * track.beat,
                            .length = note.length * track.beat,
                            .gain = note.strength * FromDecibels(track.gain),
                            .pan = track.pan + track.spread * random.Range(-1.0f, 1.0f)};
        Strike(track, stroke, random, wave);
    }
}

void RemoveRumble(Waveform& wave) {
    // Makes room for the filter to ring out, so that the end is not cut off while it still sounds.
    wave.Resize(wave.frames() + wave.FramesIn(kRumbleTail));
    for (auto& channel : wave.channels) {
        // One filter for each channel, because it carries state from sample to sample.
        Engine::StateVariableFilter filter;
        filter.Tune(kRumbleCutoff / static_cast<float>(wave.rate));
        for (float& sample : channel) {
            const auto [low, band] = filter.Process(sample);
            sample -= low + band;
        }
    }
}

void WrapAround(Waveform& wave, std::size_t frames) {
    for (auto& channel : wave.channels) {
        // The remainder lets a tail run through the loop more than once: in a loop of 100 frames,
        // frame 250 is added to frame 50. A waveform shorter than the loop skips this and is only
        // lengthened.
        for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    }
    wave.Resize(frames);
}

// In mono, front and back are the same channel, so the functions here need no case of their own
// for it.
float PeakAt(const Waveform& wave, std::size_t frame) {
    return std::max(std::abs(wave.channels.front()[frame]), std::abs(wave.channels.back()[frame]));
}

float Peak(const Waveform& wave) {
    float peak = 0;
    for (std::size_t frame = 0; frame < wave.frames(); ++frame) peak = std::max(peak, PeakAt(wave, frame));
    return peak;
}

void TrimTail(Waveform& wave) {
    // For a silent waveform this is 0, nothing lies below it and nothing is trimmed; `SetLevel`
    // then rejects the clip.
    const float threshold = Peak(wave) * FromDecibels(kTailDb);
    std::size_t end = wave.frames();
    while (end > 0 && PeakAt(wave, end - 1) < threshold) --end;
    const std::size_t fade = wave.FramesIn(kTailFade);
    // The fade lies after the last frame that reaches the threshold, so it leaves the audible part
    // alone. Its final frame is multiplied by 0.
    wave.Resize(end + fade);
    for (auto& channel : wave.channels) {
        for (std::size_t i = 0; i < fade; ++i)
            channel[end + i] *= 1 - static_cast<float>(i + 1) / static_cast<float>(fade);
    }
}

/// The RMS of the loudest stretch of `window` frames.
float Loudness(const Waveform& wave, std::size_t window) {
    const auto power = [&](std::size_t frame) {
        const double left = wave.channels.front()[frame];
        const double right = wave.channels.back()[frame];
        return (left * left + right * right) / 2;
    };
    // A running sum, in double because rounding errors from adding and subtracting would pile up
    // in a float.
    double sum = 0;
    double largest = 0;
    for (std::size_t frame = 0; frame < wave.frames(); ++frame) {
        sum += power(frame) - (frame >= window ? power(frame - window) : 0);
        largest = std::max(largest, sum);
    }
    // Divides by the full window even if the waveform is shorter, as though silence filled the
    // rest.
    return static_cast<float>(std::sqrt(largest / static_cast<double>(window)));
}

void SetLevel(Waveform& wave, float level, std::size_t window) {
    const float loudness = Loudness(wave, window);
    // Catches 0, NaN and infinity before the division, and so also a recipe with no tracks.
    if (!std::isnormal(loudness)) throw Engine::Error("the recipe makes no sound");
    const float gain = FromDecibels(level) / loudness;
    const float excess = 20 * std::log10(Peak(wave) * gain) - kHighestPeakDb;
    if (excess > 0) {
        // At level -10 with a peak of -0.5 dB, the excess is 1 and the advice is -11. Rounding
        // down keeps the advised level low enough: an excess of 1.2 gives -12.
        throw Engine::Error("it would clip: \"level\" must be at most {}", std::floor(level - excess));
    }
    for (auto& channel : wave.channels) {
        for (float& sample : channel) sample *= gain;
    }
}

}

Waveform Synthesise(const Recipe& recipe) {
    Validate(recipe);
    Waveform wave{.rate = recipe.rate, .channels = std::vector<std::vector<float>>(recipe.stereo ? 2 : 1)};
    // One generator serves the tracks in turn, so adding or removing random draws in one track
    // changes those after it.
    Engine::RandomGenerator random(recipe.seed);
    for (const Track& track : recipe.tracks) PlayTrack(recipe, track, random, wave);
    if (recipe.echo > 0) AddEcho(wave, recipe.echo, recipe.echoTime);
    if (recipe.room > 0) AddRoom(wave, recipe.room, recipe.roomTime);
    RemoveRumble(wave);

    if (recipe.loop > 0) {
        WrapAround(wave, wave.FramesIn(recipe.loop));
        SetLevel(wave, recipe.level, wave.frames());
    } else {
        TrimTail(wave);
        SetLevel(wave, recipe.level, wave.FramesIn(kMoment));
    }
    return wave;
}

}
