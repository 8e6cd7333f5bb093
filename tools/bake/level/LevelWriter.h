#pragma once

#include "bake/level/LevelDraft.h"

namespace Bake {

/// The `LevelData` of a finished draft, with the ids, overrides, bounds, range tree and derived fields worked out by
/// the game's own elements. It uses the baker's world, so every kind must have been added. Throws at the first mistake.
Json WriteLevel(const LevelDraft& level, Baker& baker);

}
