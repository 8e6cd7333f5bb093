#pragma once

#include <array>

#include "render/metaballs/AbstractMetaballCanvas.h"

namespace Engine {
class Canvas;
}

namespace Pelmo::View::Components {

/// The metaball canvas of the interface. It works in pixels of the screen and keeps four layers apart, one in each
/// channel of its texture, for `MetaballUIViewport`s to show.
class MetaballUICanvas final : public Game::AbstractMetaballCanvas {
public:
    enum class Layer { Layer0, Layer1, Layer2, Layer3 };
    BOOST_DESCRIBE_NESTED_ENUM(Layer, Layer0, Layer1, Layer2, Layer3)

    /// Null when none is enabled.
    static inline Engine::Handle<MetaballUICanvas> instance;

    static Engine::Vec4 GetLayerVector(Layer layer);
    /// The circles of the last frame.
    int GetCountForLayer(Layer layer) const { return _layerInfo[IndexOf(layer)].renderCount; }
    /// Round the circles of the last frame that had any.
    Engine::Rect GetBoundsForLayer(Layer layer) const { return _layerInfo[IndexOf(layer)].fullBounds; }

private:
    static constexpr size_t kLayerCount = 4;

    struct LayerInfo {
        int renderCount = 0;
        Engine::Rect fullBounds;
    };

    static size_t IndexOf(Layer layer);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Engine::Vec2 GetPixelSize() const override;
    Engine::Rect GetRenderBounds() const override;

    float _boundsClipScale = 0.7f;  ///< Cuts each circle's reach short, which saves pixels.
    Engine::Handle<Engine::Canvas> _canvas;

    std::array<LayerInfo, kLayerCount> _layerInfo;

    BOOST_DESCRIBE_CLASS(MetaballUICanvas, (AbstractMetaballCanvas), (), (), (_boundsClipScale, _canvas))
};

}
