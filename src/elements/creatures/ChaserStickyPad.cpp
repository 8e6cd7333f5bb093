/*
 * Draws the pad as a row of metaballs whose spread and size follow one number, _scale, which Show
 * and Hide animate. _isShowing flips at the start of either, while the object is switched on
 * before it grows and off after it has shrunk. Switching it off unregisters the circles and
 * forgets the holder.
 */
#include "elements/creatures/ChaserStickyPad.h"

#include "elements/creatures/ChaserElement.h"
#include "engine/data/Register.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Tween.h"
#include "game/player/Jumper.h"

namespace Pelmo::Game::Elements {

ENGINE_REGISTER(ChaserStickyPad, "ChaserStickyPad");

using Engine::Tween;
using Engine::Vec2;

namespace {

constexpr int kFewestCircles = 2;
constexpr float kRadiusScale = 2.0f;
constexpr float kShowDelay = 0.1f;
constexpr float kShowTime = 0.3f;
constexpr float kHideTime = 0.2f;

}

Engine::Vec3 ChaserStickyPad::jumpFromPosition() const {
    return holder() ? holder()->transform().position() : transform().position();
}

void ChaserStickyPad::setScale(float scale) {
    _scale = scale;
    for (std::size_t i = 0; i < _circles.size(); ++i) {
        // OnWake makes at least two circles, so the divisor isn't 0. Four circles give t = 0, 1/3,
        // 2/3 and 1; at width 1 and scale 0.5 the row runs from -0.25 to 0.25.
        const float t = static_cast<float>(i) / static_cast<float>(_circles.size() - 1);
        _circles[i].position = transform().TransformPoint(Vec2(_width * scale * (t - 0.5f), 0.0f));
        _circles[i].setRadius(scale * Engine::Lerp(_radius.x, _radius.y, _radiusCurve.Evaluate(t)));
    }
}

void ChaserStickyPad::Show(bool force) {
    if (_isShowing) return;
    _isShowing = true;
    object().SetActive(true);
    // Stops a running hide, which would end by switching the object off.
    Tween::KillAll(this);
    setScale(force ? 1.0f : 0.0f);
    if (force) return;
    Tween::Between(this, 0.0f, 1.0f, kShowTime, [this](float scale) { setScale(scale); }).SetDelay(kShowDelay);
}

void ChaserStickyPad::Hide(bool force) {
    // A forced hide goes on even when the pad is hiding already, to cut the shrinking short.
    if (!std::exchange(_isShowing, false) && !force) return;
    Tween::KillAll(this);
    if (force) {
        setScale(0.0f);
        OnHideComplete();
        return;
    }
    Tween::Between(this, _scale, 0.0f, kHideTime, [this](float scale) { setScale(scale); })
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([this] { OnHideComplete(); });
}

void ChaserStickyPad::OnWake() {
    _rigidBody = &RequireComponent<Engine::RigidBody>();
    for (int i = 0; i < std::max<int>(_circleCount, kFewestCircles); ++i)
        _circles.Create(Vec2(0.0f), 0.0f, kRadiusScale, _color);
}

void ChaserStickyPad::OnDisable() {
    _circles.Unregister();
    ForgetHolder();
}

bool ChaserStickyPad::CanHold(const Jumper& jumper) const {
    return ChaserElement::Owns(&jumper);
}

void ChaserStickyPad::OnHideComplete() {
    // Another chaser may have been caught by it.
    DropHolder();
    // Comes after DropHolder, since OnDisable forgets the holder.
    object().SetActive(false);
}

}
