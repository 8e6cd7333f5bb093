/*
 * Puts one or two configured sprites on renderers and works out their colour, depth and bounds. A
 * group set on the placement goes before the one in the configuration, and SetTransform and
 * SetTheme settle this through the same helper, so that depth and colour follow the same group. A
 * missing configuration is logged at spawn, and the other methods then fall back to defaults.
 */
#include "elements/scenery/SpriteElements.h"

#include "engine/data/Register.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/level/LevelTheme.h"
#include "render/layers/ThemeGroupLayers.h"

namespace Pelmo::Game::Elements {

using namespace Engine;
using Level::ThemeGroup;

ENGINE_REGISTER(SpriteElement, "SpriteElement");
ENGINE_REGISTER(DoubleSpriteElement, "DoubleSpriteElement");

namespace {

// ThemeGroup{} means that the placement chose nothing, so that value cannot itself serve as an
// override.
ThemeGroup Overridden(ThemeGroup configured, ThemeGroup placed) {
    return placed != ThemeGroup{} ? placed : configured;
}

// A configuration that overrides the layer fixes the depth, and the group then decides only the
// colour.
int LayerOf(const auto& configuration, ThemeGroup group) {
    return configuration.overrideLayer() ? configuration.layer()
                                         : ThemeGroupLayers::instance()->GetLayerForGroup(group);
}

void Show(SpriteRenderer& renderer, Sprite* sprite, bool flipX, bool flipY) {
    renderer.setSprite(sprite);
    renderer.setFlipX(flipX);
    renderer.setFlipY(flipY);
}

// Mirrors about the sprite's origin: x from -1 to 3 becomes -3 to 1 under flipX.
Rect BoundsOf(const Sprite* sprite, bool flipX, bool flipY) {
    if (!sprite) return {};
    return Affine::From({}, 0.0f, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f}).Bounds(sprite->bounds());
}

}

ThemeGroup SpriteElement::group() const {
    return Overridden(config() ? config()->theme() : ThemeGroup{}, _themeColor);
}

void SpriteElement::OnSpawn() {
    if (!config()) Log::Error("[SpriteElement] {} needs a SpriteConfiguration", object().name());
    // Without a configuration a null sprite is set, so art from an earlier spawn does not stay.
    Show(RequireComponent<SpriteRenderer>(), config() ? config()->sprite() : nullptr, _flipX, _flipY);
}

void SpriteElement::SetTransform(const Level::TransformProperties& properties) {
    // An _overrideLayer of 5 wins over the configuration, while 0 and -1 leave the choice to it.
    // The test of config() keeps the last branch from dereferencing null.
    SetTransformOnLayer(properties, _overrideLayer > 0 || !config() ? _overrideLayer : LayerOf(*config(), group()));
}

void SpriteElement::SetTheme(const Level::LevelTheme& theme) {
    theme.ApplyToSpriteRenderer(RequireComponent<SpriteRenderer>(), group());
}

Rect SpriteElement::CalculateLocalBounds(const Level::SpawnSettings& /*settings*/,
                                         const Configurations::ElementConfiguration& configuration) const {
    // Measures the configuration passed in, not config(). One of another type gives a default
    // rectangle.
    const auto* art = dynamic_cast<const Configurations::SpriteConfiguration*>(&configuration);
    return BoundsOf(art ? art->sprite() : nullptr, _flipX, _flipY);
}

void DoubleSpriteElement::OnSpawn() {
    const auto* art = config();
    if (!art) Log::Error("[DoubleSpriteElement] {} needs a DoubleSpriteConfiguration", object().name());
    Show(*_spriteRenderer1, art ? art->sprite1() : nullptr, _flipX, _flipY);
    Show(*_spriteRenderer2, art ? art->sprite2() : nullptr, _flipX, _flipY);
}

void DoubleSpriteElement::SetTransform(const Level::TransformProperties& properties) {
    const auto* art = config();
    // Only the first sprite's group is asked, so _themeColor2 has no effect on the depth.
    SetTransformOnLayer(properties, art ? LayerOf(*art, Overridden(art->theme1(), _themeColor1)) : -1);
}

void DoubleSpriteElement::SetTheme(const Level::LevelTheme& theme) {
    const auto* art = config();
    if (!art) return;
    theme.ApplyToSpriteRenderer(*_spriteRenderer1, Overridden(art->theme1(), _themeColor1));
    theme.ApplyToSpriteRenderer(*_spriteRenderer2, Overridden(art->theme2(), _themeColor2));
}

Rect DoubleSpriteElement::CalculateLocalBounds(const Level::SpawnSettings& /*settings*/,
                                               const Configurations::ElementConfiguration& configuration) const {
    const auto* art = dynamic_cast<const Configurations::DoubleSpriteConfiguration*>(&configuration);
    // The second sprite does not count towards the bounds.
    return BoundsOf(art ? art->sprite1() : nullptr, _flipX, _flipY);
}

}
