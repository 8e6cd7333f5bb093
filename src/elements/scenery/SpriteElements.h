/*
 * Declares scenery shown by sprite renderers, whose look is split between a configuration and a
 * few fields of the element itself. OnSpawn sets the art, SetTransform the depth and SetTheme the
 * colour, so a change to one of those fields shows only when the matching method runs again.
 */
#pragma once

#include "game/level/AbstractElement.h"
#include "game/level/configurations/SpriteConfigurations.h"

namespace Engine {
class SpriteRenderer;
}

namespace Pelmo::Game::Elements {

/// One sprite of scenery, in a colour group and at that group's depth.
class SpriteElement : public Configured<Configurations::SpriteConfiguration> {
public:
    bool CanRemove() const override { return true; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _themeColor, _overrideLayer, _flipX, _flipY)

protected:
    // An override in a derived class has to call this one, or the renderer is not given its
    // sprite.
    void OnSpawn() override;
    /// The placement's, or else the configuration's.
    Level::ThemeGroup group() const;
    // Lets a derived class place its own parts to match the mirrored sprite.
    bool flipX() const { return _flipX; }

private:
    // The zero value leaves the choice to the configuration's theme.
    Level::ThemeGroup _themeColor{};
    // Counts as an override only above zero, and then wins even over a layer fixed by the
    // configuration.
    int _overrideLayer = -1;
    bool _flipX = false;
    bool _flipY = false;

    BOOST_DESCRIBE_CLASS(SpriteElement, (AbstractElement), (), (), ())
};

/// Two sprites of scenery, each in its own colour group, at the depth of the first.
class DoubleSpriteElement final : public Configured<Configurations::DoubleSpriteConfiguration> {
public:
    bool CanRemove() const override { return true; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

private:
    void OnSpawn() override;

    // Both renderers are dereferenced without a test at spawn, so they must be set by then.
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer1;
    Engine::Handle<Engine::SpriteRenderer> _spriteRenderer2;

    // Each overrides the group of its own sprite.
    Level::ThemeGroup _themeColor1{};
    Level::ThemeGroup _themeColor2{};
    // The flips apply to both sprites, which therefore mirror together.
    bool _flipX = false;
    bool _flipY = false;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _themeColor1, _themeColor2, _flipX, _flipY)
    BOOST_DESCRIBE_CLASS(DoubleSpriteElement, (AbstractElement), (), (), (_spriteRenderer1, _spriteRenderer2))
};

}
