#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {
class Label;
}

namespace Pelmo::View::Components {

/// Gives labels that size themselves the size of the smallest among them, once, so that they look like a set.
class ComponentTextAutoSizeMatcher final : public Engine::Component {
    void OnStart() override { StartRoutine(RoutineMatch()); }
    Engine::Routine RoutineMatch();

    std::vector<Engine::Handle<Engine::Label>> _targets;

    BOOST_DESCRIBE_CLASS(ComponentTextAutoSizeMatcher, (Engine::Component), (), (), (_targets))
};

}
