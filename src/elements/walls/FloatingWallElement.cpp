/*
 * Turns a configured shape into a wall's mesh and, where the wall is solid, its polygon collider.
 * OnSpawn fills the mesh before BuildCollider, which reads the points back from it. SetTheme
 * stores the colour that SetAlpha later reuses with another alpha, and a new SetTheme call
 * replaces that alpha.
 */
#include "elements/walls/FloatingWallElement.h"

#include "engine/data/Register.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "game/IGameEnvironment.h"
#include "game/level/LevelTheme.h"

namespace Pelmo::Game::Elements {

using namespace Engine;

ENGINE_REGISTER(FloatingWallElement, "FloatingWallElement");

void FloatingWallElement::OnSpawn() {
    if (_isDynamic) EnsureId();
    RequireComponent<MeshRenderer>().setMesh(&_mesh);
    // Drops the shape of an earlier spawn; without a configuration the mesh stays empty.
    _mesh.Clear();
    if (const auto* shape = config()) {
        _mesh.setVertices(shape->vertices());
        _mesh.setTriangles(shape->triangles());
    } else {
        Log::Error("[FloatingWallElement] {} needs a FloatingWallConfiguration", object().name());
    }
    BuildCollider();
}

void FloatingWallElement::BuildCollider() {
    auto* collider = GetComponent<PolygonCollider>();
    if (!collider) return;
    // The map has no player, and nothing to collide with.
    const bool solid = _buildCollider && (!environment() || environment()->player());
    // The vertices become the collider's outline in their stored order, so the configuration has
    // to list them around the edge. With no environment at all, a wall that asks for a collider
    // still gets one.
    if (solid) collider->setPoints(std::vector<Vec2>(_mesh.vertices().begin(), _mesh.vertices().end()));
    collider->setEnabled(solid);
}

void FloatingWallElement::SetTransform(const Level::TransformProperties& properties) {
    SetTransformOnLayer(properties, _overrideLayer);
}

void FloatingWallElement::SetTheme(const Level::LevelTheme& theme) {
    // The override wins unless it is the default group, which stands for none.
    _color = theme.SampleThemeColor(_overrideTheme != Level::ThemeGroup{} ? _overrideTheme : _themeLayer, 0.0f);
    RequireComponent<MeshRenderer>().properties().SetColor(kPropertyColor, _color);
}

void FloatingWallElement::SetAlpha(float alpha) {
    RequireComponent<MeshRenderer>().properties().SetColor(kPropertyColor, Color(Vec3(_color), alpha));
}

Rect FloatingWallElement::CalculateLocalBounds(const Level::SpawnSettings& /*settings*/,
                                               const Configurations::ElementConfiguration& configuration) const {
    // Measured from the configuration passed in, not from _mesh, so it does not depend on OnSpawn.
    // A configuration of another type leaves the outline empty.
    Mesh outline;
    if (const auto* shape = dynamic_cast<const Configurations::FloatingWallConfiguration*>(&configuration)) {
        outline.setVertices(shape->vertices());
    }
    return outline.bounds();
}

}
