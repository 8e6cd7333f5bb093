#pragma once

#include <span>
#include <vector>

#include "engine/audio/MixVoice.h"

/// Measurements on the left channel of a stretch of the mix.
namespace Pelmo::Tests {

using Sound = std::vector<Engine::StereoFrame>;
using SoundView = std::span<const Engine::StereoFrame>;

float Peak(SoundView sound);
float Rms(SoundView sound);
float Mean(SoundView sound);
/// The largest jump from one sample to the next: a click shows here.
float LargestStep(SoundView sound);
/// The amplitude of the sine at `frequency` Hz within the sound.
float ToneLevel(SoundView sound, float frequency);
float Decibels(float gain);
/// Seconds, cut to what there is.
SoundView Stretch(SoundView sound, double from, double length);

}
