#include "render/walls/BounceWallRenderer.h"

#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "game/level/LevelTheme.h"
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
    _properties.Clear();
}

void BounceWallRenderer::SetTheme(const Level::LevelTheme& theme) {
    if (!_initialised) Init();
    if (_sprite && _sprite->texture()) _properties.SetTexture(kPropertyMainTexture, _sprite->texture());
    _properties.SetFloat(kPropertyColorRow, theme.GetTextureV(Level::ThemeGroup::Bounce));
}

void BounceWallRenderer::AddToRenderer(const Affine& matrix) {
    if (_initialised && _matrices.size() < kCapacity) _matrices.push_back(matrix);
}

void BounceWallRenderer::OnLateUpdate() {
    if (!_matrices.empty() && _sprite && _material) {
        Graphics::DrawMeshInstanced(SpriteMeshLookup::GetMeshForSprite(*_sprite), _matrices, transform().position().z,
                                    *_material, object().layer(), &_properties);
    }
    _matrices.clear();
}

}
