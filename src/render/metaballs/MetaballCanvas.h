#pragma once

#include "render/metaballs/AbstractMetaballCanvas.h"

namespace Engine {
class Camera;
}

namespace Pelmo::Game {

namespace Level {
class LevelTheme;
}

/// The metaballs of a level or the map, laid over the scene in one render layer. The four channels take the
/// theme's colours of the creature, the chasers, the double jump and the exit's foam.
class MetaballCanvas final : public AbstractMetaballCanvas {
public:
    /// Null when no scene has one.
    static Engine::Handle<MetaballCanvas> instance() { return _instance; }

    void SetTheme(const Level::LevelTheme& theme);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Vec2 GetPixelSize() const override;
    Engine::Rect GetRenderBounds() const override;
    void Render() override;
    void BuildCover();

    static inline Engine::Handle<MetaballCanvas> _instance;

    int _renderLayer = 0;
    Engine::Handle<Engine::Material> _materialBlit;
    Engine::Handle<Engine::Camera> _camera;

    Engine::Mesh _mesh;  ///< A stack of quads that covers the circles in view.

    BOOST_DESCRIBE_CLASS(MetaballCanvas, (AbstractMetaballCanvas), (), (), (_renderLayer, _materialBlit, _camera))
};

}
