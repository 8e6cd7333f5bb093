#pragma once

#include <vector>

#include "elements/kit/AbstractPointBasedElement.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "game/level/configurations/SpriteConfigurations.h"

namespace Engine {
class RandomGenerator;
}

namespace Pelmo::Game::Elements {

/// Sprites scattered along a line by the placement's seed. They are drawn from a list and have no objects of their own.
class SpriteGroupElement final
    : public Configured<Configurations::SpriteGroupConfiguration, AbstractPointBasedElement> {
public:
    struct Piece {
        Engine::Handle<Engine::Sprite> sprite;
        Engine::Handle<Engine::Mesh> mesh;
        Engine::Affine matrix;
        float depth = 0.0f;
        float colorRow = 0.0f;
    };

    bool CanRemove() const override { return true; }
    void SetTheme(const Level::LevelTheme& theme) override;
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

    const std::vector<Piece>& pieces() const { return _pieces; }

private:
    void OnSpawn() override { _pieces.clear(); }
    void OnLateUpdate() override;

    /// `along` is how far along the line `point` is, for the configuration's scale curve.
    void AddPiece(const Level::LevelTheme& theme, Engine::RandomGenerator& random, Engine::Vec2 point, float rotation,
                  float along);

    Engine::Handle<Engine::Material> _material;

    bool _flip = false;

    std::vector<Piece> _pieces;
    Engine::PropertyBlock _properties;

    PELMO_DYNAMIC_FIELDS(AbstractPointBasedElement, _flip)
    BOOST_DESCRIBE_CLASS(SpriteGroupElement, (AbstractPointBasedElement), (), (), (_material))
};

}
