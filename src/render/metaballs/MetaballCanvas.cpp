/*
 * Draws the circles' texture through the base class, then lays it over the scene on a mesh that
 * hugs the circles in view. The same camera supplies the texture's size, its matrices, the culling
 * bounds and the mesh's texture coordinates, which is what keeps the two passes aligned. The
 * canvas that woke last is the shared instance until it is disabled.
 */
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

namespace {

/// One quad round a few scattered holds would shade most of the screen for nothing, so each row is only as wide as the
/// circles that reach into it.
constexpr int kCoverRows = 16;

}

void MetaballCanvas::OnWake() {
    Init();
    _instance = this;
    std::vector<int> triangles;
    // Four corners a row, in the order in which `BuildCover` writes them: bottom left, bottom
    // right, top right, top left. The indices stay fixed, so later frames replace only vertices
    // and coordinates.
    for (int i = 0; i < 4 * kCoverRows; i += 4) triangles.insert(triangles.end(), {i, i + 2, i + 1, i, i + 3, i + 2});
    _mesh.setTriangles(triangles);
}

void MetaballCanvas::OnEnable() {
    // Takes the place only if it is free, so enabling this canvas again does not push out another.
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
    // The matrices must be set before the base class draws, or the texture would show the camera's
    // previous view.
    SetMatrices(_camera->worldToCameraMatrix(), _camera->projectionMatrix());
    AbstractMetaballCanvas::Render();
    if (renderCount() == 0) return;

    BuildCover();
    // Asked for each frame, because the table may be assigned after the canvas wakes.
    const float depth = RenderLayers::GetDepth(_renderLayer);
    Graphics::DrawMesh(_mesh, {}, depth, *_materialBlit, object().layer(), nullptr, _camera);
}

void MetaballCanvas::BuildCover() {
    // Only circles that overlap the view are in the frame, so this intersection is not inverted.
    const Vec2 low = glm::max(fullBounds().min(), cameraBounds().min());
    const Vec2 high = glm::min(fullBounds().max(), cameraBounds().max());
    std::array<Vec2, 4 * kCoverRows> corners;
    auto corner = corners.begin();
    for (int row = 0; row < kCoverRows; ++row) {
        const float bottom = Lerp(low.y, high.y, static_cast<float>(row) / kCoverRows);
        const float top = Lerp(low.y, high.y, static_cast<float>(row + 1) / kCoverRows);
        // The edges start crossed over, so that the first circle found sets both. A row without
        // circles ends with both at `high.x`, a quad of no width that shades nothing.
        float left = high.x;
        float right = low.x;
        for (const Affine& disc : matrices()) {
            // `AddToFrame` builds its matrices without rotation, so the diagonal holds the width
            // and height of the bounds.
            const Rect bounds = Rect::FromCenter(disc.origin, {disc.xAxis.x, disc.yAxis.y});
            // With `low.y` 0 and `high.y` 8 a row is 0.5 high. Row 3 spans 1.5 to 2, and a circle
            // reaching from 1.8 to 3 counts in rows 3 to 5.
            if (bounds.yMax() < bottom || bounds.yMin() > top) continue;
            left = std::min(left, bounds.xMin());
            right = std::max(right, bounds.xMax());
        }
        left = std::max(left, low.x);
        right = Clamp(right, left, high.x);
        for (const Vec2& point : {Vec2(left, bottom), Vec2(right, bottom), Vec2(right, top), Vec2(left, top)})
            *corner++ = point;
    }
    _mesh.setVertices(corners);
    // The array is reused for the coordinates, so the vertices must be handed over before this
    // loop overwrites them.
    for (Vec2& point : corners) point = _camera->WorldToViewportPoint(point);
    _mesh.setUv(corners);
}

}
