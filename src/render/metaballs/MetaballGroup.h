#pragma once

#include <deque>

#include "render/metaballs/MetaballCircle.h"

namespace Pelmo::Game {

class MetaballCanvas;

/// The circles of one effect, which go on and off the game canvas together. With no canvas they are simply not drawn.
class MetaballGroup {
public:
    /// Adds an active circle, which shows once the group is registered.
    MetaballCircle& Create(Engine::Vec2 position, float radius, float radiusScale, const Engine::Vec4& color);
    void SetActive(bool active);
    void Register();
    void Unregister();

    bool empty() const { return _circles.empty(); }
    std::size_t size() const { return _circles.size(); }
    MetaballCircle& operator[](std::size_t index) { return _circles[index]; }
    const MetaballCircle& operator[](std::size_t index) const { return _circles[index]; }

private:
    std::deque<MetaballCircle> _circles;  ///< A deque, so that they never move.
    Engine::Handle<MetaballCanvas> _canvas;
};

}
