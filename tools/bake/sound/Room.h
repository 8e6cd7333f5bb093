#pragma once

#include "bake/sound/Waveform.h"

namespace Bake::Sound {

/// Adds darkening repeats, `seconds` apart, that cross from side to side. Lengthens `wave` by their tail.
void AddEcho(Waveform& wave, float strength, float seconds);

/// Adds soft reverberation that dies away in `seconds`. Lengthens `wave` by its tail.
void AddRoom(Waveform& wave, float strength, float seconds);

}
