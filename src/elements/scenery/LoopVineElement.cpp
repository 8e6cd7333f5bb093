/*
 * Bends a line and draws leaves along it, both moved sideways by SwayAt. SetTransform sets the
 * line's points, makes the leaf mesh when needed and calls LayOutLeaves, which stores the leaves
 * at rest; Step then moves the line and OnLateUpdate draws the leaves. SetTheme has to come after
 * SetTransform, since a newly made leaf does not yet have its colour row.
 */
#include "elements/scenery/LoopVineElement.h"

#include "engine/core/Noise.h"
#include "engine/core/Random.h"
#include "engine/data/Register.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/LineRenderer.h"
#include "framework/geometry/UtilsLines.h"
#include "game/level/LevelTheme.h"
#include "render/grass/GrassRenderer.h"
#include "render/layers/SpriteMeshLookup.h"
#include "render/layers/ThemeRenderer.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(LoopVineElement, "LoopVineElement");

int LoopVineElement::GrassSlot() const {
    return GrassRenderer::instance()->GetLayer(_layer, 0.0f);
}

void LoopVineElement::SetTransform(const Level::TransformProperties& properties) {
    // The transform must be set first, as LayOutLeaves uses it to turn points into world
    // positions.
    SetTransformOnLayer(properties, GrassRenderer::instance()->GetRenderLayer(GrassSlot()));
    _line = &RequireComponent<LineRenderer>();
    _line->setPositionCount(static_cast<int>(points().size()));
    for (int i = 0; const Vec2& point : points()) _line->SetPosition(i++, Vec3(point, 0.0f));

    // Made again once the mesh cache has been cleared, as between levels.
    if (!_leaf || !_leaf->mesh) _leaf.emplace(*_leafSprite);
    LayOutLeaves(_leaf->scale);
}

void LoopVineElement::LayOutLeaves(Vec2 spriteScale) {
    _leaves.clear();
    if (!config()) {
        Log::Error("[LoopVineElement] {} needs a LoopVineConfiguration", object().name());
        return;
    }
    // The same seed gives the same leaves, provided that the draws keep their order: side, scale,
    // then spacing.
    RandomGenerator random(seed());
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const float length = totalPointDistance();
    float distance = within(config()->leafSpacing());
    while (distance < length && _leaves.size() < kMaxLeaves) {
        const Vec2 point = UtilsLines::SamplePolyline(points(), distance / length, length);
        const float heading = AngleOf(UtilsLines::SamplePolylineNormal(points(), distance / length, length));
        const Vec2 mirror(random.Value() < 0.5f ? -1.0f : 1.0f, _flip ? -1.0f : 1.0f);
        // The leaf is turned halfway from the normal's angle to -180: a heading of -90 gives -135.
        _leaves.push_back(Affine::From(transform().TransformPoint(point),
                                       transform().rotation() + LerpAngle(heading, -180.0f, 0.5f),
                                       spriteScale * mirror * within(config()->leafScale())));
        distance += within(config()->leafSpacing());
    }
}

void LoopVineElement::SetTheme(const Level::LevelTheme& theme) {
    const Level::ThemeGroup group = GrassRenderer::instance()->GetThemeGroup(GrassSlot());
    _themeRenderer->SetTheme(theme, group);
    if (_leaf) _leaf->properties.SetFloat(kPropertyColorRow, theme.GetTextureV(group));
}

float LoopVineElement::SwayAt(float x) const {
    // A float cannot hold a large seed exactly, and the noise repeats long before that.
    constexpr int kNoisePeriod = 289;
    const float time = static_cast<float>(Time::time()) * _windSpeed;
    // The remainder is taken before the cast, so a seed of 1000 becomes 133. Vines with different
    // remainders read different rows of the noise.
    return PerlinNoise(time + transform().position2D().x + x, static_cast<float>(seed() % kNoisePeriod)) * _windScale;
}

void LoopVineElement::Step(float /*deltaTime*/, float /*maxY*/) {
    if (!_line || !Graphics::IsDrawing()) return;
    const std::span<const Vec2> line = points();
    // The two end points stay put, so a line of two points does not sway. Comparing i + 1 with the
    // size also avoids subtracting from an unsigned zero when the line is empty.
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
        _line->SetPosition(static_cast<int>(i), {line[i].x + SwayAt(line[i].x), line[i].y, 0.0f});
}

// Not in the step, which stops while the game is paused or the map is being uncovered.
void LoopVineElement::OnLateUpdate() {
    if (!_leaf || !_leaf->mesh || !Graphics::IsDrawing()) return;
    // A copy, so that each frame's sway starts from the rest position and does not build up in
    // _leaves.
    for (Affine leaf : _leaves) {
        leaf.origin.x += SwayAt(leaf.origin.x);
        Graphics::DrawMesh(*_leaf->mesh, leaf, transform().position().z, *_leafMaterial, object().layer(),
                           &_leaf->properties);
    }
}

}
