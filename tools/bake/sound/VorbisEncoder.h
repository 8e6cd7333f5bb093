#pragma once

#include <string>

#include "bake/sound/Waveform.h"

namespace Bake::Sound {

/// An Ogg Vorbis file, the same bytes for the same waveform. A loop gets the surplus that `Engine::DecodeVorbis`
/// folds back over its start.
std::string EncodeVorbis(const Waveform& wave, bool loop);

}
