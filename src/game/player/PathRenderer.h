#pragma once

#include <array>
#include <memory>

#include "engine/core/Curve.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

namespace Engine {
class LineRenderer;
class RigidBody;
}

namespace Pelmo::Game {

namespace Level {
class LevelTheme;
}

/// The aim line: the first stretch of the flight that letting go would start, cut at the first wall and coloured by
/// the jump's strength and kind. It fades on real time, so slow motion does not slow it.
class PathRenderer final : public Engine::Component {
public:
    void SetTheme(const Level::LevelTheme& theme);

    bool IsShowing() const { return _showing; }
    void Show();
    /// With `force`, at once.
    void Hide(bool force);
    /// Only while showing. The flight starts `offset` from `initialPosition` along the force; `forceScalar` is the
    /// jump's strength, from 0 to 1.
    void Draw(const Engine::RigidBody& rigidBody, Engine::Vec2 force, Engine::Vec2 initialPosition, float forceScalar,
              bool doubleJump, float offset);

private:
    static constexpr std::size_t kPointCount = 30;

    void OnWake() override;
    void Fade(float alpha, float duration);

    float _minDistance = 0.2f;                            ///< The line starts this far along the flight,
    float _distance = 2.0f;                               ///< and lasts as long as the flight takes to get this far.
    Engine::Curve _colorCurve = Engine::Curve::Linear();  ///< From the strength to the shader's `_Data.w`.
    int _layer = 0;
    Engine::Handle<Engine::Material> _material;
    Engine::LayerMask _raycastLayers;

    std::unique_ptr<Engine::Material> _materialInstance;
    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    Engine::Handle<const Level::LevelTheme> _theme;
    std::array<Engine::Vec3, kPointCount> _points{};
    float _depth = 0.0f;
    bool _showing = false;

    BOOST_DESCRIBE_CLASS(PathRenderer, (Component), (), (),
                         (_minDistance, _distance, _colorCurve, _layer, _material, _raycastLayers))
};

}
