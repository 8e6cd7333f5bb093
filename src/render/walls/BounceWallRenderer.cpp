/*
 * Gathers wall segments during a frame and draws them with one instanced call in the late update.
 * An accepted segment adds one entry to each of two parallel lists, so the same index pairs a
 * matrix with its palette row.
 */
#include "render/walls/BounceWallRenderer.h"

#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "render/RenderOrder.h"
#include "render/layers/SpriteMeshLookup.h"

namespace Pelmo::Game {

using namespace Engine;

ENGINE_REGISTER(BounceWallRenderer, "Pelmo.Game.BounceWallRenderer");

int BounceWallRenderer::executionOrder() const {
    return kRenderExecutionOrder;
}

void BounceWallRenderer::Init() {
    _initialised = true;
    _matrices.clear();
    _matrices.reserve(kCapacity);
    _colorRows.clear();
    _colorRows.reserve(kCapacity);
    _properties.Clear();
    if (_sprite && _sprite->texture()) _properties.SetTexture(kPropertyMainTexture, _sprite->texture());
}

void BounceWallRenderer::AddToRenderer(const Affine& matrix, float colorRow) {
    // Keeps both lists within the space reserved by `Init`; segment 1024 and later ones are
    // dropped until the next late update.
    if (!_initialised || _matrices.size() >= kCapacity) return;
    _matrices.push_back(matrix);
    _colorRows.push_back(colorRow);
}

void BounceWallRenderer::OnLateUpdate() {
    if (!_matrices.empty() && _sprite && _material) {
        _properties.SetFloatArray(kPropertyColorRow, _colorRows);
        Graphics::DrawMeshInstanced(SpriteMeshLookup::GetMeshForSprite(*_sprite), _matrices, transform().position().z,
                                    *_material, object().layer(), &_properties);
    }
    // Emptied even when nothing was drawn, or stale segments would fill the lists and shut out new
    // ones.
    _matrices.clear();
    _colorRows.clear();
}

}
