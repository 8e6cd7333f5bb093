/*
 * Samples a ballistic arc into a fixed array of points, cuts it where a linecast hits, and hands
 * it to the line renderer, with its colours set on a private copy of the material. `OnWake` makes
 * that copy, so it has to run before a theme is set or the line is shown. `Draw` does nothing
 * unless `Show` came first. `Show` and `Hide` share `_showing` with the fade, whose end reads it
 * to decide whether the renderer stays on.
 */
#include "game/player/PathRenderer.h"

#include "engine/data/Register.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "game/level/LevelTheme.h"
#include "render/layers/RenderLayers.h"

namespace Pelmo::Game {

using namespace Engine;
using Level::ThemeGroup;

ENGINE_REGISTER(PathRenderer, "PathRenderer");

namespace {

constexpr PropertyId kPropertyColorHighlight("_ColorHighlight");
constexpr PropertyId kPropertyColorBackground("_ColorBackground");
constexpr PropertyId kPropertyData("_Data");
constexpr PropertyId kPropertyAlpha("_Alpha");

constexpr float kFadeInTime = 0.4f;
constexpr float kFadeOutTime = 0.15f;
constexpr float kMaxedStrength = 0.94f;

/// A free flight from the origin.
struct Arc {
    Vec2 velocity;
    Vec2 gravity;

    Vec2 At(float time) const { return velocity * time + gravity * (time * time * 0.5f); }

    /// How long it takes to fly that far along it. One that barely moves is given up on.
    float TimeAt(float distance) const {
        // Walks the arc in straight strides of 0.05 s, for at most 10 s of flight, and
        // interpolates inside the stride where the distance runs out. At a steady 3 units a
        // second, a distance of 0.2 uses up one stride of 0.15 and a third of the next, which
        // gives about 0.067 s.
        constexpr float kStep = 0.05f;
        constexpr int kMaxSteps = 200;
        float time = 0.0f;
        for (int i = 0; i < kMaxSteps; ++i, time += kStep) {
            const float stride = glm::distance(At(time), At(time + kStep));
            if (stride >= distance) return time + kStep * InverseLerp(0.0f, stride, distance);
            distance -= stride;
        }
        return time;
    }
};

}

void PathRenderer::SetTheme(const Level::LevelTheme& theme) {
    _theme = &theme;
    _materialInstance->SetColor(kPropertyColorHighlight, theme.SampleThemeColor(ThemeGroup::Player, 0.5f));
    _materialInstance->SetColor(kPropertyColorBackground, theme.SampleThemeColor(ThemeGroup::JumpLineBackground, 0.5f));
}

void PathRenderer::Show() {
    if (std::exchange(_showing, true)) return;
    _lineRenderer->setEnabled(true);
    _depth = RenderLayers::GetDepth(_layer);
    _materialInstance->SetFloat(kPropertyAlpha, 0.0f);
    Fade(1.0f, kFadeInTime);
}

void PathRenderer::Hide(bool force) {
    if (!std::exchange(_showing, false)) return;
    if (force) {
        Tween::KillAll(this);
        _lineRenderer->setEnabled(false);
    } else {
        Fade(0.0f, kFadeOutTime);
    }
}

void PathRenderer::Draw(const RigidBody& rigidBody, Vec2 force, Vec2 initialPosition, float forceScalar,
                        bool doubleJump, float offset) {
    if (!_showing) return;
    const Vec2 start = initialPosition + Normalized(force) * offset;
    transform().setPosition(Vec3(start, _depth));

    const Arc arc{force / rigidBody.mass(), Physics::kGravity * rigidBody.gravityScale()};
    const float firstTime = arc.TimeAt(_minDistance);
    // Thirty points have 29 gaps. They are even in time, so the points lie further apart where the
    // flight is faster.
    const float timeStep = arc.TimeAt(_distance) / (kPointCount - 1);
    _points.front() = Vec3(arc.At(firstTime), 0.0f);
    bool blocked = false;
    for (std::size_t i = 1; i < kPointCount; ++i) {
        const Vec2 from = _points[i - 1];
        const Vec2 to = blocked ? from : arc.At(firstTime + timeStep * static_cast<float>(i));
        _points[i] = Vec3(to, 0.0f);
        // The cast follows the storing of the point, so the line reaches the end of the segment
        // that hit, and the later points collapse onto that end to keep the count at 30.
        blocked = blocked || Physics::Linecast(start + from, start + to, _raycastLayers);
    }
    _lineRenderer->SetPositions(_points);

    // The first three components are read back and kept; the strength goes into the fourth.
    const Vec3 data = _materialInstance->GetVector(kPropertyData);
    _materialInstance->SetVector(kPropertyData, Vec4(data, _colorCurve.Evaluate(forceScalar)));
    ThemeGroup group = doubleJump ? ThemeGroup::DoubleJumpUI : ThemeGroup::Player;
    // Comes after the choice above, so the maxed colour wins over the double jump's.
    if (forceScalar > kMaxedStrength) group = ThemeGroup::JumpLineMaxed;
    if (_theme) _materialInstance->SetColor(kPropertyColorHighlight, _theme->SampleThemeColor(group, 0.5f));
}

void PathRenderer::OnWake() {
    _materialInstance = _material->Clone();
    _lineRenderer = &RequireComponent<LineRenderer>();
    _lineRenderer->setMaterial(_materialInstance.get());
    _lineRenderer->SetPositions(_points);
    _lineRenderer->setEnabled(false);
}

void PathRenderer::Fade(float alpha, float duration) {
    Tween::KillAll(this);
    // Starting from the present alpha lets one fade take over from another without a visible step.
    Tween::Between(this, _materialInstance->GetFloat(kPropertyAlpha), alpha, duration,
                   [this](float value) { _materialInstance->SetFloat(kPropertyAlpha, value); })
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete([this] { _lineRenderer->setEnabled(_showing); });
}

}
