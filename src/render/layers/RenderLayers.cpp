/*
 * Answers questions about layers by searching the rows of the one assigned table from the top.
 * Lookups by id share `GetLayer`, and with it the handling of an absent table or row, while
 * `NameToLayer` does its own search by name.
 */
#include "render/layers/RenderLayers.h"

#include "engine/data/Register.h"
#include "engine/scene/Transform.h"

namespace Pelmo::Game {

ENGINE_REGISTER(RenderLayers, "RenderLayers");

const RenderLayer* RenderLayers::GetLayer(int id) {
    if (!_instance) return nullptr;
    const auto row = std::ranges::find(_instance->_layers, id, &RenderLayer::id);
    return row == _instance->_layers.end() ? nullptr : &*row;
}

float RenderLayers::GetDepth(int layer) {
    const RenderLayer* row = GetLayer(layer);
    // A missing layer and one that lies at depth 0 give the same answer here; only `GetLayer`
    // tells them apart.
    return row ? row->depth() : 0.0f;
}

void RenderLayers::ApplyDepth(Engine::Transform& transform, int renderLayer) {
    if (const RenderLayer* row = GetLayer(renderLayer))
        transform.setPosition(Engine::Vec3(transform.position2D(), row->depth()));
}

int RenderLayers::NameToLayer(std::string_view name) {
    if (!_instance) return kNoLayer;
    const auto row = std::ranges::find(_instance->_layers, name, &RenderLayer::name);
    return row == _instance->_layers.end() ? kNoLayer : row->id();
}

std::string_view RenderLayers::LayerToName(int layer) {
    const RenderLayer* row = GetLayer(layer);
    return row ? row->name() : std::string_view();
}

}
