/*
 * Rejects a recipe whose values the synthesiser could not work with, by throwing an
 * `Engine::Error` at the first one that fails. The public `Validate` checks the settings of the
 * whole clip, then passes its tracks one by one, with the loop length, to the private one. Nothing
 * is corrected or clamped here.
 */
#include "bake/sound/Recipe.h"

#include "engine/core/Log.h"

namespace Bake::Sound {
namespace {

constexpr float kLongest = 120;  ///< Seconds.
constexpr float kWidestInterval = 60;

void Require(bool condition, std::string_view message) {
    if (!condition) throw Engine::Error("{}", message);
}

// Written as what must hold, so that NaN, which fails both comparisons, is rejected too.
void RequireWithin(std::string_view field, double value, double low, double high) {
    Require(value >= low && value <= high, fmt::format("\"{}\" must be from {:g} to {:g}", field, low, high));
}

void Validate(const Track& track, float loop) {
    // Has to be above 0, because `PlayTrack` divides by the beat to turn a span into beats.
    RequireWithin("beat", track.beat, 0.001, kLongest);
    RequireWithin("at", track.at, 0, kLongest);
    RequireWithin("scatter", track.scatter, 0, 2000);
    RequireWithin("span", track.span, 0, kLongest);
    RequireWithin("transpose", track.transpose, -kWidestInterval, kWidestInterval);
    RequireWithin("gain", track.gain, -60, 60);
    RequireWithin("noise", track.noise, 0, 200);
    RequireWithin("detune", track.detune, 0, 1);
    RequireWithin("attack", track.attack, 0.0005, kLongest);
    RequireWithin("decay", track.decay, 0, kLongest);
    RequireWithin("release", track.release, 0, kLongest);
    RequireWithin("bendTime", track.bendTime, 0, kLongest);
    RequireWithin("vibrato", track.vibrato, 0, kWidestInterval);
    RequireWithin("tremolo", track.tremolo, 0, 1);
    RequireWithin("fm", track.fm, 0, 20);
    RequireWithin("fmRatio", track.fmRatio, 0, 20);
    RequireWithin("fmDecay", track.fmDecay, 0, kLongest);
    for (const float pitch : track.bend) RequireWithin("bend", pitch, -kWidestInterval, kWidestInterval);
    for (const auto& partial : track.partials) {
        // The ring multiplies the decay and ends up as a divisor, so 0 is refused. The strength is
        // free, and may be 0 or negative.
        Require(partial.size() == 3 && partial[0] > 0 && partial[2] > 0, "a partial is [ratio, strength, ring]");
    }
    Require(track.decay > 0 || track.release > 0, "a track needs a \"decay\" or a \"release\" to end its notes");
    // Scattered notes need a stretch of time to fall in; the loop stands in when there is no span.
    Require(track.scatter == 0 || track.span > 0 || loop > 0, "\"scatter\" needs a \"span\"");
}

}

void Validate(const Recipe& recipe) {
    // Either exactly 0, for a clip that plays once, or at least 0.5: a loop of 0.2 fails against a
    // lower bound of 0.5.
    RequireWithin("loop", recipe.loop, recipe.loop == 0 ? 0 : 0.5, kLongest);
    RequireWithin("rate", recipe.rate, 8000, 48000);
    RequireWithin("level", recipe.level, -60, 0);
    RequireWithin("transpose", recipe.transpose, -kWidestInterval, kWidestInterval);
    RequireWithin("room", recipe.room, 0, 4);
    RequireWithin("roomTime", recipe.roomTime, 0.1, 20);
    RequireWithin("echo", recipe.echo, 0, 0.8);
    RequireWithin("echoTime", recipe.echoTime, 0.01, 2);
    for (const Track& track : recipe.tracks) Validate(track, recipe.loop);
}

}
