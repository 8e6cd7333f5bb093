/*
 * Fades a tunnel's cover, its two tips and its area together: the cover holds one alpha, which
 * drives its own line and the three walls. Trigger events on the cover and, if so set, on the area
 * lead to ChangeState, which tweens that alpha or sets it at once, and ApplyAlpha hands it on.
 * OnSpawn has to resolve the walls and the area's trigger first, since SetTheme already reads
 * both.
 */
#include "elements/walls/Tunnel.h"

#include <array>

#include "audio/GameAudioController.h"
#include "elements/kit/PlayerAlive.h"
#include "elements/kit/Trigger.h"
#include "engine/data/Register.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraController.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(TunnelAreaElement, "TunnelAreaElement");
ENGINE_REGISTER(TunnelTipElement, "TunnelTipElement");
ENGINE_REGISTER(TunnelCoverElement, "TunnelCoverElement");

void TunnelAreaElement::OnSpawn() {
    FloatingWallElement::OnSpawn();
    RequireComponent<MeshRenderer>().setEnabled(_render);
}

void TunnelTipElement::OnSpawn() {
    // Chosen ahead of the base spawn, so that the flag is in place while that runs.
    setBuildCollider(_isExitBlock);
    FloatingWallElement::OnSpawn();
    // The mouth, which the cover's line goes on from, is the outline's first edge.
    constexpr std::array<std::pair<int, int>, 1> kMouth{{{0, 1}}};
    mesh().setSeams(kMouth);
}

void TunnelTipElement::SetAlpha(float alpha) {
    FloatingWallElement::SetAlpha(alpha);
    // Solid only at full alpha: a fade from 1 to 0.3 opens the block at its first step below 1,
    // and the way back closes it only on arrival.
    if (auto* collider = GetComponent<PolygonCollider>()) collider->setEnabled(_isExitBlock && alpha >= 1.0f);
}

void TunnelCoverElement::ChangeYOffset(float target, float replace) {
    // Swaps only an offset that equals the target exactly: ChangeYOffset(0.25, 1) turns 0.25 into
    // 1 but leaves a cover at 0.5 alone.
    if (_yoffset == target) _yoffset = replace;
}

void TunnelCoverElement::OnSpawn() {
    _active = false;
    _walls = {Resolve<FloatingWallElement>(_tip1), Resolve<FloatingWallElement>(_tip2),
              Resolve<FloatingWallElement>(_area)};
    _areaTrigger = _walls.back() ? _walls.back()->GetComponent<Trigger>() : nullptr;
    // The trigger is kept even when its events are not wanted, as IsAreaTriggered still asks it.
    if (!_areaTrigger || !_triggeredByArea) return;
    _areaTrigger->EventTriggerEnter.Add(this, [this](Trigger&, Collider&) { ChangeState(true, false); });
    _areaTrigger->EventTriggerExit.Add(this, [this](Trigger&, Collider&) {
        // While the cover itself is entered, leaving the area must not bring the opacity back.
        if (!_active) ChangeState(false, false);
    });
}

void TunnelCoverElement::OnDisable() {
    // The walls that it fades go back to their pools, and may soon stand for others.
    _fade.Kill();
    if (!_areaTrigger) return;
    _areaTrigger->EventTriggerEnter.Remove(this);
    _areaTrigger->EventTriggerExit.Remove(this);
    _areaTrigger = nullptr;
}

void TunnelCoverElement::SetTransform(const Level::TransformProperties& properties) {
    AbstractElement::SetTransform(properties);
    auto& strip = RequireComponent<EdgeCollider>();
    // The radius reaches out to both sides of the points, so a width of 0.5 needs 0.25 to match
    // the drawn line.
    strip.setEdgeRadius(0.5f * _width);
    strip.setPoints(points());

    auto& line = RequireComponent<LineRenderer>();
    line.SetWidth(_width, _width);
    line.setPositionCount(static_cast<int>(points().size()));
    for (int i = 0; const Vec2& point : points()) line.SetPosition(i++, Vec3(point, 0.0f));
}

void TunnelCoverElement::SetTheme(const Level::LevelTheme& theme) {
    RequireComponent<LineRenderer>().setEnabled(_overlay);
    _color = theme.SampleThemeColor(Level::ThemeGroup::Walls, 0.0f);
    // Forced, so that a new theme shows at once, yet at the alpha that fits the present state.
    ChangeState(_active || IsAreaTriggered(), true);
}

void TunnelCoverElement::OnTriggerEnter(Collider& /*other*/) {
    if (_active || !IsPlayerAlive(environment())) return;
    _active = true;
    if (const auto audio = Audio::GameAudioController::instance(); audio && _blockWalls) audio->BlockWalls();
    if (_cameraControl) environment()->cameraController()->EnterState(*this, false);
    ChangeState(true, false);
}

void TunnelCoverElement::OnTriggerExit(Collider& /*other*/) {
    _active = false;
    if (!environment() || IsAreaTriggered()) return;
    if (const auto audio = Audio::GameAudioController::instance(); audio && _blockWalls) audio->UnblockWalls();
    if (_cameraControl) environment()->cameraController()->ExitState(*this);
    ChangeState(false, false);
}

bool TunnelCoverElement::IsAreaTriggered() const {
    return _areaTrigger && _areaTrigger->IsTriggered();
}

void TunnelCoverElement::ChangeState(bool active, bool force) {
    if (!_overlay) return;
    // Two running fades would both write _alpha.
    _fade.Kill();
    const float target = active ? _fadeAlpha : 1.0f;
    if (force) {
        _alpha = target;
        ApplyAlpha();
    } else {
        _fade = Tween::Field(this, _alpha, target, _fadeTime).OnUpdate([this] { ApplyAlpha(); });
    }
}

void TunnelCoverElement::ApplyAlpha() {
    RequireComponent<LineRenderer>().properties().SetColor(kPropertyColor, Color(Vec3(_color), _alpha));
    for (const auto& wall : _walls) {
        // The call is virtual: through it a tip also switches its collider.
        if (wall) wall->SetAlpha(_alpha);
    }
}

}
