/*
 * Forwards the drawing interface to the World's `RenderSystem`, which holds the device, the queue
 * of meshes and the global properties. Meshes are only queued here, and calls that need a device
 * give empty results without one.
 */
#include "engine/graphics/Graphics.h"

#include "engine/graphics/GpuDevice.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSystem.h"

namespace Engine::Graphics {

void AttachDevice() {
    // The old device must be gone before the new one is made. Its destructor ends the current
    // context, which would otherwise be the one the new device had just begun.
    DetachDevice();
    RenderSystem::Get().device = std::make_unique<GpuDevice>();
}

void DetachDevice() {
    if (auto* system = World::Find<RenderSystem>()) system->device.reset();
}

bool HasDevice() {
    return RenderSystem::Get().device != nullptr;
}

void SetDrawingEnabled(bool enabled) {
    RenderSystem::Get().drawingEnabled = enabled;
}

bool IsDrawing() {
    return RenderSystem::Get().IsDrawing();
}

std::string DeviceName() {
    return HasDevice() ? RenderSystem::Get().device->name() : "";
}

std::string DeviceVersion() {
    return HasDevice() ? RenderSystem::Get().device->version() : "";
}

void DrawMesh(const Mesh& mesh, const Affine& matrix, float depth, const Material& material, int layer,
              const PropertyBlock* properties, const Camera* camera) {
    // A single mesh is queued as an instanced draw with one matrix.
    DrawMeshInstanced(mesh, {&matrix, 1}, depth, material, layer, properties, camera);
}

void DrawMeshInstanced(const Mesh& mesh, std::span<const Affine> matrices, float depth, const Material& material,
                       int layer, const PropertyBlock* properties, const Camera* camera) {
    RenderSystem& system = RenderSystem::Get();
    // Nothing is queued for a frame that will not be drawn.
    if (system.IsDrawing() && !matrices.empty())
        system.queue.Add({&mesh, &material, depth, layer, camera}, matrices, properties);
}

PropertyBlock& Globals() {
    return RenderSystem::Get().globals;
}

Bitmap ReadScreen() {
    return HasDevice() ? RenderSystem::Get().device->ReadScreen() : Bitmap();
}

DrawStatistics Statistics() {
    return RenderSystem::Get().statistics();
}

}
