/*
 * Reads the font size of every target before setting any, one frame after the start.
 */
#include "views/components/ComponentTextAutoSizeMatcher.h"

#include "engine/data/Register.h"
#include "engine/ui/Label.h"

namespace Pelmo::View::Components {

ENGINE_REGISTER(ComponentTextAutoSizeMatcher, "ComponentTextAutoSizeMatcher");

Engine::Routine ComponentTextAutoSizeMatcher::RoutineMatch() {
    // By then the labels have their texts.
    co_await Engine::NextFrame();
    // The largest float gives way to any real size: 30, 24 and 28 leave 24 for all three.
    float smallest = Engine::kMaxFloat;
    for (const auto& label : _targets) smallest = std::min(smallest, label->fontSize());
    for (const auto& label : _targets) {
        label->setFontSize(smallest);
        label->setMinFontSize(0.0f);
    }
}

}
