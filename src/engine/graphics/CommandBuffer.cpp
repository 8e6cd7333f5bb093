/*
 * Records draws into its own DrawList and hands them, with the target and clear colour, to
 * RenderSystem on Execute.
 */
#include "engine/graphics/CommandBuffer.h"

#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/Texture.h"

namespace Engine {

void CommandBuffer::Clear() {
    _target = nullptr;
    _clearColor.reset();
    _list.Begin({});
}

bool CommandBuffer::IsEmpty() const {
    // A clear alone is work to do, even without any draw.
    return !_clearColor && _list.batches().empty();
}

void CommandBuffer::SetRenderTarget(RenderTexture& target) {
    _target = &target;
}

void CommandBuffer::SetViewProjectionMatrices(const Affine& view, const Affine& projection) {
    // The target must be set by now, as its size gives the view's pixel size. Begin empties the
    // list, so draws recorded earlier would be lost.
    _list.Begin(View::From(projection * view, Vec2(_target->width(), _target->height())));
}

void CommandBuffer::DrawMesh(const Mesh& mesh, const Affine& matrix, const Material& material,
                             const PropertyBlock* properties) {
    // With no texture in the paint, the list takes the main texture from the properties or else
    // the material.
    _list.AddMesh({&material, nullptr, properties}, mesh, matrix);
}

void CommandBuffer::DrawMeshInstanced(const Mesh& mesh, std::span<const Affine> matrices, const Material& material,
                                      const PropertyBlock* properties) {
    _list.AddInstances({&material, nullptr, properties}, mesh, matrices);
}

void CommandBuffer::Execute() const {
    if (_target) RenderSystem::Get().DrawInto(*_target, _list, _clearColor);
}

}
