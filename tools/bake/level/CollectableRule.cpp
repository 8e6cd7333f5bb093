/*
 * Settles the collectable numbers of one level in two passes. Numbers given in the source leave
 * the free set first, and the other collectables then draw from what remains, so none of them can
 * take a number that is given further on.
 */
#include <algorithm>
#include <set>

#include "bake/level/Kinds.h"
#include "bake/level/LevelDraft.h"
#include "elements/pickups/AbstractCollectableElement.h"

namespace Bake {
namespace {

constexpr int kCount = Pelmo::Game::Elements::AbstractCollectableElement::kCollectableCount;
constexpr const char* kNumber = "_collectableID";

/// Gives each collectable that has no number the lowest that is free, from the bottom up, so that no two look alike.
void NumberCollectables(LevelDraft& level, Baker& baker) {
    std::set<int> free;
    for (int number = 0; number < kCount; ++number) free.insert(number);

    std::vector<Placement*> unnumbered;
    for (Placement& placement : level.placements) {
        if (!IsKindOfType(baker, placement.kind, "CollectableConfiguration")) continue;
        if (!placement.fields.contains(kNumber)) {
            unnumbered.push_back(&placement);
        } else if (free.erase(Engine::ToInt(placement.source.Number(placement.fields[kNumber], kNumber))) == 0) {
            placement.source.Fail(fmt::format("{}: expected a number below {} that no other has", kNumber, kCount));
        }
    }

    // Stable, so collectables at the same height keep their order in the level.
    std::ranges::stable_sort(unnumbered, {}, [](const Placement* placement) { return placement->position.y; });
    for (Placement* placement : unnumbered) {
        if (free.empty()) placement->source.Fail(fmt::format("a level holds at most {} collectables", kCount));
        // If the source uses just 1, the others get 0, 2, 3 and so on upwards.
        placement->fields[kNumber] = free.extract(free.begin()).value();
    }
}

const LevelRule kRule("collectables", LevelRule::Phase::Expand, NumberCollectables);

}
}
