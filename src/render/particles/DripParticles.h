#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/data/Count.h"
#include "engine/scene/Transform.h"
#include "render/metaballs/MetaballGroup.h"

namespace Pelmo::Game {

/// A metaball blob with a few drops that stream away along its object's up axis. It shows nothing before `Setup`.
class DripParticles final : public Engine::Component {
public:
    /// Starts every drop afresh from the blob.
    void Setup();

    bool active() const { return _active; }
    void setActive(bool active);

private:
    struct Drop {
        double spawnTime = 0.0;
        float lifetime = 0.0f;
        float size = 0.0f;
    };

    void OnEnable() override { _circles.Register(); }
    void OnDisable() override { _circles.Unregister(); }
    void OnUpdate() override;

    float _radius = 0.22f;
    float _width = 0.2f;  ///< Half of the strip where drops restart.
    Engine::Count _particleCount = 3;
    float _minSize = 0.01f;
    float _maxSize = 0.1f;
    float _speed = 1.0f;
    float _minLifetime = 0.1f;
    float _maxLifetime = 0.5f;
    Engine::Vec4 _color{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Curve _sizeCurve{{{0.0f, 1.0f}, {1.0f, 0.0f}}};
    Engine::Curve _speedCurve = Engine::Curve::Constant(1.0f);

    bool _active = true;
    MetaballGroup _circles;  ///< The drops, then the blob.
    std::vector<Drop> _drops;

    BOOST_DESCRIBE_CLASS(DripParticles, (Engine::Component), (), (),
                         (_radius, _width, _particleCount, _minSize, _maxSize, _speed, _minLifetime, _maxLifetime,
                          _color, _sizeCurve, _speedCurve))
};

}
