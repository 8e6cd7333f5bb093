/*
 * Steps the spawned elements that want it, in list order.
 */
#include "game/level/AbstractSpawner.h"

#include "game/level/AbstractElement.h"
#include "game/level/ElementContracts.h"

namespace Pelmo::Game {

void AbstractSpawner::Step(float deltaTime, float maxY) {
    const std::size_t count = _spawned.size();
    // The first bound leaves out elements appended meanwhile; the second holds if the list
    // shrinks.
    for (std::size_t i = 0; i < count && i < _spawned.size(); ++i) {
        AbstractElement* element = _spawned[i];
        if (IRequiresUpdate* stepped = element ? element->stepped() : nullptr) {
            Engine::Guarded(element, [&] { stepped->Step(deltaTime, maxY); });
        }
    }
}

}
