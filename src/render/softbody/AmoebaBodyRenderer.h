#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/data/Count.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/PropertyBlock.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Material;
class MeshRenderer;
class Sprite;
}

namespace Pelmo::Game {

class ThemeRenderer;
namespace Level {
class LevelTheme;
}

/// The body of the amoeba: a disc whose rim trails behind as it moves and springs back, with spikes all round.
class AmoebaBodyRenderer final : public Engine::Component {
public:
    /// Also lets go of any stretch.
    void Setup(const Level::LevelTheme& theme);
    /// Reshapes the body and draws this frame's spikes. `wave`, in [-1, 1], sweeps back those at the sides.
    void Step(float wave);

    /// Where the trailing end is, in local space.
    Engine::Vec2 offset() const { return _offset; }

private:
    void GeneratePoints();
    void Rebuild(float wave);
    void DrawTip(Engine::Vec2 direction, Engine::Vec2 position, float spread) const;

    float _radius1 = 0.5f;   ///< At rest.
    float _radius2 = 0.25f;  ///< Of the trailing end.
    float _stretchFactor = 1.0f;
    Engine::Count _steps = 20;
    float _strokeWidth = 0.1f;
    float _smoothSpeed = 0.18f;  ///< Seconds to spring back.
    float _velocityScalar = 0.6f;
    Engine::Curve _blendCurve = Engine::Curve::EaseInOut();
    Engine::Curve _waveCurve = Engine::Curve::Constant(0.0f);
    float _edgeScale = 0.9f;  ///< Where the spikes stand, in radii.
    Engine::Handle<Engine::MeshRenderer> _meshFilter;
    Engine::Handle<ThemeRenderer> _themeRenderer;
    std::vector<Engine::Handle<Engine::Sprite>> _tipSprites;  ///< From straight to most bent, all of one size.
    Engine::Handle<Engine::Material> _tipMaterial;

    std::vector<Engine::Vec2> _cachedPoints;
    std::vector<Engine::Vec2> _vertices;  ///< The rim, then the centre.
    Engine::Mesh _mesh;
    Engine::Vec2 _lastPosition{0.0f};
    Engine::Vec2 _velocity{0.0f};
    Engine::Vec2 _offset{0.0f};
    Engine::Vec2 _spriteScale{1.0f};
    Engine::PropertyBlock _properties;

    BOOST_DESCRIBE_CLASS(AmoebaBodyRenderer, (Engine::Component), (), (),
                         (_radius1, _radius2, _stretchFactor, _steps, _strokeWidth, _smoothSpeed, _velocityScalar,
                          _blendCurve, _waveCurve, _edgeScale, _meshFilter, _themeRenderer, _tipSprites, _tipMaterial))
};

}
