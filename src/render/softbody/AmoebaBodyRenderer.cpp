/*
 * Deforms a fan-shaped mesh between two circles, one at the object's origin and a smaller one that
 * lags behind by _offset. Setup must come first, as it builds the mesh and resets the motion. Step
 * then updates the lag, rebuilds the rim and draws the spikes, which last one frame, so it is
 * meant to run once per frame.
 */
#include "render/softbody/AmoebaBodyRenderer.h"

#include "engine/core/SmoothDamp.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "game/level/LevelTheme.h"
#include "render/layers/SpriteMeshLookup.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game {

ENGINE_REGISTER(AmoebaBodyRenderer, "AmoebaBodyRenderer");

using Engine::Lerp;
using Engine::Vec2;

namespace {

constexpr float kTipScale = 0.3f;
constexpr float kTipDepth = 0.01f;  ///< Behind the body, which hides their feet.

}

void AmoebaBodyRenderer::Setup(const Level::LevelTheme& theme) {
    _lastPosition = transform().position2D();
    _offset = _velocity = Vec2(0.0f);
    // Clearing must come before the texture and colour row are set. The first sprite supplies
    // texture and scale for all spikes, so the sprites have to share one texture.
    _properties.Clear();
    if (!_tipSprites.empty()) {
        _properties.SetTexture(Engine::kPropertyMainTexture, _tipSprites[0]->texture());
        _spriteScale = kTipScale * _tipSprites[0]->bounds().size();
    }
    _themeRenderer->SetTheme(theme, Level::ThemeGroup::Amoeba);
    _properties.SetFloat(Engine::kPropertyColorRow, theme.GetTextureV(Level::ThemeGroup::Amoeba));
    // The points are built once, so a later change of _steps has no effect.
    if (_cachedPoints.empty()) GeneratePoints();
}

void AmoebaBodyRenderer::GeneratePoints() {
    // At least 3 points make a disc and keep count - 1 above 0 in the division below.
    const int count = std::max<int>(_steps, 3);
    std::vector<Vec2> uv;
    std::vector<int> triangles;
    for (int i = 0; i < count; ++i) {
        _cachedPoints.push_back(Engine::Direction(360.0f * static_cast<float>(i) / static_cast<float>(count)));
        uv.emplace_back(static_cast<float>(i) / static_cast<float>(count - 1), 1.0f);
        // The centre has index count, after the rim. With 20 steps the last triangle is {19, 0,
        // 20}, which closes the disc.
        triangles.insert(triangles.end(), {i, (i + 1) % count, count});
    }
    uv.emplace_back(0.0f);
    _vertices.assign(uv.size(), Vec2(0.0f));
    _mesh.setVertices(_vertices);
    _mesh.setUv(uv);
    _mesh.setTriangles(triangles);
    _meshFilter->setMesh(&_mesh);
}

void AmoebaBodyRenderer::Step(float wave) {
    const Vec2 position = transform().position2D();
    // Points backwards, in local space: an unrotated body that moves 0.1 to the right gets (-0.1,
    // 0), which adds -0.06 to the lag at the default scalar.
    const Vec2 movement = Engine::Rotated(_lastPosition - position, -transform().rotation());
    _offset = Engine::SmoothDamp(_offset + movement * _velocityScalar, Vec2(0.0f), _velocity, _smoothSpeed,
                                 Engine::Time::deltaTime());
    Rebuild(wave);
    _lastPosition = position;
}

void AmoebaBodyRenderer::Rebuild(float wave) {
    const Vec2 trail = Engine::Normalized(_offset);
    const float halfStroke = 0.5f * _strokeWidth;
    const float spread = _waveCurve.Evaluate(wave);

    for (std::size_t i = 0; i < _cachedPoints.size(); ++i) {
        const Vec2 direction = _cachedPoints[i];
        const float stretch =
            Engine::InverseLerp(_radius2, _radius1 * _stretchFactor, glm::length(_offset + direction * _radius2));
        const float radius = Lerp(_radius1, _radius2, _blendCurve.Evaluate(stretch));
        const float behind = glm::dot(direction, trail);
        // With the default radii, stroke and blend curve, a _stretchFactor of 1.5 and _offset
        // (-0.5, 0), the rearmost point has stretch 1 and radius 0.25 and lands at x = -0.7, while
        // the foremost stays at 0.45.
        _vertices[i] = Lerp(direction * (_radius1 - halfStroke), _offset + direction * (radius - halfStroke),
                            _blendCurve.Evaluate(0.5f * (behind + 1.0f)));
        // Every other rim point bears a spike, 10 for 20 steps. An odd count would put two side by
        // side where the ring closes.
        if (i % 2 != 0 || _tipSprites.empty()) continue;
        DrawTip(direction, Lerp(direction * _radius1 * _edgeScale, _offset + direction * radius * _edgeScale, behind),
                spread);
    }
    _mesh.setVertices(_vertices);
}

void AmoebaBodyRenderer::DrawTip(Vec2 direction, Vec2 position, float spread) const {
    // Measured from the trailing end, so that the two sides mirror each other about the way it travels.
    const float angle = Engine::DeltaAngle(Engine::AngleOf(_offset), Engine::AngleOf(direction));
    // 0 straight ahead or behind, 1 at right angles to the trail. With 4 sprites, a spread of 0.8
    // and an angle of 60 degrees, this is 0.67 and the index is 2. A full spread would give 4,
    // hence the clamp, which also turns a negative spread into the straight sprite.
    const float sideways = 1.0f - std::abs(std::abs(angle) - 90.0f) / 90.0f;
    const auto count = static_cast<int>(_tipSprites.size());
    const int index = Engine::Clamp(Engine::FloorToInt(spread * sideways * static_cast<float>(count)), 0, count - 1);

    const Engine::Sprite& sprite = *_tipSprites[static_cast<std::size_t>(index)];
    const Engine::Mesh& mesh =
        angle < 0.0f ? SpriteMeshLookup::GetMeshForSpriteFlipped(sprite) : SpriteMeshLookup::GetMeshForSprite(sprite);
    const float rotation = transform().rotation() + Engine::AngleOf(direction) - 90.0f;
    Engine::Graphics::DrawMesh(mesh, Engine::Affine::From(transform().TransformPoint(position), rotation, _spriteScale),
                               transform().position().z + kTipDepth, *_tipMaterial, object().layer(), &_properties);
}

}
