#pragma once

#include "engine/scene/Transform.h"

namespace Engine {
class PolygonCollider;
}

namespace Pelmo::Game {

/// Shapes its object's polygon collider into a cone of view: `startHeight` across at the origin and `endHeight` across
/// at `width` along +x. The shape changes only on `Rebuild`.
class ViewportCollider2D final : public Engine::Component {
public:
    float startHeight() const { return _startHeight; }
    void setStartHeight(float height) { Change(_startHeight, height); }
    float endHeight() const { return _endHeight; }
    void setEndHeight(float height) { Change(_endHeight, height); }
    float width() const { return _width; }
    void setWidth(float width) { Change(_width, width); }

    bool requiresRebuild() const { return _isDirty; }
    void Rebuild();
    bool OverlapsPoint(Engine::Vec2 point) const;

private:
    void Change(float& size, float value) {
        size = value;
        _isDirty = true;
    }
    Engine::PolygonCollider& collider() const;

    float _startHeight = 0.1f;
    float _endHeight = 0.5f;
    float _width = 1.0f;
    Engine::Handle<Engine::PolygonCollider> _collider;  ///< The one on this object when left empty.

    bool _isDirty = false;

    BOOST_DESCRIBE_CLASS(ViewportCollider2D, (Engine::Component), (), (), (_startHeight, _endHeight, _width, _collider))
};

}
