/*
 * Computes the place of a moving part from the world clock, a speed and an offset, instead of
 * adding up steps. Setup stores these and must run before the getters that read the configuration;
 * each fixed step then turns the current path time into a point and moves the body there. The
 * static functions hold the path's geometry, so drawing, bounds and prediction follow the same
 * curve as the motion. Disabling drops the environment, so Setup is needed again afterwards.
 */
#include "elements/kit/MovementController.h"

#include "engine/data/Register.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/physics/RigidBody.h"
#include "game/IGameEnvironment.h"
#include "game/level/LevelTheme.h"
#include "render/layers/MovingPathMaterial.h"
#include "render/layers/RenderLayers.h"

using Engine::Vec2;
using Pelmo::Game::Configurations::Movement;

namespace Pelmo::Game {
namespace {

constexpr int kCurvedPathPoints = 100;

// The angle stays in double until sine and cosine are taken, since a large clock value in float
// would make the motion jerky.
Vec2 OnUnitCircle(double radians) {
    return Vec2(glm::dvec2(std::cos(radians), std::sin(radians)));
}

}

ENGINE_REGISTER(MovementController, "MovementController");

void MovementController::Setup(const Configuration* config, IGameEnvironment* environment, bool showPath,
                               float timeOffset, float speedOverride) {
    _config = config;
    _environment = environment;
    // Without a configuration OnFixedUpdate does nothing, and the getters that read the
    // configuration must not be called.
    if (!config) return;
    _speed = speedOverride != 0.0f ? speedOverride : config->speed();
    // GetTimeRange reads the type from _config, so _config has to be set first. An offset of 0.5
    // becomes half of pi on a circle, a quarter turn, but stays 0.5 on a line.
    _timeOffset = timeOffset * GetTimeRange();

    RenderLayers::ApplyDepth(transform(), _targetRenderLayer);
    // Puts the part in place at once; otherwise it would stay at its old place until the next
    // fixed step.
    if (_target) _target->transform().setLocalPosition(Engine::Vec3(GetPosition(*config, time()), 0.0f));
    if (_pathRenderer) {
        _pathRenderer->setEnabled(showPath);
        RenderLayers::ApplyDepth(_pathRenderer->transform(), _lineRenderLayer);
        DrawPath();
    }
    if (_pathMaterial) _pathMaterial->SetType(config->type(), GetTravelDistance());
}

void MovementController::SetTheme(const Level::LevelTheme& theme) {
    const Engine::Color color = theme.SampleThemeColor(Level::ThemeGroup::MovementLine, 0.5f);
    if (_pathRenderer) _pathRenderer->SetColors(color, color);
}

// Without an environment the clock counts as 0 and the offset alone remains.
double MovementController::time() const {
    return (_environment ? _environment->worldTimeScaled() * double{_speed} : 0.0) + _timeOffset;
}

float MovementController::GetWave() const {
    return _config->type() == Movement::Circle ? -0.5f : GetWave(*_config, time());
}

// The direction belongs to the place and not to the motion: it does not flip when the part travels
// back.
Vec2 MovementController::GetNormal() const {
    switch (_config->type()) {
        case Movement::Circle: return -Engine::Perpendicular(OnUnitCircle(time()));
        case Movement::Arc: return -Engine::Perpendicular(Engine::Normalized(GetArcPosition(*_config, time())));
        default: return {1.0f, 0.0f};
    }
}

Engine::Vec3 MovementController::GetPositionInTime(float seconds) const {
    // The clock is scaled, so real seconds are scaled too. With a speed of 2 and a time scale of
    // 0.5, one second ahead is 1 of path time. A later change of scale is not foreseen.
    const Vec2 point = GetPosition(*_config, time() + _speed * Engine::Time::timeScale() * seconds);
    return {transform().TransformPoint(point), RenderLayers::GetDepth(_targetRenderLayer)};
}

float MovementController::GetTravelDistance() const {
    if (_config->type() == Movement::Circle) return 0.0f;
    return glm::distance(GetPosition(*_config, -1.0), GetPosition(*_config, 1.0));
}

float MovementController::GetTravelTime() const {
    return _speed != 0.0f ? GetTravelDistance() / _speed : 0.0f;
}

float MovementController::GetWave(const Configuration& config, double time) {
    // Shifts path time so that -1 becomes 0 and 1 becomes 1, then folds it. Time 3 gives 2, which
    // folds to 0, so the wave is back at its -1 end after a period of 4.
    const float fromEndToEnd = Engine::PingPong((time + 1.0) * 0.5, 1.0);
    return 2.0f * Engine::Evaluate(config.ease(), fromEndToEnd, 1.0f) - 1.0f;
}

Vec2 MovementController::GetPosition(const Configuration& config, double time) {
    switch (config.type()) {
        case Movement::Line: return {GetWave(config, time) * config.radius(), 0.0f};
        case Movement::Circle: return OnUnitCircle(time) * config.radius();
        case Movement::Arc: return GetArcPosition(config, time) - GetArcPosition(config, 0.0);
    }
    return Vec2(0.0f);
}

Vec2 MovementController::GetArcPosition(const Configuration& config, double time) {
    // The wave spans -1 to 1, hence the half: an arcSize of 90 runs from -45 to 45.
    return Engine::Direction(GetWave(config, time) * config.arcSize() * 0.5f) * config.radius();
}

// Any other kind of configuration, or null from the cast, adds no path, and only `expand` around
// the origin remains.
Engine::Rect MovementController::GetLocalBounds(const Configurations::ElementConfiguration& config, float expand) {
    const auto* path = dynamic_cast<const Configuration*>(&config);
    Engine::Rect bounds;
    if (path && path->type() == Movement::Circle) {
        bounds = bounds.Expanded(path->radius());
    } else if (path) {
        bounds = bounds.Including(GetPosition(*path, -1.0)).Including(GetPosition(*path, 1.0));
    }
    return bounds.Expanded(expand);
}

void MovementController::OnFixedUpdate() {
    // GetPosition answers in this component's space while the body moves in the world, so the
    // point is transformed on every step and follows a moved parent.
    if (_config && _target) _target->MovePosition(transform().TransformPoint(GetPosition(*_config, time())));
}

float MovementController::GetTimeRange() const {
    return _config->type() == Movement::Circle ? Engine::kPi : 1.0f;
}

void MovementController::DrawPath() {
    const bool loops = _config->type() == Movement::Circle;
    const int count = _config->type() == Movement::Line ? 2 : kCurvedPathPoints;
    const float range = GetTimeRange();
    _pathRenderer->setLoop(loops);
    _pathRenderer->setPositionCount(count);
    for (int i = 0; i < count; ++i) {
        // A loop closes itself, so its last point stops short of the first: 99/100 for a circle.
        // An open path must reach its end, so it divides by one less: 99/99 for an arc, 1/1 for a
        // line.
        const float along = static_cast<float>(i) / static_cast<float>(loops ? count : count - 1);
        _pathRenderer->SetPosition(i, {GetPosition(*_config, Engine::Lerp(-range, range, along)), 0.0f});
    }
}

}
