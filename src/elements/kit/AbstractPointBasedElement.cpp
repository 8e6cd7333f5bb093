#include "elements/kit/AbstractPointBasedElement.h"

#include "game/level/SpawnSettings.h"

namespace Pelmo::Game::Elements {

std::span<const Engine::Vec2> AbstractPointBasedElement::points() const {
    return settings() ? settings()->points() : std::span<const Engine::Vec2>();
}

float AbstractPointBasedElement::totalPointDistance() const {
    return settings() ? settings()->totalPointDistance() : 0.0f;
}

Engine::Rect AbstractPointBasedElement::CalculateLocalBounds(const Level::SpawnSettings& settings,
                                                             const Configurations::ElementConfiguration&) const {
    const auto line = settings.points();
    if (line.empty()) return {};
    Engine::Rect bounds = Engine::Rect::FromMinMax(line.front(), line.front());
    for (const Engine::Vec2& point : line.subspan(1)) {
        bounds = bounds.Including(Engine::Rect::FromCenter(point, Engine::Vec2(1.0f)));
    }
    return bounds;
}

}
