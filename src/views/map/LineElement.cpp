/*
 * Copies the element's points into its line renderer at spawn, and paints the line from end to end
 * in one colour sampled from the theme.
 */
#include "views/map/LineElement.h"

#include "engine/data/Register.h"
#include "engine/graphics/LineRenderer.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::LevelSelect {

ENGINE_REGISTER(LineElement, "LineElement");

void LineElement::OnSpawn() {
    auto& line = RequireComponent<Engine::LineRenderer>();
    // Sized first, so that the indices written below exist.
    line.setPositionCount(static_cast<int>(points().size()));
    for (int i = 0; const Engine::Vec2& point : points()) line.SetPosition(i++, {point, 0.0f});
}

void LineElement::SetTheme(const Game::Level::LevelTheme& theme) {
    const Engine::Color color = theme.SampleThemeColor(Game::Level::ThemeGroup::LevelLine, 0.5f);
    RequireComponent<Engine::LineRenderer>().SetColors(color, color);
}

}
