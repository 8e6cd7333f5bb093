#include <algorithm>

#include "bake/level/LevelDraft.h"

namespace Bake {
namespace {

/// A holder slides towards a pad's first point, and a line along the right wall runs downwards.
void TurnPadsUpwards(LevelDraft& level, Baker& /*baker*/) {
    for (Placement& pad : level.placements) {
        if (pad.kind != "StickyPad" || pad.points.empty()) continue;
        if (pad.points.front().y > pad.points.back().y) std::ranges::reverse(pad.points);
    }
}

const LevelRule kRule("sticky pads", LevelRule::Phase::Expand, TurnPadsUpwards);

}
}
