#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Asset.h"

namespace Engine {
class Transform;
}

namespace Pelmo::Game {

/// One row of the render-layer table.
class RenderLayer {
public:
    int id() const { return _id; }
    const std::string& name() const { return _name; }
    /// The world z of everything in the layer.
    float depth() const { return _depth; }

private:
    int _id = 0;
    std::string _name;
    float _depth = 0.0f;

    BOOST_DESCRIBE_CLASS(RenderLayer, (), (), (), (_id, _name, _depth))
};

/// The table that puts everything in a level in order from front to back. The display assigns one, and all else asks
/// it for a z. Every lookup takes the first row that matches, and finds none while no table is assigned.
class RenderLayers final : public Engine::Asset {
public:
    static constexpr int kNoLayer = -1;

    static const RenderLayers* instance() { return _instance; }
    static void Assign(const RenderLayers* layers) { _instance = layers; }

    /// Null when there is none.
    static const RenderLayer* GetLayer(int id);
    /// 0 when there is none.
    static float GetDepth(int layer);
    static float GetDepth(std::string_view layer) { return GetDepth(NameToLayer(layer)); }
    /// Sets the world z; leaves it alone when there is no such layer.
    static void ApplyDepth(Engine::Transform& transform, int renderLayer);
    static int NameToLayer(std::string_view name);
    /// Empty when there is none.
    static std::string_view LayerToName(int layer);

private:
    static inline Engine::Handle<const RenderLayers> _instance;

    std::vector<RenderLayer> _layers;

    BOOST_DESCRIBE_CLASS(RenderLayers, (Asset), (), (), (_layers))
};

}
