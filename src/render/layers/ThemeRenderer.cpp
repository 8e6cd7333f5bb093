/*
 * Writes the palette row that the theme gives for a group into the renderer's properties, finding
 * the renderer on first use if none was assigned.
 */
#include "render/layers/ThemeRenderer.h"

#include "engine/data/Register.h"
#include "engine/graphics/Renderer.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ThemeRenderer, "ThemeRenderer");

void ThemeRenderer::SetTheme(const Level::LevelTheme& theme, Level::ThemeGroup group) {
    if (!_renderer) _renderer = &RequireComponent<Engine::Renderer>();
    _renderer->properties().SetFloat(Engine::kPropertyColorRow, theme.GetTextureV(group));
}

}
