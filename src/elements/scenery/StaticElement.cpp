/*
 * Places a template's object on a chosen render layer and recolours its sprite from the level's
 * theme.
 */
#include "elements/scenery/StaticElement.h"

#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(StaticElement, "StaticElement");

void StaticElement::SetTransform(const Level::TransformProperties& properties) {
    SetTransformOnLayer(properties, _overrideLayer);
}

void StaticElement::SetTheme(const Level::LevelTheme& theme) {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    // A default group means no recolouring, so such a sprite keeps its template's colours.
    if (_spriteRenderer && _themeColor != Level::ThemeGroup{})
        theme.ApplyToSpriteRenderer(*_spriteRenderer, _themeColor);
}

}
