#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Waveform.h"
#include "engine/core/Random.h"

namespace Bake::Sound {

/// A note placed in time and space.
struct Stroke {
    float frequency = 0;  ///< Hz.
    float start = 0;      ///< Seconds.
    float length = 0;     ///< Seconds until the release begins.
    float gain = 1;
    float pan = 0;
};

/// Adds one note of the track's instrument to `wave`, lengthening it as needed.
void Strike(const Track& track, const Stroke& stroke, Engine::RandomGenerator& random, Waveform& wave);

}
