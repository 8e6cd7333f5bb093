#pragma once

#include <optional>
#include <vector>

#include "elements/kit/AbstractPointBasedElement.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Sprite.h"
#include "game/level/ElementContracts.h"
#include "game/level/configurations/GrassConfiguration.h"
#include "render/layers/SpriteMeshLookup.h"

namespace Engine {
class LineRenderer;
}

namespace Pelmo::Game {
class ThemeRenderer;
}

namespace Pelmo::Game::Elements {

/// A leafy vine that hangs along a line and sways, in the colour and at the depth of a foliage layer. Its leaves hang
/// down from a line that is drawn from right to left.
class LoopVineElement final : public Configured<Configurations::LoopVineConfiguration, AbstractPointBasedElement>,
                              public IRequiresUpdate {
public:
    static constexpr std::size_t kMaxLeaves = 30;

    bool CanRemove() const override { return true; }
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    void Step(float deltaTime, float maxY) override;

    /// In the world, at rest.
    const std::vector<Engine::Affine>& leaves() const { return _leaves; }

private:
    void OnLateUpdate() override;

    int GrassSlot() const;
    void LayOutLeaves(Engine::Vec2 spriteScale);
    float SwayAt(float x) const;

    Engine::Handle<ThemeRenderer> _themeRenderer;
    Engine::Handle<Engine::Material> _leafMaterial;
    Engine::Handle<Engine::Sprite> _leafSprite;
    float _windScale = 0.1f;
    float _windSpeed = 0.2f;

    Level::ThemeGroup _layer = Level::ThemeGroup::FoliageBack1;
    bool _flip = false;

    Engine::Handle<Engine::LineRenderer> _line;
    std::optional<SpriteMesh> _leaf;  ///< Kept from spawn to spawn, which then allocate nothing.
    std::vector<Engine::Affine> _leaves;

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _layer, _flip)
    BOOST_DESCRIBE_CLASS(LoopVineElement, (AbstractPointBasedElement), (), (),
                         (_themeRenderer, _leafMaterial, _leafSprite, _windScale, _windSpeed))
};

}
