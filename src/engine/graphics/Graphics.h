#pragma once

#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PropertyBlock.h"

namespace Engine {

class Camera;
class Material;
class Mesh;

/// What the last drawn frame cost.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// The picture of the current World. Without a device everything here can be called and only the drawing is left out.
namespace Graphics {

/// Starts drawing with the OpenGL ES 3.0 context that is current, into its default framebuffer. The context must last
/// until `DetachDevice` or the end of the World.
void AttachDevice();
void DetachDevice();
bool HasDevice();
/// Skips the drawing of frames while keeping the device, to run fast between screenshots. On at first.
void SetDrawingEnabled(bool enabled);
/// Whether this frame will be drawn. Work that only feeds the picture may be skipped when not.
bool IsDrawing();
/// The device's name and version, for diagnostics; empty without one.
std::string DeviceName();
std::string DeviceVersion();

/// Draws a mesh in this frame, sorted among the renderers by `depth` (a z), for one camera or for all that see
/// the layer. The properties are copied; the mesh and the material are read when the frame is drawn.
void DrawMesh(const Mesh& mesh, const Affine& matrix, float depth, const Material& material, int layer,
              const PropertyBlock* properties = nullptr, const Camera* camera = nullptr);
/// The same for many copies in one draw call. The caller culls them.
void DrawMeshInstanced(const Mesh& mesh, std::span<const Affine> matrices, float depth, const Material& material,
                       int layer, const PropertyBlock* properties = nullptr, const Camera* camera = nullptr);

/// The properties that every shader can read.
PropertyBlock& Globals();

/// The picture of the frame just drawn, opaque; empty without a device. For the end of a frame, before the swap.
Bitmap ReadScreen();
DrawStatistics Statistics();

}

}
