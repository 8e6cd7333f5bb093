#pragma once

#include "engine/graphics/Mesh.h"
#include "game/level/AbstractElement.h"
#include "game/level/ThemeGroup.h"
#include "game/level/configurations/FloatingWallConfiguration.h"

namespace Pelmo::Game::Elements {

/// A flat shape of any outline in one theme colour. With a polygon collider on its template it is a solid piece of
/// wall; without one it is scenery.
class FloatingWallElement : public Configured<Configurations::FloatingWallConfiguration> {
public:
    void SetTransform(const Level::TransformProperties& properties) override;
    void SetTheme(const Level::LevelTheme& theme) override;
    virtual void SetAlpha(float alpha);
    Engine::Rect CalculateLocalBounds(const Level::SpawnSettings& settings,
                                      const Configurations::ElementConfiguration& configuration) const override;

    PELMO_DYNAMIC_FIELDS(AbstractElement, _overrideTheme, _overrideLayer)

protected:
    void OnSpawn() override;
    void setBuildCollider(bool build) { _buildCollider = build; }
    Engine::Mesh& mesh() { return _mesh; }

private:
    void BuildCollider();

    Level::ThemeGroup _themeLayer = Level::ThemeGroup::Walls;
    bool _isDynamic = false;  ///< It needs an id even where its placement has none.
    bool _buildCollider = true;

    Level::ThemeGroup _overrideTheme{};
    int _overrideLayer = -1;

    Engine::Mesh _mesh;
    Engine::Color _color{1.0f};

    BOOST_DESCRIBE_CLASS(FloatingWallElement, (AbstractElement), (), (), (_themeLayer, _isDynamic, _buildCollider))
};

}
