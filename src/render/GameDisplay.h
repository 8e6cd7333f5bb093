#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class Camera;
class Mesh;
class SpriteRenderer;
}

namespace Pelmo::Game {

class BounceWallRenderer;
class GrassRenderer;
class MetaballCanvas;
class PathRenderer;
class Player;
class RenderLayers;
class SideWallRenderer;

namespace Level {
class IThemeProvider;
class LevelTheme;
}

/// Sets up the look of a level scene or of the map: it assigns the render-layer table and hands the theme to all that
/// draws for the whole scene. The grass, the walls, the camera and the table are needed; the rest may be left out.
/// The creature, its aim line and the metaballs take the colours of the band that the creature is in, as the holds
/// about it do; the walls those of the band at their own height.
class GameDisplay final : public Engine::Component {
public:
    /// Before the level's elements are spawned. With no theme nothing happens. The provider must outlive the scene.
    void Setup(const Level::LevelTheme* theme, const Level::IThemeProvider& themeProvider);
    /// That of the last `Setup`.
    const Level::LevelTheme* theme() const { return _theme; }
    /// The theme of the band that the creature is in, which it and the metaballs wear.
    const Level::LevelTheme* creatureTheme() const { return _creatureTheme; }

private:
    void OnLateUpdate() override;
    void ApplyCreatureTheme(const Level::LevelTheme& theme, bool setup);

    Engine::Handle<Engine::SpriteRenderer> _floor;
    Engine::Handle<GrassRenderer> _grassRenderer;
    Engine::Handle<SideWallRenderer> _wallRenderer;
    Engine::Handle<MetaballCanvas> _metaballRenderer;
    Engine::Handle<PathRenderer> _pathRenderer;
    Engine::Handle<Engine::Camera> _cameraGame;
    Engine::Handle<Player> _player;
    Engine::Handle<RenderLayers> _renderLayers;
    Engine::Handle<Engine::Mesh> _doorMesh;
    Engine::Handle<BounceWallRenderer> _bounceWallRenderer;

    Engine::Handle<const Level::LevelTheme> _theme;
    Engine::Handle<const Level::LevelTheme> _creatureTheme;
    const Level::IThemeProvider* _themeProvider = nullptr;

    BOOST_DESCRIBE_CLASS(GameDisplay, (Component), (), (),
                         (_floor, _grassRenderer, _wallRenderer, _metaballRenderer, _pathRenderer, _cameraGame, _player,
                          _renderLayers, _doorMesh, _bounceWallRenderer))
};

}
