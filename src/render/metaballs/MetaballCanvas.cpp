#include "render/metaballs/MetaballCanvas.h"

#include <array>

#include "engine/data/Register.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "game/level/LevelTheme.h"
#include "render/layers/RenderLayers.h"

namespace Pelmo::Game {

using namespace Engine;
using Level::ThemeGroup;

ENGINE_REGISTER(MetaballCanvas, "MetaballCanvas");

void MetaballCanvas::OnWake() {
    Init();
    _instance = this;
    _mesh.setTriangles(std::array{0, 2, 1, 0, 3, 2});
}

void MetaballCanvas::OnEnable() {
    if (!_instance) _instance = this;
}

void MetaballCanvas::OnDisable() {
    if (_instance == this) _instance = nullptr;
}

void MetaballCanvas::SetTheme(const Level::LevelTheme& theme) {
    _materialBlit->SetColor("_Color1", theme.SampleThemeColor(ThemeGroup::Player, 0.5f));
    _materialBlit->SetColor("_Color2", theme.SampleThemeColor(ThemeGroup::ChaserGrabPoint, 0.5f));
    _materialBlit->SetColor("_Color3", theme.SampleThemeColor(ThemeGroup::DoubleJumpEdge, 0.5f));
    _materialBlit->SetColor("_Color4", theme.SampleThemeColor(ThemeGroup::ExitFoam, 0.5f));
}

Vec2 MetaballCanvas::GetPixelSize() const {
    return Vec2(_camera->pixelWidth(), _camera->pixelHeight());
}

Rect MetaballCanvas::GetRenderBounds() const {
    return _camera->view().bounds;
}

void MetaballCanvas::Render() {
    SetMatrices(_camera->worldToCameraMatrix(), _camera->projectionMatrix());
    AbstractMetaballCanvas::Render();
    if (renderCount() == 0) return;

    const Vec2 low = glm::max(fullBounds().min(), cameraBounds().min());
    const Vec2 high = glm::min(fullBounds().max(), cameraBounds().max());
    std::array corners{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
    _mesh.setVertices(corners);
    for (Vec2& corner : corners) corner = _camera->WorldToViewportPoint(corner);
    _mesh.setUv(corners);
    // Asked for each frame, because the table may be assigned after the canvas wakes.
    const float depth = RenderLayers::GetDepth(_renderLayer);
    Graphics::DrawMesh(_mesh, {}, depth, *_materialBlit, object().layer(), nullptr, _camera);
}

}
