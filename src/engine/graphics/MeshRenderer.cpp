/*
 * Hands its mesh to the draw list under the object's matrix, and finds its bounds with that same
 * matrix; without a mesh it submits nothing.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/data/Register.h"
#include "engine/graphics/Mesh.h"

namespace Engine {

ENGINE_REGISTER(MeshRenderer, "MeshRenderer");

Mesh* MeshRenderer::mesh() const {
    return _mesh.get();
}

void MeshRenderer::setMesh(Mesh* mesh) {
    _mesh = mesh;
}

std::optional<Rect> MeshRenderer::WorldBounds() const {
    return transform().matrix().Bounds(_mesh ? _mesh->bounds() : Rect());
}

void MeshRenderer::Submit(DrawList& list) {
    if (_mesh) list.AddMesh(paint(), *_mesh, transform().matrix());
}

}
