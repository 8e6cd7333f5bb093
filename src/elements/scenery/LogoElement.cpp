/*
 * Holds the logo's clip at one end or plays it. OnSpawn picks the end by _revealed, and Reveal
 * plays the clip later without changing that flag, so another spawn goes by the flag again.
 */
#include "elements/scenery/LogoElement.h"

#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/animation/AnimationController.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(LogoElement, "LogoElement");

void LogoElement::Reveal() {
    RequireComponent<AnimationController>().Play("LogoIn", 1.0f);
}

void LogoElement::SetTheme(const Level::LevelTheme& theme) {
    for (const auto& sprite : _sprites) theme.ApplyToSpriteRenderer(*sprite, Level::ThemeGroup::Logo);
}

Engine::Rect LogoElement::CalculateLocalBounds(const Level::SpawnSettings&,
                                               const Configurations::ElementConfiguration&) const {
    // A fixed square, whatever sprites the logo has.
    return SquareBounds(1.0f);
}

void LogoElement::OnSpawn() {
    RequireComponent<AnimationController>().SampleAndHold("LogoIn", _revealed ? 1.0f : 0.0f);
}

}
