/*
 * Builds a strip of liquid and reshapes its lower edge on each step before drawing it with two
 * materials. `Setup` comes first, since it builds the mesh and fills the property blocks that
 * `Step` draws with. The lower vertices and the foam circles share their indices, so one loop
 * moves both. `FollowEntry` gives that loop the height and place of the dent, which persist
 * between steps.
 */
#include "render/exit/ExitFill.h"

#include "engine/core/Noise.h"
#include "engine/core/SmoothDamp.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "game/level/LevelTheme.h"
#include "render/exit/ExitChannel.h"
#include "render/layers/RenderLayers.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ExitFill, "ExitFill");

using Engine::Vec2;

namespace {

constexpr float kWarpHeight = 0.5f;
constexpr float kWarpWidth = 1.2f;
constexpr float kEntryMargin = 0.01f;  ///< Of the warp's height, at both ends.
constexpr float kGiveTime = 0.1f;
constexpr float kSettleTime = 0.3f;
constexpr float kNoiseOffset = 1000.0f;
constexpr float kFoamRadius = 0.13f;
constexpr float kFoamReach = 3.0f;
constexpr float kFoamDrop = 0.1f;

}

void ExitFill::Setup(const Level::LevelTheme& theme, float width, float height) {
    const bool resized = _circlesEdge.empty() || width != _width || height != _height;
    _width = width;
    _height = height;
    if (resized) Build();
    _fillProperties.SetFloat(Engine::kPropertyColorRow, theme.GetTextureV(Level::ThemeGroup::Exit));
    _playerProperties.SetColor(Engine::kPropertyColor, theme.SampleThemeColor(Level::ThemeGroup::ExitFoam, 0.5f));
}

void ExitFill::Build() {
    // With a single point the division by `points - 1` would be by zero. Width 6 and 4 points give
    // x at -3, -1, 1 and 3.
    const int points = std::max<int>(_points, 2);
    _vertices.clear();
    for (const float y : {-0.5f * _height, 0.5f * _height}) {
        for (int i = 0; i < points; ++i) {
            _vertices.emplace_back((static_cast<float>(i) / static_cast<float>(points - 1) - 0.5f) * _width, y);
        }
    }
    _mesh.setVertices(_vertices);
    // A new size only moves vertices: the triangles depend on the number of points alone, and
    // `Step` puts the circles in place.
    if (!_circlesEdge.empty()) return;

    std::vector<int> triangles;
    for (int i = 0; i < points; ++i) {
        const Vec2 position = transform().TransformPoint(_vertices[static_cast<std::size_t>(i)]);
        _circlesEdge.Create(position, kFoamRadius, kFoamReach, kExitChannel);
        // Index i is on the lower row and `points + i` straight above it. With 20 points the first
        // quad is 0, 20, 21 and 0, 21, 1.
        if (i > 0) triangles.insert(triangles.end(), {i - 1, points + i - 1, points + i, i - 1, points + i, i});
    }
    _mesh.setTriangles(triangles);
    _circlesEdge.Register();
}

void ExitFill::FollowEntry(Vec2 playerPosition) {
    // Measured from the middle of the lower edge. A creature 0.2 above it has an `entry` of 0.4
    // and a target warp of 0.2, so the edge is pushed to its height. Past 0.5 the target is 0 and
    // the edge settles back more slowly.
    const Vec2 fromEdge = playerPosition - transform().position2D() + Vec2(0.0f, 0.5f * _height);
    const float entry = Engine::InverseLerp(0.0f, kWarpHeight, fromEdge.y);
    const bool entering = entry > kEntryMargin && entry < 1.0f - kEntryMargin;
    _warpY = Engine::SmoothDamp(_warpY, entering ? kWarpHeight * entry : 0.0f, _warpVelocity,
                                entering ? kGiveTime : kSettleTime, Engine::Time::deltaTime());
    // Kept once the creature has passed, so the dent flattens where it was made.
    if (entering) _entryX = fromEdge.x;
}

void ExitFill::Step(Engine::Vec3 playerPosition) {
    FollowEntry(playerPosition);
    const double drift = Engine::Time::time() * _waveY;
    for (std::size_t i = 0; i < _circlesEdge.size(); ++i) {
        Vec2& vertex = _vertices[i];
        // Before the curve shapes it, the share is 1 at the entry point, 0.5 at a distance of 0.6
        // and 0 at 1.2.
        const float warp = _curveWarp.Evaluate(Engine::InverseLerp(kWarpWidth, 0.0f, std::abs(_entryX - vertex.x)));
        const float wave = Engine::PerlinNoise(vertex.x * _waveX + kNoiseOffset, drift);
        vertex.y = warp * _warpY - 0.5f * _height + wave * _waveScale;
        _circlesEdge[i].position = transform().TransformPoint(vertex - Vec2(0.0f, kFoamDrop));
    }
    _mesh.setVertices(_vertices);

    const auto pose = Engine::Affine::From(transform().position2D(), transform().rotation(), Vec2(1.0f));
    Engine::Graphics::DrawMesh(_mesh, pose, RenderLayers::GetDepth(_layerFill), *_materialFill, object().layer(),
                               &_fillProperties);
    Engine::Graphics::DrawMesh(_mesh, pose, RenderLayers::GetDepth(_layerPlayer), *_materialPlayer, object().layer(),
                               &_playerProperties);
}

}
