#pragma once

#include <vector>

#include "engine/scene/Transform.h"

namespace Engine {
class Reader;
}

namespace Pelmo::Game {

class MetaballCircleDisplay;

/// The ring of metaballs around a double-jump token. They wander on noise, and draw into a knot once it is collected.
class DoubleJumpTokenAnimation final : public Engine::Component {
public:
    struct Data {
        float size = 0.0f;
        float smallSize = 0.02f;  ///< The radius when collected.
        float radiusMin = 0.0f;   ///< The range of its distance from the centre.
        float radiusMax = 0.0f;

        BOOST_DESCRIBE_CLASS(Data, (), (size, smallSize, radiusMin, radiusMax), (), ())
    };

    void Collect();
    void Restore();

    /// 0 while idle, 0.9 when collected.
    float collect() const { return _collect; }
    void setCollect(float collect) { _collect = collect; }

    void OnLoaded(const Engine::Reader& reader) const;

private:
    struct Wander {
        float angleOffset = 0.0f;
        Engine::Vec2 seeds{0.0f};
    };

    void OnStart() override;
    void OnUpdate() override;

    std::vector<Engine::Handle<MetaballCircleDisplay>> _edge;
    std::vector<Data> _data;  ///< One for each circle.
    float _timeScale = 1.0f;

    float _collect = 0.0f;
    std::vector<Wander> _wanders;

    BOOST_DESCRIBE_CLASS(DoubleJumpTokenAnimation, (Engine::Component), (), (), (_edge, _data, _timeScale))
};

}
