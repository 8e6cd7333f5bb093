#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace Engine {
class LineRenderer;
class SpriteRenderer;
}

namespace Pelmo::Game::Level {
class LevelTheme;
}

namespace Pelmo::Game::Elements {

/// One of the two vines that a switch hangs from: a curve from its root to the orb, which can draw back to that root.
/// Points are in the switch's space.
class SwitchVine final : public Engine::Component {
public:
    /// It arrives at the orb heading for the other vine's root, so that the two look like one.
    void Lay(Engine::Vec2 root, Engine::Vec2 orb, Engine::Vec2 otherRoot);
    /// 1 is whole, 0 withdrawn. The line keeps all its points: its shader hides the share that has drawn back.
    void Show(float share);
    /// The line and its tip wear the walls. Their row travels in the vertices, so that the vines of switches in other
    /// themes share one material, and a draw call.
    void SetTheme(const Level::LevelTheme& theme);

private:
    static constexpr std::size_t kPointCount = 10;

    Engine::Handle<Engine::LineRenderer> _lineRenderer;
    Engine::Handle<Engine::SpriteRenderer> _tip;

    std::array<Engine::Vec3, kPointCount> _positions{};
    float _distance = 0.0f;

    BOOST_DESCRIBE_CLASS(SwitchVine, (Engine::Component), (), (), (_lineRenderer, _tip))
};

}
