#pragma once

#include "bake/level/LevelDraft.h"

namespace Bake {

/// Reads a level's source: its outline, its exit and its placements. Throws at the first mistake.
LevelDraft ReadLevel(const SourceFile& file);

}
