#pragma once

#include "engine/scene/Transform.h"
#include "game/level/configurations/MovingConfiguration.h"

namespace Engine {
class LineRenderer;
class RigidBody;
}

namespace Pelmo::Game {

class IGameEnvironment;
class MovingPathMaterial;

namespace Level {
class LevelTheme;
}

/// Carries the moving part of an element along a line, circle or arc, and draws that path. The position depends on the
/// scaled world clock alone, so an element that streams out and in again is where it would have been.
///
/// Path time is that clock times the speed: radians on a circle; elsewhere 1 and -1 are the two ends, and 4 is there
/// and back. Points are in this component's own space.
class MovementController final : public Engine::Component {
public:
    using Configuration = Configurations::MovingConfiguration;

    /// For the element's `OnSpawn`. A `speedOverride` of 0 means the configuration's speed; a `timeOffset` of 1 is half
    /// a turn on a circle.
    void Setup(const Configuration* config, IGameEnvironment* environment, bool showPath, float timeOffset,
               float speedOverride);
    void SetTheme(const Level::LevelTheme& theme);

    /// The path time now.
    double time() const;
    /// Where the part is between the path's two ends, -1 and 1. Always -0.5 on a circle.
    float GetWave() const;
    /// The unit direction along the path here: +x on a line, and clockwise on a circle or an arc.
    Engine::Vec2 GetNormal() const;
    /// Where in the world the part will be in that many real seconds.
    Engine::Vec3 GetPositionInTime(float seconds) const;
    /// Straight from one end to the other.
    float GetTravelDistance() const;
    float GetTravelTime() const;

    static float GetWave(const Configuration& config, double time);
    /// An arc is shifted so that it passes through the origin at time 0.
    static Engine::Vec2 GetPosition(const Configuration& config, double time);
    /// On the arc's circle, before that shift.
    static Engine::Vec2 GetArcPosition(const Configuration& config, double time);
    /// Holds the path, grown by `expand`; of an arc only its ends and its middle count.
    static Engine::Rect GetLocalBounds(const Configurations::ElementConfiguration& config, float expand);

private:
    void OnFixedUpdate() override;
    void OnDisable() override { _environment = nullptr; }
    /// The path time at the path's positive end.
    float GetTimeRange() const;
    void DrawPath();

    Engine::Handle<Engine::RigidBody> _target;
    Engine::Handle<Engine::LineRenderer> _pathRenderer;
    Engine::Handle<MovingPathMaterial> _pathMaterial;
    int _targetRenderLayer = 0;
    int _lineRenderLayer = 0;

    Engine::Handle<const Configuration> _config;
    IGameEnvironment* _environment = nullptr;
    float _speed = 0.0f;
    float _timeOffset = 0.0f;

    BOOST_DESCRIBE_CLASS(MovementController, (Engine::Component), (), (),
                         (_target, _pathRenderer, _pathMaterial, _targetRenderLayer, _lineRenderLayer))
};

}
