#include "elements/switches/SwitchVine.h"

#include "engine/data/Register.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/geometry/UtilsLines.h"
#include "framework/utils/UtilsMath.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {
namespace {

using Engine::Vec2;
using Engine::Vec3;

constexpr Engine::PropertyId kShaderOffset("_Offset");
constexpr float kLineDepth = 0.01f;
constexpr float kTipDepth = -0.01f;
/// The share of the vine from which its tip takes its direction, and over which it shrinks away at the root.
constexpr float kTipShare = 0.05f;

}

ENGINE_REGISTER(SwitchVine, "SwitchVine");

void SwitchVine::Lay(Vec2 root, Vec2 orb, Vec2 otherRoot) {
    for (std::size_t i = 0; i < kPointCount; ++i) {
        const float t = static_cast<float>(i) / (kPointCount - 1);
        _positions[i] = Vec3(Utils::UtilsMath::CatmullRomSpline2D_V2(root, root, orb, otherRoot, t), kLineDepth);
    }
    _distance = UtilsLines::GetPolylineDistance(_positions);
    _lineRenderer->SetPositions(_positions);
}

void SwitchVine::Show(float share) {
    const Vec2 tip = UtilsLines::SamplePolyline(_positions, share, _distance);
    const Vec2 behind = UtilsLines::SamplePolyline(_positions, share - kTipShare, _distance);
    _tip->transform().setLocalPosition(Vec3(tip, kTipDepth));
    _tip->transform().setLocalRotation(Engine::AngleOf(tip - behind) - 90.0f);
    _tip->transform().setLocalScale(std::min(share / kTipShare, 1.0f));
    // The two vines of a switch always show the same share, so that they are drawn at once.
    _lineRenderer->properties().SetFloat(kShaderOffset, 1.0f - share);
}

void SwitchVine::SetTheme(const Level::LevelTheme& theme) {
    theme.ApplyToSpriteRenderer(*_lineRenderer, Level::ThemeGroup::Walls);
    theme.ApplyToSpriteRenderer(*_tip, Level::ThemeGroup::Walls);
}

}
