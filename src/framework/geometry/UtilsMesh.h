#pragma once

namespace Engine {
class Mesh;
class Sprite;
}

/// Fills meshes with the shapes that batched drawers need. Each replaces what the mesh held.
namespace UtilsMesh {

/// The sprite's own outline. `flipX` mirrors the picture within it and leaves the vertices alone.
void CreateSpriteMesh(Engine::Mesh& mesh, const Engine::Sprite& sprite, bool flipX);

/// An upright strip that stands on the origin, cut into `divisions` (at least one) rows. A vertex's z is the height
/// fraction of the row below it, for shaders that bend the strip.
void CreateLineMesh(Engine::Mesh& mesh, int divisions, float width, float height);

}
