#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/Waveform.h"

namespace Bake::Sound {

/// Plays a recipe. The result is at the recipe's level, has no constant offset, and either ends in silence or loops
/// without a seam. Throws when the recipe is wrong, silent, or would clip at its level.
Waveform Synthesise(const Recipe& recipe);

}
