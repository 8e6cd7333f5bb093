/*
 * Builds a four-cornered outline from three sizes; setters only mark it dirty, and until Rebuild
 * runs OverlapsPoint tests the former outline.
 */
#include "elements/kit/ViewportCollider2D.h"

#include "engine/data/Register.h"
#include "engine/physics/Collider.h"

namespace Pelmo::Game {

ENGINE_REGISTER(ViewportCollider2D, "ViewportCollider2D");

void ViewportCollider2D::Rebuild() {
    const float near = _startHeight * 0.5f;
    const float far = _endHeight * 0.5f;
    // The corners go around the outline so that its edges do not cross. An end height of 0.5 puts
    // the far ones at y 0.25 and -0.25.
    const Engine::Vec2 corners[] = {{0.0f, near}, {_width, far}, {_width, -far}, {0.0f, -near}};
    collider().setPoints(corners);
    _isDirty = false;
}

bool ViewportCollider2D::OverlapsPoint(Engine::Vec2 point) const {
    return collider().OverlapsPoint(point);
}

Engine::PolygonCollider& ViewportCollider2D::collider() const {
    return _collider ? *_collider : RequireComponent<Engine::PolygonCollider>();
}

}
